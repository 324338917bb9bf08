#include "platform/report/expression.h"
#include "platform/db/money.h"

#include "reportfixture.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace kuvo;
using namespace kuvo::report;
using reporttest::table;
using db::FieldType;

namespace {

// One row of every kind of field; "qrDatos" qualifies its names.
struct Row {
    std::unique_ptr<db::MemDataset> ds = table({{"CANTIDAD", FieldType::Float},
                                                {"PRECIO", FieldType::Money},
                                                {"CODIGO", FieldType::String},
                                                {"NULO", FieldType::Float},
                                                {"FECHA", FieldType::Date},
                                                {"ACTIVO", FieldType::Boolean},
                                                {"PC_IVA", FieldType::Integer}},
                                               {{2.5, 10.25, "A-01", QVariant(),
                                                 QDate(2024, 3, 5), true, 21}});
    Row() { ds->setObjectName(QStringLiteral("qrDatos")); }
    Expression::Resolver resolver() const
    {
        return [this](const QString &q, const QString &n) -> db::Dataset * {
            if (!q.isEmpty() && q.compare(QLatin1String("qrDatos"), Qt::CaseInsensitive) != 0)
                return nullptr;
            return ds->hasField(n) ? ds.get() : nullptr;
        };
    }
    Value eval(const char *source) const
    {
        auto e = Expression::parse(QString::fromUtf8(source));
        e->bind(resolver());
        return e->evaluate();
    }
};

} // namespace

TEST(ReportExpression, EvaluatesTheGrammarsCases)
{
    Row row;
    const struct {
        const char *source;
        const char *text; // Value::toText of the result
        Value::Type type;
    } cases[] = {
        {"CANTIDAD", "2,5", Value::Type::Number},
        {"cantidad * Precio", "25,625", Value::Type::Number},
        {"qrDatos.CANTIDAD + 1", "3,5", Value::Type::Number},
        {"QRDATOS.codigo", "A-01", Value::Type::Text},
        {"1 + 2 * 3", "7", Value::Type::Number},
        {"(1 + 2) * 3", "9", Value::Type::Number},
        {"10 / 4 - 0.5", "2", Value::Type::Number},
        {".5 * 4", "2", Value::Type::Number},
        {"7 / 0", "0", Value::Type::Number},
        {"-CANTIDAD", "-2,5", Value::Type::Number},
        {"2 - -3", "5", Value::Type::Number},
        {"- (1 + 1)", "-2", Value::Type::Number},
        {"'Total: ' + FORMATNUMERIC('#,##0.00', PRECIO * 1000)", "Total: 10.250,00", Value::Type::Text},
        {"PC_IVA + '% IVA/IGIC'", "21% IVA/IGIC", Value::Type::Text},
        {"'Nº ' + CODIGO + ' ' + 2", "Nº A-01 2", Value::Type::Text},
        {"'It''s'", "It's", Value::Type::Text},
        {"FORMATNUMERIC('#,##0.##', 1234.5)", "1.234,5", Value::Type::Text},
        {"formatnumeric('#,##0.0000', 2)", "2,0000", Value::Type::Text},
        {"FormatNumeric('#,##0%', 21)", "21%", Value::Type::Text},
        {"FORMATNUMERIC('#,##0.00;-#,##0.00;#', -3)", "-3,00", Value::Type::Text},
        {"1 = 1", "Verdadero", Value::Type::Boolean},
        {"1 <> 1", "Falso", Value::Type::Boolean},
        {"'a' < 'b'", "Verdadero", Value::Type::Boolean},
        {"2 >= 2", "Verdadero", Value::Type::Boolean},
        {"2 <= 1", "Falso", Value::Type::Boolean},
        {"3 > 2", "Verdadero", Value::Type::Boolean},
        {"CODIGO = 'A-01'", "Verdadero", Value::Type::Boolean},
        {"IF(CANTIDAD > 2, 'mucho', 'poco')", "mucho", Value::Type::Text},
        {"if(1 = 0, 1, 2)", "2", Value::Type::Number},
        {"If(NULO = 0, 'cero', 'no')", "cero", Value::Type::Text},
        {"IF(ACTIVO, 1, 0)", "1", Value::Type::Number},
        {"if(Sum(CANTIDAD) = 0, 0, Sum(PRECIO) / Sum(CANTIDAD))", "0", Value::Type::Number},
        {"NULO", "", Value::Type::Null},
        {"NULO + 1", "1", Value::Type::Number},
        {"'x' + NULO", "x", Value::Type::Text},
        {"FECHA", "05/03/2024", Value::Type::Text},
        {"COUNT", "0", Value::Type::Number},
    };
    for (const auto &c : cases) {
        const Value v = row.eval(c.source);
        EXPECT_EQ(v.toText(), QString::fromUtf8(c.text)) << c.source;
        EXPECT_EQ(v.type, c.type) << c.source;
    }
}

TEST(ReportExpression, MalformedTextFailsAtParseWithPositionAndReason)
{
    const struct {
        const char *source;
        int position;
        const char *reason; // part of the reason
    } cases[] = {
        {"", 0, "vacía"},
        {"1 +", 3, "operando"},
        {"(1 + 2", 6, "«)»"},
        {"1 + 2)", 5, "sobra"},
        {"'abc", 0, "comilla"},
        {"IF(1, 2)", 7, "«,»"},
        {"FOO(1)", 0, "función desconocida"},
        {"1 # 2", 2, "carácter no válido"},
        {"'a' * 2", 0, "número"},
        {"-'a'", 1, "número"},
        {"SUM(SUM(CANTIDAD))", 4, "otra"},
        {"1 = 2 = 3", 6, "paréntesis"},
        {"SUM CANTIDAD", 4, "«(»"},
        {"12abc", 2, "número mal escrito"},
        {"qrDatos.", 7, "nombre del campo"},
        {"FORMATNUMERIC(2, 3)", 14, "máscara"},
        {"IF('x', 1, 2)", 3, "condición"},
        {"1 = 'a'", 2, "comparar"},
        {"ds.campo(1)", 0, "función desconocida"},
    };
    for (const auto &c : cases) {
        try {
            Expression::parse(QString::fromUtf8(c.source));
            ADD_FAILURE() << "parsed: " << c.source;
        } catch (const ExpressionError &e) {
            EXPECT_EQ(e.position(), c.position) << c.source << ": " << e.what();
            EXPECT_TRUE(e.reason().contains(QString::fromUtf8(c.reason))) << c.source << ": " << e.what();
            EXPECT_EQ(e.source(), QString::fromUtf8(c.source));
        }
    }
}

TEST(ReportExpression, UnknownNamesFailAtBindAndWrongKindsAtEvaluation)
{
    Row row;
    auto unknown = Expression::parse(QStringLiteral("CANTIDAD + NOEXISTE"));
    try {
        unknown->bind(row.resolver());
        ADD_FAILURE() << "bound an unknown field";
    } catch (const ExpressionError &e) {
        EXPECT_EQ(e.position(), 11);
        EXPECT_TRUE(e.reason().contains(QLatin1String("NOEXISTE")));
    }
    auto otherDataset = Expression::parse(QStringLiteral("otro.CANTIDAD"));
    EXPECT_THROW(otherDataset->bind(row.resolver()), ExpressionError);

    for (const char *source : {"CODIGO * 2", "IF(CODIGO, 1, 2)", "CODIGO > 1", "-CODIGO"}) {
        auto e = Expression::parse(QString::fromUtf8(source));
        e->bind(row.resolver());
        EXPECT_THROW(e->evaluate(), ExpressionError) << source;
    }
}

TEST(ReportExpression, SumsAndCountsRunUntilReset)
{
    auto ds = table({{"IMPORTE", FieldType::Money}, {"MEDICION", FieldType::Float}},
                    {{1.25, 2.0}, {2.5, 0.0}, {QVariant(), 4.0}});
    auto e = Expression::parse(QStringLiteral("'Medición: ' + FORMATNUMERIC('#,##0.00', Sum(MEDICION)) + ' / ' + "
                                              "sum(IMPORTE) + ' en ' + Count"));
    e->bind([&](const QString &, const QString &n) { return ds->hasField(n) ? ds.get() : nullptr; });
    ASSERT_EQ(e->aggregateCount(), 3);
    EXPECT_EQ(e->aggregateDatasets(0), std::vector<db::Dataset *>{ds.get()});
    EXPECT_TRUE(e->aggregateDatasets(2).empty());
    for (ds->first(); !ds->eof(); ds->next())
        for (int i = 0; i < e->aggregateCount(); ++i)
            e->accumulate(i);
    EXPECT_EQ(e->evaluate().toText(), QStringLiteral("Medición: 6,00 / 3,75 en 3"));
    e->resetAggregates();
    EXPECT_EQ(e->evaluate().toText(), QStringLiteral("Medición: 0,00 / 0 en 0"));
}

TEST(ReportExpression, LiteralsAreNeverParsed)
{
    // A caption from a translation or a value from data with what looks like syntax.
    for (const char *text : {"Total ' + CODIGO", "IF(", "Sum(IMPORTE)", "", "'100'"}) {
        auto e = Expression::make(ExpressionText::literal(QString::fromUtf8(text)));
        e->bind({});
        EXPECT_EQ(e->evaluate().toText(), QString::fromUtf8(text));
        EXPECT_FALSE(e->hasAggregates());
    }
    EXPECT_TRUE(ExpressionText::literal(QStringLiteral("x")).isLiteral());
    EXPECT_FALSE(ExpressionText("x").isLiteral());
}

TEST(ReportExpression, HostileNestingAndLengthAreRefusedNotCrashed)
{
    auto repeat = [](const char *piece, int times, const char *middle = "", const char *closing = "") {
        QString s;
        for (int i = 0; i < times; ++i)
            s += QLatin1String(piece);
        s += QLatin1String(middle);
        for (int i = 0; i < times; ++i)
            s += QLatin1String(closing);
        return s;
    };
    const struct {
        QString source;
        const char *reason;
    } refused[] = {
        {repeat("(", 11500, "1", ")"), "demasiado larga"},
        {repeat("(", 300, "1", ")"), "niveles"},
        {repeat("IF(1,", 300, "1", ",0)"), "niveles"},
        {repeat("1+", 31000, "1"), "demasiado larga"},
        {repeat("1+", 3000, "1"), "niveles"},
        {repeat("2*", 3000, "1"), "niveles"},
        {repeat("-", 3000, "1"), "niveles"},
        {repeat("SUM(", 1, repeat("(", 400, "CANTIDAD", ")").toLatin1().constData(), ")"), "niveles"},
    };
    for (const auto &c : refused) {
        try {
            Expression::parse(c.source);
            ADD_FAILURE() << "parsed " << c.source.size() << " characters: " << c.source.left(20).toStdString();
        } catch (const ExpressionError &e) {
            EXPECT_TRUE(e.reason().contains(QString::fromUtf8(c.reason)))
                << c.source.left(20).toStdString() << ": " << e.reason().toStdString();
        }
    }
    // What reports really write stays well inside the limits.
    Row row;
    auto deep = Expression::parse(repeat("(", 150, "CANTIDAD", ")") + QStringLiteral("+") + repeat("1+", 150, "1"));
    deep->bind(row.resolver());
    EXPECT_DOUBLE_EQ(deep->evaluate().number, 153.5);
}
