#pragma once

#include "platform/db/sqlstatement.h"
#include "platform/db/tabledataset.h"

#include <QSqlQuery>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace kuvo::test {

// A budget of the quick or FIEBDC kind laid out in a few characters, its editor over it, and its
// rows read back the same way: what the structure tests of both editors share. `Base` makes the
// project (obra) and the editor (crear).
template <class Base, class Form> class EstructuraFixture : public Base {
protected:
    void TearDown() override
    {
        form.reset();
        Base::TearDown();
    }
    virtual void obra(int modo, bool automatica) = 0;
    virtual std::unique_ptr<Form> crear() = 0;

    // A budget laid out chapter by chapter ("|" between them): three levels, the line counts of
    // its work units ("2.0.3": three work units, the second empty; "-" a chapter without any);
    // two levels, the chapter's line count. Lines are numbered 1, 2 … in place order.
    void presupuesto(int modo, const QString &forma, bool automatica = true)
    {
        obra(modo, automatica);
        int numreg = 0;
        if (!forma.isEmpty()) {
            const QStringList capitulos = forma.split(u'|');
            for (int a = 1; a <= capitulos.size(); ++a) {
                this->capitulo(1, a, QStringLiteral("MAN"), QStringLiteral("C01"), automatica ? QString() : QString::number(a));
                const QString &cap = capitulos[a - 1];
                if (cap == QLatin1String("-"))
                    continue;
                const QStringList uobras = cap.split(u'.');
                for (int b = 1; b <= uobras.size(); ++b) {
                    if (modo == 2)
                        this->uobra(1, a, b, QStringLiteral("MAN"));
                    for (int c = 1; c <= uobras[b - 1].toInt(); ++c)
                        linea(++numreg, a, modo == 2 ? b : 0, c);
                }
            }
        }
        m_lineasIniciales = numreg;
        form = crear();
        form->Abrir_Lineas();
    }
    void linea(int numreg, int a, int b, int c)
    {
        db::SqlStatement s("INSERT INTO REN_PROY (IDPROYECT, NUMREG, Tipus, CodPartA, CodPartB, CodPartC, CODBAS, "
                           "MEDICION, T_PRECIO_UD, OPMEMO, CodPartAUser, CodPartBUser, CodPartCUser, esAnexo) "
                           "VALUES (1, :n, 5, :a, :b, :c, 'MAN', 1, 1, 'Línea', :ua, :ub, :uc, FALSE)");
        s.bind("n", numreg).bind("a", a).bind("b", b).bind("c", c);
        this->dm->Ejecutar_SQL(s.bind("ua", QString::number(a)).bind("ub", QString::number(b)).bind("uc", QString::number(c)));
    }
    void anexar(int a)
    {
        db::SqlStatement s("UPDATE PARTIDESGRUP SET ESANEXO = TRUE WHERE IDPROYECT = 1 AND CODPARTA = :a");
        this->dm->Ejecutar_SQL(s.bind("a", a));
        db::SqlStatement u("UPDATE PARTIDESSUBGRUP SET ESANEXO = TRUE WHERE IDPROYECT = 1 AND CODPARTA = :a");
        this->dm->Ejecutar_SQL(u.bind("a", a));
        db::SqlStatement l("UPDATE REN_PROY SET esAnexo = TRUE WHERE IDPROYECT = 1 AND CodPartA = :a");
        this->dm->Ejecutar_SQL(l.bind("a", a));
    }
    void enfocar(const QString &lugar)
    {
        const QStringList p = lugar.split(u'.');
        const int tipus = p.size() == 1 ? 2 : p.size() == 2 ? 3 : 5;
        QVariantList v{tipus};
        for (const QString &n : p)
            v << n.toInt();
        while (v.size() < 4)
            v << 0;
        ASSERT_TRUE(form->Lineas().locate(QStringLiteral("Tipus;CodPartA;CodPartB;CodPartC"), v)) << lugar.toStdString();
    }

    // The project's rows in place order: a chapter header "A", a work-unit header "A.B", a line
    // "A.B.C#n" with its number, "+" for a line the operation made; "*" marks annexed rows.
    QString filas()
    {
        QSqlQuery q = this->db().exec(db::SqlStatement("SELECT Tipus, CodPartA, CodPartB, CodPartC, NUMREG, esAnexo FROM REN_PROY "
                                                 "WHERE IDPROYECT = 1 ORDER BY CodPartA, CodPartB, CodPartC"));
        QStringList r;
        while (q.next())
            r << describir(q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt(), q.value(4).toInt(),
                           db::values::toBool(q.value(5)));
        return r.join(u' ');
    }
    QString describir(int tipus, int a, int b, int c, int numreg, bool anexo) const
    {
        QString s = tipus == 2 ? QString::number(a)
                  : tipus == 3 ? QStringLiteral("%1.%2").arg(a).arg(b)
                               : QStringLiteral("%1.%2.%3").arg(a).arg(b).arg(c)
                                     + (numreg > m_lineasIniciales ? QStringLiteral("+") : QStringLiteral("#%1").arg(numreg));
        return anexo ? s + u'*' : s;
    }
    // The grid's row, described the same way.
    QString foco()
    {
        const db::TableDataset &t = form->Lineas();
        if (t.isEmpty())
            return QString();
        return describir(t.field("Tipus").asInt(), t.field("CodPartA").asInt(), t.field("CodPartB").asInt(),
                         t.field("CodPartC").asInt(), t.field("NUMREG").asInt(), t.field("esAnexo").asBool());
    }
    int cuenta(const char *sql) { return this->dm->Entero_SQL(db::SqlStatement(sql)); }

    std::unique_ptr<Form> form;
    int m_lineasIniciales = 0;
};

} // namespace kuvo::test
