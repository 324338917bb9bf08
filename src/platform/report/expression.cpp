#include "platform/report/expression.h"

#include "platform/db/dataset.h"
#include "platform/ui/displaymask.h"

#include <QCoreApplication>

#include <algorithm>
#include <tuple>

namespace kuvo::report {

namespace {

// Its texts keep the context they have always been translated under.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(kuvo::report::Expression)
};

} // namespace

ExpressionError::ExpressionError(const QString &source, int position, const QString &reason)
    : ReportError(Tr::tr("Expresión «%1», posición %2: %3").arg(source).arg(position).arg(reason)), m_source(source),
      m_position(position), m_reason(reason)
{
}

// ---------------------------------------------------------------- values

Value Value::ofVariant(const QVariant &v)
{
    if (v.isNull())
        return {};
    switch (v.typeId()) {
    case QMetaType::Bool:
        return ofBool(v.toBool());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
        return ofNumber(v.toDouble());
    case QMetaType::QDate:
        return ofText(ui::formatDate(v.toDate()));
    case QMetaType::QDateTime:
        return ofText(ui::formatDateTime(v.toDateTime()));
    case QMetaType::QString:
        return ofText(v.toString());
    default:
        break;
    }
    if (v.canConvert<double>() && v.userType() >= QMetaType::User)
        return ofNumber(db::values::toDouble(v)); // Money
    return ofText(v.toString());
}

Value Value::ofField(const db::Field &f)
{
    if (f.isNull())
        return {};
    switch (f.type()) {
    case db::FieldType::Integer:
    case db::FieldType::LargeInt:
    case db::FieldType::Float:
    case db::FieldType::Money:
        return ofNumber(f.asDouble());
    case db::FieldType::Boolean:
        return ofBool(f.asBool());
    case db::FieldType::Date:
        return ofText(ui::formatDate(f.asDate()));
    case db::FieldType::DateTime:
        return ofText(ui::formatDateTime(f.asDateTime()));
    case db::FieldType::String:
    case db::FieldType::Memo:
        return ofText(f.asString());
    default:
        return ofVariant(f.value());
    }
}

QString Value::toText() const
{
    switch (type) {
    case Type::Null:
        return QString();
    case Type::Number:
        return ui::formatNumber(number);
    case Type::Text:
        return text;
    case Type::Boolean: return number != 0 ? Tr::tr("Verdadero") : Tr::tr("Falso");
    }
    return QString();
}

QVariant Value::toVariant() const
{
    switch (type) {
    case Type::Null:
        return QVariant();
    case Type::Number:
        return number;
    case Type::Text:
        return text;
    case Type::Boolean:
        return number != 0;
    }
    return QVariant();
}

// ---------------------------------------------------------------- the tree

struct Expression::Node {
    enum class Op { Number, Text, Field, Neg, Add, Sub, Mul, Div, Eq, Ne, Lt, Gt, Le, Ge, If, Sum, Count, Format };
    // What parsing knows of a node's value; fields are known only once bound.
    enum class Kind { Unknown, Number, Text, Boolean };

    Op op = Op::Number;
    int pos = 0;
    Kind kind = Kind::Unknown;
    // Levels of the subtree below and including this node; bounded so that evaluating and freeing
    // a tree never runs out of stack.
    int depth = 1;
    double number = 0;
    QString text;
    QString qualifier;
    FieldRef field;
    std::unique_ptr<Node> a, b, c;
    // Aggregates.
    double sum = 0;
    qint64 count = 0;
    std::vector<db::Dataset *> datasets;
};

namespace {

using Node = Expression::Node;

struct Token {
    enum class Type { End, Number, Text, Name, Op, LParen, RParen, Comma };
    Type type = Type::End;
    int pos = 0;
    QString text;
    double number = 0;
};

// Limits of what an expression may hold: a report's texts are far below them, a hostile or broken
// text is refused instead of exhausting the stack.
constexpr int kMaxLength = 8000;
constexpr int kMaxDepth = 200;

class Parser {
public:
    explicit Parser(const QString &source) : m_src(source)
    {
        if (m_src.size() > kMaxLength)
            fail(0, Tr::tr("la expresión es demasiado larga (más de %1 caracteres)").arg(kMaxLength));
        advance();
    }

    std::unique_ptr<Node> parseAll(std::vector<Node *> &aggregates, std::vector<Node *> &fields)
    {
        m_aggregates = &aggregates;
        m_fields = &fields;
        if (m_tok.type == Token::Type::End)
            fail(m_tok.pos, Tr::tr("la expresión está vacía"));
        auto root = comparison();
        if (m_tok.type != Token::Type::End)
            fail(m_tok.pos, Tr::tr("sobra «%1» tras la expresión").arg(m_tok.text));
        return root;
    }

private:
    [[noreturn]] void fail(int pos, const QString &reason) const { throw ExpressionError(m_src, pos, reason); }

    [[noreturn]] void failTooDeep(int pos) const
    {
        fail(pos, Tr::tr("la expresión anida más de %1 niveles").arg(kMaxDepth));
    }

    // Counts the parser's own recursion (parentheses, calls, signs) before any node exists.
    class Nesting {
    public:
        Nesting(Parser &p, int pos) : m_p(p)
        {
            if (++m_p.m_nesting > kMaxDepth)
                m_p.failTooDeep(pos);
        }
        ~Nesting() { --m_p.m_nesting; }
        Nesting(const Nesting &) = delete;
        Nesting &operator=(const Nesting &) = delete;

    private:
        Parser &m_p;
    };

    // Sets a node's depth from its operands; long chains such as "1+1+…" deepen the tree without
    // nesting the parser.
    void settle(Node &n) const
    {
        int below = 0;
        for (const Node *child : {n.a.get(), n.b.get(), n.c.get()})
            if (child)
                below = std::max(below, child->depth);
        n.depth = below + 1;
        if (n.depth > kMaxDepth)
            failTooDeep(n.pos);
    }

    void advance()
    {
        const int n = static_cast<int>(m_src.size());
        while (m_at < n && m_src[m_at].isSpace())
            ++m_at;
        m_tok = Token();
        m_tok.pos = m_at;
        if (m_at >= n)
            return;
        const QChar ch = m_src[m_at];
        if (ch.isDigit() || (ch == u'.' && m_at + 1 < n && m_src[m_at + 1].isDigit())) {
            int end = m_at;
            while (end < n && m_src[end].isDigit())
                ++end;
            if (end < n && m_src[end] == u'.') {
                ++end;
                while (end < n && m_src[end].isDigit())
                    ++end;
            }
            if (end < n && (m_src[end].isLetter() || m_src[end] == u'_' || m_src[end] == u'.'))
                fail(end, Tr::tr("número mal escrito"));
            m_tok.type = Token::Type::Number;
            m_tok.text = m_src.mid(m_at, end - m_at);
            m_tok.number = m_tok.text.toDouble();
            m_at = end;
            return;
        }
        if (ch == u'\'') {
            QString text;
            int i = m_at + 1;
            for (;;) {
                if (i >= n)
                    fail(m_at, Tr::tr("falta la comilla que cierra el texto"));
                if (m_src[i] == u'\'') {
                    if (i + 1 < n && m_src[i + 1] == u'\'') {
                        text += u'\'';
                        i += 2;
                        continue;
                    }
                    break;
                }
                text += m_src[i++];
            }
            m_tok.type = Token::Type::Text;
            m_tok.text = text;
            m_at = i + 1;
            return;
        }
        if (ch.isLetter() || ch == u'_') {
            auto nameEnd = [&](int from) {
                while (from < n && (m_src[from].isLetterOrNumber() || m_src[from] == u'_'))
                    ++from;
                return from;
            };
            int end = nameEnd(m_at + 1);
            // "dataset.field"
            if (end + 1 < n && m_src[end] == u'.' && (m_src[end + 1].isLetter() || m_src[end + 1] == u'_'))
                end = nameEnd(end + 2);
            else if (end < n && m_src[end] == u'.')
                fail(end, Tr::tr("falta el nombre del campo tras «.»"));
            m_tok.type = Token::Type::Name;
            m_tok.text = m_src.mid(m_at, end - m_at);
            m_at = end;
            return;
        }
        m_tok.text = QString(ch);
        switch (ch.unicode()) {
        case '(':
            m_tok.type = Token::Type::LParen;
            break;
        case ')':
            m_tok.type = Token::Type::RParen;
            break;
        case ',':
            m_tok.type = Token::Type::Comma;
            break;
        case '+':
        case '-':
        case '*':
        case '/':
        case '=':
            m_tok.type = Token::Type::Op;
            break;
        case '<':
        case '>':
            m_tok.type = Token::Type::Op;
            if (m_at + 1 < n && (m_src[m_at + 1] == u'=' || (ch == u'<' && m_src[m_at + 1] == u'>')))
                m_tok.text += m_src[++m_at];
            break;
        case '.': fail(m_at, Tr::tr("punto fuera de lugar"));
        default: fail(m_at, Tr::tr("carácter no válido «%1»").arg(ch));
        }
        ++m_at;
    }

    bool isOp(const char *op) const { return m_tok.type == Token::Type::Op && m_tok.text == QLatin1String(op); }

    void expect(Token::Type type, const QString &what)
    {
        if (m_tok.type != type)
            fail(m_tok.pos, m_tok.type == Token::Type::End
                                ? Tr::tr("falta %1 al final").arg(what)
                                : Tr::tr("se esperaba %1 en lugar de «%2»").arg(what, m_tok.text));
        advance();
    }

    static std::unique_ptr<Node> make(Node::Op op, int pos, Node::Kind kind)
    {
        auto node = std::make_unique<Node>();
        node->op = op;
        node->pos = pos;
        node->kind = kind;
        return node;
    }

    void wantNumber(const Node &n) const
    {
        if (n.kind == Node::Kind::Text || n.kind == Node::Kind::Boolean)
            fail(n.pos, Tr::tr("se esperaba un número"));
    }

    std::unique_ptr<Node> comparison()
    {
        const Nesting nesting(*this, m_tok.pos);
        auto left = additive();
        static const struct {
            const char *text;
            Node::Op op;
        } ops[] = {{"=", Node::Op::Eq}, {"<>", Node::Op::Ne}, {"<", Node::Op::Lt},
                   {">", Node::Op::Gt}, {"<=", Node::Op::Le}, {">=", Node::Op::Ge}};
        for (const auto &o : ops) {
            if (!isOp(o.text))
                continue;
            const int pos = m_tok.pos;
            advance();
            auto right = additive();
            const bool numL = left->kind == Node::Kind::Number || left->kind == Node::Kind::Boolean;
            const bool numR = right->kind == Node::Kind::Number || right->kind == Node::Kind::Boolean;
            if ((numL && right->kind == Node::Kind::Text) || (numR && left->kind == Node::Kind::Text))
                fail(pos, Tr::tr("no se puede comparar un número con un texto"));
            auto node = make(o.op, pos, Node::Kind::Boolean);
            node->a = std::move(left);
            node->b = std::move(right);
            settle(*node);
            for (const auto &again : ops)
                if (isOp(again.text))
                    fail(m_tok.pos, Tr::tr("dos comparaciones seguidas necesitan paréntesis"));
            return node;
        }
        return left;
    }

    std::unique_ptr<Node> additive()
    {
        auto left = term();
        while (isOp("+") || isOp("-")) {
            const bool plus = isOp("+");
            const int pos = m_tok.pos;
            advance();
            auto right = term();
            Node::Kind kind = Node::Kind::Number;
            if (plus) {
                if (left->kind == Node::Kind::Text || right->kind == Node::Kind::Text)
                    kind = Node::Kind::Text;
                else if (left->kind == Node::Kind::Unknown || right->kind == Node::Kind::Unknown)
                    kind = Node::Kind::Unknown;
                else {
                    wantNumber(*left);
                    wantNumber(*right);
                }
            } else {
                wantNumber(*left);
                wantNumber(*right);
            }
            auto node = make(plus ? Node::Op::Add : Node::Op::Sub, pos, kind);
            node->a = std::move(left);
            node->b = std::move(right);
            settle(*node);
            left = std::move(node);
        }
        return left;
    }

    std::unique_ptr<Node> term()
    {
        auto left = unary();
        while (isOp("*") || isOp("/")) {
            const Node::Op op = isOp("*") ? Node::Op::Mul : Node::Op::Div;
            const int pos = m_tok.pos;
            advance();
            auto right = unary();
            wantNumber(*left);
            wantNumber(*right);
            auto node = make(op, pos, Node::Kind::Number);
            node->a = std::move(left);
            node->b = std::move(right);
            settle(*node);
            left = std::move(node);
        }
        return left;
    }

    std::unique_ptr<Node> unary()
    {
        if (isOp("-")) {
            const int pos = m_tok.pos;
            const Nesting nesting(*this, pos);
            advance();
            auto operand = unary();
            wantNumber(*operand);
            auto node = make(Node::Op::Neg, pos, Node::Kind::Number);
            node->a = std::move(operand);
            settle(*node);
            return node;
        }
        return primary();
    }

    std::unique_ptr<Node> primary()
    {
        const Token tok = m_tok;
        switch (tok.type) {
        case Token::Type::Number: {
            advance();
            auto node = make(Node::Op::Number, tok.pos, Node::Kind::Number);
            node->number = tok.number;
            return node;
        }
        case Token::Type::Text: {
            advance();
            auto node = make(Node::Op::Text, tok.pos, Node::Kind::Text);
            node->text = tok.text;
            return node;
        }
        case Token::Type::LParen: {
            advance();
            auto inner = comparison();
            expect(Token::Type::RParen, Tr::tr("«)»"));
            return inner;
        }
        case Token::Type::Name:
            return name(tok);
        case Token::Type::End: fail(tok.pos, Tr::tr("falta un operando al final"));
        default: fail(tok.pos, Tr::tr("se esperaba un operando en lugar de «%1»").arg(tok.text));
        }
    }

    std::unique_ptr<Node> name(const Token &tok)
    {
        advance();
        const qsizetype dot = tok.text.indexOf(u'.');
        const QString upper = tok.text.toUpper();
        const bool call = m_tok.type == Token::Type::LParen;
        if (dot >= 0) {
            if (call)
                fail(tok.pos, Tr::tr("función desconocida «%1»").arg(tok.text));
            auto node = make(Node::Op::Field, tok.pos, Node::Kind::Unknown);
            node->qualifier = tok.text.left(dot);
            node->field.name = tok.text.mid(dot + 1);
            m_fields->push_back(node.get());
            return node;
        }
        if (upper == QLatin1String("COUNT")) {
            if (call) {
                advance();
                expect(Token::Type::RParen, Tr::tr("«)»"));
            }
            auto node = make(Node::Op::Count, tok.pos, Node::Kind::Number);
            m_aggregates->push_back(node.get());
            return node;
        }
        if (call) {
            advance();
            if (upper == QLatin1String("IF")) {
                auto node = make(Node::Op::If, tok.pos, Node::Kind::Unknown);
                node->a = comparison();
                if (node->a->kind == Node::Kind::Text)
                    fail(node->a->pos, Tr::tr("se esperaba una condición"));
                expect(Token::Type::Comma, Tr::tr("«,»"));
                node->b = comparison();
                expect(Token::Type::Comma, Tr::tr("«,»"));
                node->c = comparison();
                expect(Token::Type::RParen, Tr::tr("«)»"));
                if (node->b->kind == node->c->kind)
                    node->kind = node->b->kind;
                settle(*node);
                return node;
            }
            if (upper == QLatin1String("SUM")) {
                auto node = make(Node::Op::Sum, tok.pos, Node::Kind::Number);
                if (m_inAggregate)
                    fail(tok.pos, Tr::tr("una suma no puede contener otra"));
                m_inAggregate = true;
                const std::size_t fieldsBefore = m_fields->size();
                node->a = comparison();
                m_inAggregate = false;
                wantNumber(*node->a);
                expect(Token::Type::RParen, Tr::tr("«)»"));
                // The fields of the argument, so that the sum knows which rows it runs over.
                node->datasets.reserve(m_fields->size() - fieldsBefore);
                m_sumFields.emplace_back(node.get(), fieldsBefore, m_fields->size());
                m_aggregates->push_back(node.get());
                settle(*node);
                return node;
            }
            if (upper == QLatin1String("FORMATNUMERIC")) {
                auto node = make(Node::Op::Format, tok.pos, Node::Kind::Text);
                node->a = comparison();
                if (node->a->kind == Node::Kind::Number || node->a->kind == Node::Kind::Boolean)
                    fail(node->a->pos, Tr::tr("la máscara ha de ser un texto"));
                expect(Token::Type::Comma, Tr::tr("«,»"));
                node->b = comparison();
                wantNumber(*node->b);
                expect(Token::Type::RParen, Tr::tr("«)»"));
                settle(*node);
                return node;
            }
            fail(tok.pos, Tr::tr("función desconocida «%1»").arg(tok.text));
        }
        if (upper == QLatin1String("IF") || upper == QLatin1String("SUM") || upper == QLatin1String("FORMATNUMERIC"))
            fail(m_tok.pos, Tr::tr("falta «(» tras %1").arg(tok.text));
        auto node = make(Node::Op::Field, tok.pos, Node::Kind::Unknown);
        node->field.name = tok.text;
        m_fields->push_back(node.get());
        return node;
    }

public:
    // Sums and the range of m_fields their argument added.
    std::vector<std::tuple<Node *, std::size_t, std::size_t>> m_sumFields;

private:
    QString m_src;
    int m_at = 0;
    Token m_tok;
    bool m_inAggregate = false;
    int m_nesting = 0;
    std::vector<Node *> *m_aggregates = nullptr;
    std::vector<Node *> *m_fields = nullptr;
};

bool isTextual(const Value &v)
{
    return v.type == Value::Type::Text;
}

} // namespace

// ---------------------------------------------------------------- Expression

Expression::~Expression() = default;

std::unique_ptr<Expression> Expression::parse(const QString &source)
{
    std::unique_ptr<Expression> e(new Expression);
    e->m_source = source;
    Parser parser(source);
    e->m_root = parser.parseAll(e->m_aggregates, e->m_fields);
    e->m_sumFields.reserve(parser.m_sumFields.size());
    for (const auto &[node, from, to] : parser.m_sumFields)
        e->m_sumFields.push_back({node, from, to});
    return e;
}

std::unique_ptr<Expression> Expression::literal(const QString &text)
{
    std::unique_ptr<Expression> e(new Expression);
    e->m_source = text;
    e->m_root = std::make_unique<Node>();
    e->m_root->op = Node::Op::Text;
    e->m_root->kind = Node::Kind::Text;
    e->m_root->text = text;
    return e;
}

bool Expression::isConstant() const
{
    return m_root->op == Node::Op::Text || m_root->op == Node::Op::Number;
}

void Expression::bind(const Resolver &resolver)
{
    for (Node *n : m_fields) {
        QString qualifier, name = n->field.name;
        if (!n->qualifier.isEmpty())
            qualifier = n->qualifier;
        db::Dataset *ds = resolver ? resolver(qualifier, name) : nullptr;
        const int index = ds ? ds->fieldIndex(name) : -1;
        if (index < 0) {
            const QString shown = qualifier.isEmpty() ? name : qualifier + u'.' + name;
            throw ExpressionError(m_source, n->pos, Tr::tr("campo desconocido «%1»").arg(shown));
        }
        n->field.dataset = ds;
        n->field.index = index;
        n->field.name = ds->fieldDef(index).name;
    }
    for (const SumFields &s : m_sumFields) {
        s.node->datasets.clear();
        for (std::size_t i = s.from; i < s.to; ++i) {
            db::Dataset *ds = m_fields[i]->field.dataset;
            if (std::find(s.node->datasets.begin(), s.node->datasets.end(), ds) == s.node->datasets.end())
                s.node->datasets.push_back(ds);
        }
    }
}

std::vector<db::Dataset *> Expression::aggregateDatasets(int i) const
{
    return m_aggregates[static_cast<std::size_t>(i)]->datasets;
}

namespace {

Value readField(const Node &n, const QString &source)
{
    db::Dataset *ds = n.field.dataset;
    if (!ds)
        throw ExpressionError(source, n.pos, Tr::tr("campo sin enlazar «%1»").arg(n.field.name));
    int index = n.field.index;
    // A dataset opened again may have another field list: look the name up again.
    if (index >= ds->fieldCount() || ds->fieldDef(index).name != n.field.name) {
        index = ds->fieldIndex(n.field.name);
        if (index < 0)
            throw ExpressionError(source, n.pos, Tr::tr("campo desconocido «%1»").arg(n.field.name));
    }
    return Value::ofField(ds->field(index));
}

double numberOf(const Value &v, const Node &n, const QString &source)
{
    if (v.type == Value::Type::Number)
        return v.number;
    if (v.type == Value::Type::Null)
        return 0;
    throw ExpressionError(source, n.pos, Tr::tr("se esperaba un número"));
}

bool truthOf(const Value &v, const Node &n, const QString &source)
{
    if (v.type == Value::Type::Text)
        throw ExpressionError(source, n.pos, Tr::tr("se esperaba una condición"));
    return v.number != 0;
}

Value eval(const Node &n, const QString &source)
{
    switch (n.op) {
    case Node::Op::Number:
        return Value::ofNumber(n.number);
    case Node::Op::Text:
        return Value::ofText(n.text);
    case Node::Op::Field:
        return readField(n, source);
    case Node::Op::Neg:
        return Value::ofNumber(-numberOf(eval(*n.a, source), *n.a, source));
    case Node::Op::Add: {
        const Value a = eval(*n.a, source), b = eval(*n.b, source);
        if (isTextual(a) || isTextual(b))
            return Value::ofText(a.toText() + b.toText());
        return Value::ofNumber(numberOf(a, *n.a, source) + numberOf(b, *n.b, source));
    }
    case Node::Op::Sub:
        return Value::ofNumber(numberOf(eval(*n.a, source), *n.a, source) - numberOf(eval(*n.b, source), *n.b, source));
    case Node::Op::Mul:
        return Value::ofNumber(numberOf(eval(*n.a, source), *n.a, source) * numberOf(eval(*n.b, source), *n.b, source));
    case Node::Op::Div: {
        const double a = numberOf(eval(*n.a, source), *n.a, source);
        const double b = numberOf(eval(*n.b, source), *n.b, source);
        return Value::ofNumber(b == 0 ? 0.0 : a / b);
    }
    case Node::Op::Eq:
    case Node::Op::Ne:
    case Node::Op::Lt:
    case Node::Op::Gt:
    case Node::Op::Le:
    case Node::Op::Ge: {
        const Value a = eval(*n.a, source), b = eval(*n.b, source);
        int cmp = 0;
        if (isTextual(a) || isTextual(b)) {
            if ((a.type == Value::Type::Number || a.type == Value::Type::Boolean) ||
                (b.type == Value::Type::Number || b.type == Value::Type::Boolean))
                throw ExpressionError(source, n.pos, Tr::tr("no se puede comparar un número con un texto"));
            cmp = QString::compare(a.text, b.text);
        } else {
            const double x = a.number, y = b.number; // null and false are 0
            cmp = x < y ? -1 : (x > y ? 1 : 0);
        }
        bool r = false;
        switch (n.op) {
        case Node::Op::Eq: r = cmp == 0; break;
        case Node::Op::Ne: r = cmp != 0; break;
        case Node::Op::Lt: r = cmp < 0; break;
        case Node::Op::Gt: r = cmp > 0; break;
        case Node::Op::Le: r = cmp <= 0; break;
        default: r = cmp >= 0; break;
        }
        return Value::ofBool(r);
    }
    case Node::Op::If:
        return truthOf(eval(*n.a, source), *n.a, source) ? eval(*n.b, source) : eval(*n.c, source);
    case Node::Op::Sum:
        return Value::ofNumber(n.sum);
    case Node::Op::Count:
        return Value::ofNumber(static_cast<double>(n.count));
    case Node::Op::Format: {
        const Value mask = eval(*n.a, source);
        const double v = numberOf(eval(*n.b, source), *n.b, source);
        return Value::ofText(ui::formatWithMask(v, mask.toText()));
    }
    }
    return {};
}

} // namespace

Value Expression::evaluate() const
{
    return eval(*m_root, m_source);
}

void Expression::accumulate(int i)
{
    Node &n = *m_aggregates[static_cast<std::size_t>(i)];
    if (n.op == Node::Op::Count)
        ++n.count;
    else
        n.sum += numberOf(eval(*n.a, m_source), *n.a, m_source);
}

Expression::Running Expression::running(int i) const
{
    const Node &n = *m_aggregates[static_cast<std::size_t>(i)];
    return {n.sum, n.count};
}

void Expression::addRunning(int i, const Running &change)
{
    Node &n = *m_aggregates[static_cast<std::size_t>(i)];
    n.sum += change.sum;
    n.count += change.count;
}

void Expression::resetAggregates()
{
    for (Node *n : m_aggregates) {
        n->sum = 0;
        n->count = 0;
    }
}

} // namespace kuvo::report
