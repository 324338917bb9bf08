#pragma once

// The certification lines view in the all-lines mode worked out bare: its two statements read
// to the end and the view's derived fields by plain code; and the same sums read from the
// program's lines view as a grid reads it.
#include "core/lib/formatoscodigo.h"
#include "core/lib/funciones.h"
#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/db/datasetvalues.h"

#include "pair.h"

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>
#include <cstdint>
#include <optional>

namespace kuvo::bench::vista {

inline std::int64_t centimos(double v) { return std::llround(v * 100); }
inline double r2(double v) { return core::RedondearValor(v, 100); }
using Opt = std::optional<double>;

inline Opt nulable(const QVariant &v) { return v.isNull() ? Opt() : Opt(db::values::toDouble(v)); }
inline Opt nuloSiCero(Opt x) { return x && *x == 0 ? Opt() : x; }
inline double sinResto(double x) { return std::abs(x) < 0.1 ? 0 : x; }
inline std::int64_t c2(Opt v) { return v ? centimos(*v) : 0; }

// The row's position and user codes, read as the derived fields read them.
struct Columnas {
    int a, b, c, ua, ub, uc, texto;
    explicit Columnas(const QSqlRecord &r)
        : a(r.indexOf(QStringLiteral("CodPartA"))), b(r.indexOf(QStringLiteral("CodPartB"))),
          c(r.indexOf(QStringLiteral("CodPartC"))), ua(r.indexOf(QStringLiteral("CodPartAUser"))),
          ub(r.indexOf(QStringLiteral("CodPartBUser"))), uc(r.indexOf(QStringLiteral("CodPartCUser"))),
          texto(r.indexOf(QStringLiteral("Texto")))
    {
    }
    core::LineaPresupuesto linea(const QSqlQuery &q, int tipus) const
    {
        core::LineaPresupuesto l;
        l.CodPartA = q.value(a).toInt();
        l.CodPartB = q.value(b).toInt();
        l.CodPartC = q.value(c).toInt();
        l.CodPartAUser = q.value(ua).toString();
        l.CodPartBUser = q.value(ub).toString();
        l.CodPartCUser = q.value(uc).toString();
        l.Tipus = tipus;
        return l;
    }
    // The line's code and its first text line: their lengths.
    std::int64_t codigoYTexto(const QSqlQuery &q, const core::NumeracionProyecto &n, int tipus) const
    {
        QString codigo;
        core::CodigoLineaPorTipo(linea(q, tipus), n, codigo);
        return codigo.size() + core::PrimeraLinea(q.value(texto).toString()).left(100).size();
    }
};

// What both sides of the lines view add up: rows, lines and the footers' sums in cents.
struct SumasVista {
    std::int64_t filas = 0, lineas = 0, textos = 0, presup = 0, act = 0, ant = 0, acum = 0, pend = 0, tpc = 0;
    bench::Outcome outcome() const
    {
        return bench::Outcome()
            .add("rows", filas)
            .add("lines", lineas)
            .add("texts", textos)
            .add("budget", presup)
            .add("current", act)
            .add("previous", ant)
            .add("accumulated", acum)
            .add("pending", pend)
            .add("percent", tpc);
    }
};

// The bare side: the previous totals per header, then the lines statement.
inline SumasVista desnuda(db::Connection &c, const db::SqlStatement &anteriores, const db::SqlStatement &texto,
                          const core::NumeracionProyecto &numeracion)
{
    QHash<std::pair<int, int>, double> ant;
    {
        QSqlQuery q = c.exec(anteriores);
        const QSqlRecord r = q.record();
        const int a = r.indexOf(QStringLiteral("CodPartA")), b = r.indexOf(QStringLiteral("CodPartB"));
        const int t = r.indexOf(QStringLiteral("TotalMedicioCertAnt"));
        while (q.next())
            if (!q.value(t).isNull())
                ant.insert({q.value(a).toInt(), q.value(b).toInt()}, db::values::toDouble(q.value(t)));
    }
    QSqlQuery q = c.exec(texto);
    const QSqlRecord r = q.record();
    const auto col = [&r](const char *n) { return r.indexOf(QLatin1String(n)); };
    const int cTipus = col("tipus"), cCoste = col("CosteOpeUd"), cPresup = col("MedicioPresupost");
    const int cAct = col("MedicioCertAct"), cAnt = col("MedicioCertAnt"), cTotAct = col("TotalMedicioCertAct");
    const int cReg = col("T_Coste_Reg"), cA = col("CodPartA"), cB = col("CodPartB");
    const Columnas k(r);
    SumasVista s;
    while (q.next()) {
        ++s.filas;
        const int tipus = q.value(cTipus).toInt();
        s.textos += k.codigoYTexto(q, numeracion, tipus);
        const bool linea = tipus == 5;
        const double coste = db::values::toDouble(q.value(cCoste));
        const double presup = db::values::toDouble(q.value(cPresup));
        const double act = db::values::toDouble(q.value(cAct));
        const Opt mAnt = nulable(q.value(cAnt));
        const double acum = act + mAnt.value_or(0);
        const Opt pendiente = nuloSiCero(presup - mAnt.value_or(0) - act);
        Opt tPresup, tAct, tAnt, tAcum, tPend;
        if (linea) {
            ++s.lineas;
            tPresup = presup * coste;
            tAct = r2(coste * act);
            tAnt = mAnt ? Opt(*mAnt * coste) : Opt();
            tAcum = acum * coste;
            tPend = sinResto(pendiente.value_or(0) * coste);
            s.presup += c2(tPresup);
            s.act += c2(tAct);
            s.ant += c2(tAnt);
            s.acum += c2(tAcum);
            s.pend += c2(tPend);
        } else {
            tAct = db::values::toDouble(q.value(cTotAct));
            tPresup = db::values::toDouble(q.value(cReg));
            const auto it = ant.constFind({q.value(cA).toInt(), q.value(cB).toInt()});
            tAnt = it != ant.constEnd() ? Opt(*it) : Opt();
            tAcum = nuloSiCero(*tAct + tAnt.value_or(0));
            tPend = sinResto(*tPresup - tAcum.value_or(0));
        }
        if (tPresup && *tPresup != 0)
            s.tpc += c2(tAct ? Opt(*tAct * 100 / *tPresup) : Opt()) + c2(tAnt ? Opt(*tAnt * 100 / *tPresup) : Opt())
                + c2(tPend ? Opt(*tPend * 100 / *tPresup) : Opt());
    }
    return s;
}

// The program's side: the sums of the open lines view, every row read where it stands.
inline SumasVista delPrograma(db::Dataset &lineas)
{
    lineas.fetchAll();
    const auto i = [&lineas](const char *n) { return lineas.fieldIndex(QLatin1String(n)); };
    const int cTipus = i("tipus"), cNum = i("NumPartida"), cCorto = i("SHORTDESCRI");
    const int cPresup = i("clcTotalPresup"), cAct = i("clcTotalCertAct"), cAnt = i("clcTotalCertAnt");
    const int cAcum = i("clcTotalCertAcum"), cPend = i("clcTotalCertPendent");
    const int tAct = i("TpcCertAct"), tAnt = i("TpcCertAnt"), tPend = i("TpcCertPendent");
    SumasVista s;
    for (int row = 0; row < lineas.rowCount(); ++row) {
        ++s.filas;
        const auto v = [&](int field) { return nulable(lineas.valueAt(row, field)); };
        s.textos += lineas.valueAt(row, cNum).toString().size() + lineas.valueAt(row, cCorto).toString().size();
        if (lineas.valueAt(row, cTipus).toInt() == 5) {
            ++s.lineas;
            s.presup += c2(v(cPresup));
            s.act += c2(v(cAct));
            s.ant += c2(v(cAnt));
            s.acum += c2(v(cAcum));
            s.pend += c2(v(cPend));
        }
        s.tpc += c2(v(tAct)) + c2(v(tAnt)) + c2(v(tPend));
    }
    return s;
}

} // namespace kuvo::bench::vista
