#pragma once

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace kuvo::db {
class Dataset;
class Field;
}

namespace kuvo::report {

// The error of building or laying out a report: an unknown field or dataset, a malformed
// expression. Its text says what and where.
class ReportError : public std::runtime_error {
public:
    explicit ReportError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

// A malformed expression, or one that names something the report does not have. `position` is
// the 0-based offset in `source` where the fault lies.
class ExpressionError : public ReportError {
public:
    ExpressionError(const QString &source, int position, const QString &reason);
    const QString &source() const { return m_source; }
    int position() const { return m_position; }
    const QString &reason() const { return m_reason; }

private:
    QString m_source;
    int m_position;
    QString m_reason;
};

// What an expression is made from. A text written in the code converts implicitly and is
// parsed; a text that comes from data or a translation is a literal and is printed as it
// stands, never parsed. There is no implicit way from a QString, so a data value cannot become
// expression source by accident.
class ExpressionText {
public:
    ExpressionText() = default;
    ExpressionText(const char *code) : m_text(QString::fromUtf8(code)) {}
    // Source built in the code from constant parts ("Sum(" + a column name from a fixed list + ")").
    static ExpressionText code(const QString &source) { return ExpressionText(source, false); }
    // A text printed as it stands (a caption from a translation, a value already formatted).
    static ExpressionText literal(const QString &text) { return ExpressionText(text, true); }

    bool isEmpty() const { return m_text.isEmpty(); }
    bool isLiteral() const { return m_literal; }
    const QString &text() const { return m_text; }
    bool operator==(const ExpressionText &other) const = default;

private:
    ExpressionText(const QString &text, bool literal) : m_text(text), m_literal(literal) {}
    QString m_text;
    bool m_literal = false;
};

// A value of the expression language: a number, a text, a truth value or nothing (a null
// field). Nothing counts as 0 in arithmetic and as "" in text.
struct Value {
    enum class Type : quint8 { Null, Number, Text, Boolean };
    Type type = Type::Null;
    double number = 0; // numbers; booleans as 0 or 1
    QString text;

    static Value ofNumber(double n) { Value v; v.type = Type::Number; v.number = n; return v; }
    static Value ofText(const QString &t) { Value v; v.type = Type::Text; v.text = t; return v; }
    static Value ofBool(bool b) { Value v; v.type = Type::Boolean; v.number = b ? 1 : 0; return v; }
    // A field's value in the form the language uses: numbers (money too) as numbers, dates as
    // "dd/mm/yyyy" text, truth values, texts; null stays null.
    static Value ofVariant(const QVariant &v);
    static Value ofField(const db::Field &field);

    bool isNull() const { return type == Type::Null; }
    // Numbers with ',' for decimals ("1234,5"), truth values "Verdadero"/"Falso", null "".
    QString toText() const;
    QVariant toVariant() const;
};

// A parsed expression of the report language:
//   field names (any case, "dataset.field" for another dataset's), numbers ("12", "0.5"),
//   texts in single quotes ('' inside for a quote), + (numbers add, a text operand
//   concatenates), - * /, unary minus, parentheses, comparisons = <> < > <= >=,
//   IF(c, a, b), SUM(x) and COUNT (or COUNT()) over the rows since the last reset, and
//   FORMATNUMERIC(mask, x) with the display masks of ui::formatWithMask. Function names in
//   any case. Division by zero gives 0 (the listings guard their divisions with IF anyway).
// Parsed once; bound to the report's datasets before a print; evaluated per row.
class Expression {
public:
    // Throws ExpressionError with the position and the reason for malformed text.
    static std::unique_ptr<Expression> parse(const QString &source);
    // A constant text that is never parsed.
    static std::unique_ptr<Expression> literal(const QString &text);
    static std::unique_ptr<Expression> make(const ExpressionText &text)
    {
        return text.isLiteral() ? literal(text.text()) : parse(text.text());
    }
    ~Expression();

    const QString &source() const { return m_source; }
    bool hasAggregates() const { return !m_aggregates.empty(); }
    bool isConstant() const;

    // A field named in the expression: the dataset qualifier ("" without one) and the name.
    struct FieldRef {
        db::Dataset *dataset = nullptr;
        QString name;
        int index = -1;
    };
    // Finds the dataset of a name (qualifier empty for a bare name); nullptr when there is none,
    // which makes bind throw ExpressionError at the name's position.
    using Resolver = std::function<db::Dataset *(const QString &qualifier, const QString &name)>;
    void bind(const Resolver &resolver);

    // Evaluates on the datasets' current rows. Throws ExpressionError for an operation on
    // values of the wrong kind (a text multiplied, a number where a condition belongs).
    Value evaluate() const;

    // The aggregates (SUM, COUNT) and the datasets of the fields in each one's argument (the
    // layout runs an aggregate over the rows of a sub-detail whose fields it sums).
    int aggregateCount() const { return static_cast<int>(m_aggregates.size()); }
    std::vector<db::Dataset *> aggregateDatasets(int i) const;
    // Adds the current row to aggregate i.
    void accumulate(int i);
    void resetAggregates();
    // What aggregate i has gathered, so that rows moved to another page can be taken out of
    // one page's sums and put into the next one's.
    struct Running {
        double sum = 0;
        qint64 count = 0;
    };
    Running running(int i) const;
    void addRunning(int i, const Running &change);

    struct Node;

private:
    Expression() = default;
    QString m_source;
    std::unique_ptr<Node> m_root;
    std::vector<Node *> m_aggregates;
    std::vector<Node *> m_fields;
    // Each sum and the range of m_fields its argument names.
    struct SumFields {
        Node *node;
        std::size_t from, to;
    };
    std::vector<SumFields> m_sumFields;
};

} // namespace kuvo::report
