/*
 * Computes the labour cost figures of a project for each worker category and multiplies its stored
 * amounts by a factor. The functions that take a dataset build field names from a root and a
 * category or number, and leave their results in the caller's open edit; the two that take a
 * connection write whole sets of rows in their own transaction. The hour cost reads the totals and
 * allowances that the agreement conversion rewrites, so that conversion has to come first when
 * both are wanted in the new amounts. Amounts are multiplied in place: a second run applies the
 * factor again.
 */
#include "core/datos/horacoste.h"

#include "core/lib/funciones.h"
#include "platform/db/dataset.h"
#include "platform/db/money.h"
#include "platform/db/querydataset.h"
#include "platform/db/transaction.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>

namespace kuvo::core {
namespace {

// These suffixes must match the endings of the PROYECT columns, since each field name is a root
// plus one of them.
const char *const kCategorias[] = {"OP", "AY", "PE"};

QString nombre(const char *raiz, const char *categoria)
{
    return QLatin1String(raiz) + QLatin1String(categoria);
}

Money importe(const db::Dataset &d, const QString &campo)
{
    return d.field(campo).asMoney(); // null reads 0
}

// Money arithmetic on a product with a real factor: the product's decimal digits, half to
// even at the fourth decimal.
Money porFactor(Money m, double factor)
{
    return Money::fromDouble(m.toDouble() * factor);
}

// Every value is read before any is written: a rule on the row that sums some of them
// (GV_TOTAL) must not have its sum converted a second time.
void convertir(db::Dataset &d, const QStringList &campos, double factor)
{
    QList<Money> valores;
    valores.reserve(campos.size());
    for (const QString &n : campos)
        valores << porFactor(importe(d, n), factor);
    for (qsizetype i = 0; i < campos.size(); ++i)
        d.field(campos[i]).setValue(valores[i]);
}

// Gives every root with each category in turn: "ZBASE_" becomes ZBASE_OP, ZBASE_AY and ZBASE_PE.
QStringList porCategoria(std::initializer_list<const char *> raices)
{
    QStringList campos;
    for (const char *raiz : raices)
        for (const char *c : kCategorias)
            campos << nombre(raiz, c);
    return campos;
}

} // namespace

// With totals of 80, allowances of 16 and a percentage of 10, the overhead is 16 / 8 = 2, the
// general expenses are 8 and TCONV_ becomes 90. These results are rebuilt from their sources at
// each call, while THORA_ is multiplied where it stands, so repeating the call with a factor other
// than 1 changes only THORA_ further.
void Calcular_Precio_HoraCoste(db::Dataset &p, double factor)
{
    const int usuario = p.field("PC_GUSER").asInt();
    const int porcentaje = usuario != 0 ? usuario : p.field("PC_GDGI").asInt();
    for (const char *c : kCategorias) {
        const Money total = importe(p, nombre("ZTOTAL1_", c)) + importe(p, nombre("ZTOTAL2_", c))
            + importe(p, nombre("ZTOTAL3_", c));
        // Eight hours make the working day.
        const Money gastos = (importe(p, nombre("DIETAS_", c)) + importe(p, nombre("MDIETA_", c))
                              + importe(p, nombre("PREKMS_", c)) + importe(p, nombre("PANTIG_", c)))
            / 8;
        // An integer percentage: multiplying before dividing by 100 keeps the division to the last
        // step.
        const Money generales = total * porcentaje / 100;
        p.field(nombre("ZGRNTOT_", c)).setValue(total);
        p.field(nombre("THGTO_", c)).setValue(gastos);
        p.field(nombre("THGDI_", c)).setValue(generales);
        p.field(nombre("TCONV_", c)).setValue(total + gastos + generales);
        const QString hora = nombre("THORA_", c);
        p.field(hora).setValue(porFactor(importe(p, hora), factor));
    }
}

void Calcular_Cambio_Convenio(db::Dataset &p, double factor)
{
    // The totals are converted like their parts, not added up again.
    convertir(p,
              porCategoria({"DIETAS_", "MDIETA_", "PREKMS_", "PANTIG_", "ZBASE_", "ZCONV_", "ZASIS_", "ZEXTR_", "ZRESP_", "ZJNAV_",
               "ZVACA_", "ZINDEM_", "ZTRANS_", "ZHERRA_", "ZROPAT_", "ZSGSOC_", "ZACCID_", "ZDESEM_", "ZFOGAS_",
               "ZFPROF_", "ZIMPRE_", "ZTOTAL1_", "ZTOTAL2_", "ZTOTAL3_"}),
              factor);
}

void Calcular_Cambio_Variables(db::Dataset &p, double factor)
{
    QStringList campos;
    // Two digits padded with zero, so 1 gives GV_01 and 30 gives GV_30.
    for (int n = 1; n <= 30; ++n)
        campos << QStringLiteral("GV_%1").arg(n, 2, 10, QLatin1Char('0'));
    // GV_TOTAL goes through the same conversion as its parts, so the rounding of each part can
    // leave it slightly apart from their sum.
    campos << QStringLiteral("GV_TOTAL") << QStringLiteral("RF_PRESUP") << QStringLiteral("RF_ACTEXP")
           << QStringLiteral("RF_TSALDO") << QStringLiteral("RF_CPROPIO") << QStringLiteral("RF_ANTICIP")
           << QStringLiteral("RF_CBANCOS") << QStringLiteral("RF_TCAPITAL");
    convertir(p, campos, factor);
}

void Calcular_Cambio_RendtosMater(db::Connection &connection, int idProyect, double factor)
{
    // Prices per unit and per hour keep four decimals; the line's amounts two.
    static const char *const cuatro[] = {"T_PRECIO_UD", "CostUdMo", "CostUdMat", "CostUdMaq",
                                         "CostUdMedAux", "PHORA_OP", "PHORA_AY", "PHORA_PE"};
    static const char *const dos[] = {"T_PRECIO_OPE", "T_COSTE_MO",  "T_COSTE_MAT", "T_COSTE_MAQ",
                                      "T_COSTE_MEDAUX", "T_COSTE_VAR", "T_COSTE_OPE", "T_VALOR_REG",
                                      "T_COSTE_REG", "T_VALOR_BFO", "T_VALOR_GG",  "T_PRESUPTO"};
    // Opened before the lines are read, so the reading and every post belong to the same unit of
    // work.
    db::Transaction tx(connection);
    db::QueryDataset lineas(connection, db::SqlStatement("SELECT * FROM REN_PROY WHERE idProyect = :X1\n"
                                                         "   AND REN_PROY.Tipus = :tipus"));
    lineas.setParam(QStringLiteral("X1"), idProyect).setParam(QStringLiteral("tipus"), 5);
    // Names the table that post() writes the edited rows back to.
    lineas.setUpdateTable(QStringLiteral("REN_PROY"));
    lineas.open();
    for (lineas.first(); !lineas.eof(); lineas.next()) {
        lineas.edit();
        for (const char *n : cuatro) {
            const db::Field f = lineas.field(QLatin1String(n));
            // The trip through Money is what rounds to four decimals; the column itself takes a
            // real number.
            f.setValue(Money::fromDouble(f.asDouble() * factor).toDouble());
        }
        for (const char *n : dos) {
            const db::Field f = lineas.field(QLatin1String(n));
            // Each amount is converted by itself and not rebuilt from the unit price, so it may
            // differ by a cent from price times quantity.
            f.setValue(RedondearValor(f.asDouble() * factor, 100));
        }
        lineas.post();
    }
    lineas.close();
    tx.commit();
}

void Calcular_Cambio_Rendimientos(db::Connection &connection, int idProyect, double factor)
{
    // The rows have no key of their own: one statement converts them all, rounded as money.
    db::SqlStatement s("UPDATE REN_MATER SET PRECIO = ROUND_EVEN(COALESCE(PRECIO, 0) * :f, 4),"
                       " TOTAL = ROUND_EVEN(COALESCE(TOTAL, 0) * :f, 4) WHERE idProyect = :p");
    // The one factor serves both columns. COALESCE means that an empty PRECIO or TOTAL is stored
    // as 0 afterwards.
    s.bind(QStringLiteral("f"), factor).bind(QStringLiteral("p"), idProyect);
    db::Transaction tx(connection);
    connection.executeGuarded(s);
    tx.commit();
}

} // namespace kuvo::core
