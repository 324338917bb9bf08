#pragma once

#include "core/datos/tdbkuvo.h"
#include "platform/db/connection.h"
#include "platform/db/datasetvalues.h"
#include "platform/db/dberror.h"
#include "platform/db/tabledataset.h"
#include "platform/db/money.h"
#include "platform/db/schema.h"
#include "platform/sys/inifile.h"

#include "nucleotest.h"
#include "testdb.h"
#include "testenv.h"
#include "widgetchecks.h"

#include <QDir>
#include <QFontMetrics>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>

namespace kuvo::test {

// A core data module on a fresh database of the test's own.
using ProyectoTest = NucleoTest;

// Another workstation: a connection of its own that holds a row in edit, as a record form does.
struct OtroPuestoMaestro {
    explicit OtroPuestoMaestro(const db::ConnectionSettings &s) : conexion(connect(s)) {}
    // Takes the row's record lock; false when it is held already.
    bool tomar(const QString &tabla, int nreg)
    {
        fila = std::make_unique<db::TableDataset>(*conexion, tabla);
        fila->open();
        if (!fila->locate(QStringLiteral("NREG"), {nreg}))
            return false;
        try {
            return fila->edit();
        } catch (const db::DbError &) {
            return false;
        }
    }
    void soltar()
    {
        if (fila)
            fila->cancel();
    }
    std::unique_ptr<db::Connection> conexion;
    std::unique_ptr<db::TableDataset> fila;
};

// A project at its widest: every text column filled to its declared length with 'W', the
// widest letter, or with the widest digit where the column holds figures; amounts at the
// largest money value, the surface and the hourly prices at the largest a project has.
inline void proyectoAlMaximo(db::Connection &c, int idProyect)
{
    static const QStringList cifras{"OBRA_CP",   "OBRA_TELEF", "OBRA_MOVIL", "OBRA_FAX",       "PROP_CP",
                                    "PROP_TELEF", "PROP_MOVIL", "PROP_FAX",  "PROP_NCONTABLE", "PROP_CUENTA"};
    QStringList columnas{"IMPORTEPRESUPUESTO = :importe", "M2_CONSTR = :m2", "THORA_OP = :hora", "THORA_AY = :hora",
                         "THORA_PE = :hora"};
    QVariantList valores;
    for (const db::ColumnDecl &col : db::SchemaRegistry::instance().table(QStringLiteral("PROYECT"))->columns) {
        if (col.type != db::ColumnType::Text || col.size <= 0)
            continue;
        columnas << QStringLiteral("%1 = :v%2").arg(col.name).arg(valores.size());
        valores << QString(col.size, cifras.contains(col.name, Qt::CaseInsensitive) ? u'8' : u'W');
    }
    db::SqlStatement s(QStringLiteral("UPDATE PROYECT SET %1 WHERE IDPROYECT = :id").arg(columnas.join(QStringLiteral(", "))));
    for (int i = 0; i < valores.size(); ++i)
        s.bind(QStringLiteral("v%1").arg(i), valores[i]);
    s.bind("importe", 99999999999.99).bind("m2", 9999999.99).bind("hora", 99999.99).bind("id", idProyect);
    c.execute(s);
}

// A box shows `caracteres` ordinary characters whole, and its text from the start.
inline void muestraDesdeElPrincipio(const QLineEdit &e, int caracteres)
{
    SCOPED_TRACE(e.objectName().toStdString());
    EXPECT_GE(lineEditTextWidth(e), caracteres * QFontMetrics(e.font()).averageCharWidth()) << caracteres;
    EXPECT_EQ(e.cursorPosition(), 0) << e.text().toStdString();
}

inline Money money(const char *text)
{
    return *Money::parse(QString::fromLatin1(text));
}

inline Money moneyOf(db::Connection &c, const db::SqlStatement &s)
{
    return db::values::toMoney(c.scalar(s));
}

} // namespace kuvo::test
