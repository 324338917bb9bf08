/*
 * Builds the SQL that reads a project's budget lines (REN_PROY) beside their certified quantities
 * (CERTLINEES). Small fragments for position, unit cost, amount and joins are put together with
 * arg(), and cabecera appends the chapter and work-unit rows that the final ordering places among
 * the lines. The fragments expect the budget table under the alias R. Nothing is kept between
 * calls: each function returns a text whose named parameters must be bound before it opens.
 * lineasCertificacion and filasInforme hold two modes and are valid SQL only once one of them is
 * switched off. ROUND_EVEN is not built into SQLite, so the connection has to supply it.
 */
#include "certification/lineas/textoslineas.h"

namespace kuvo::certification::textos {
namespace {

// The certified amount of one CERTLINEES row beside its budget line, 0 without budget quantity.
QString importe(const char *ren, const char *lin, bool redondeado)
{
    // The certified share of the line's budget cost: 4 certified of 10 budgeted at a cost of 250
    // gives 4 * 250 / 10 = 100. The CASE around it keeps a line without budget quantity from
    // dividing by zero.
    const QString x = QStringLiteral("%2.MEDICION * %1.T_COSTE_REG / %1.MEDICION").arg(QLatin1String(ren), QLatin1String(lin));
    return QStringLiteral("CASE WHEN %1.MEDICION <> 0 THEN %2 ELSE 0 END")
        .arg(QLatin1String(ren), redondeado ? QStringLiteral("ROUND_EVEN(%1, 2)").arg(x) : x);
}

// A header's certified amount: the rounded amounts of the lines it shows, summed, in every mode
// and in the printouts alike; unrounded amounts would part the views by a cent.
QString totalCabecera(const char *lin)
{
    // Two lines of 10.004 each show 10.00, so their header must show 20.00; adding first would
    // give 20.008 and show 20.01. COALESCE turns a header without certified lines into 0 instead
    // of null.
    return QStringLiteral("ROUND_EVEN(COALESCE(SUM(%1), 0), 2)").arg(importe("R", lin, true));
}

// A cost of 250 for a quantity of 10 gives 25. The value is not rounded here.
const char *const kCosteUnitario = "CASE WHEN R.MEDICION <> 0 THEN R.T_COSTE_REG / R.MEDICION ELSE 0 END";

// The aliases are the field names the datasets declare and the names kOrden sorts by. The fragment
// ends in a comma, so another column must follow it.
const char *const kPosicion =
    "R.IDPROYECT AS idProyect, R.CODPARTA AS CodPartA, R.CODPARTB AS CodPartB, R.CODPARTC AS CodPartC, "
    "R.CODPARTAUSER AS CodPartAUser, R.CODPARTBUSER AS CodPartBUser, R.CODPARTCUSER AS CodPartCUser, R.UNIDAD AS Unidad, ";

// IDPROYECT and NUMREG tell the lines apart; the rest are the plain columns selected beside the
// sums. A statement that selects further plain columns adds them to its own GROUP BY, as the print
// statements do with NIVEL, OPMEMO and CODBAS.
const char *const kGrupoLinea = "R.IDPROYECT, R.NUMREG, R.CODPARTA, R.CODPARTB, R.CODPARTC, R.CODPARTAUSER, "
                                "R.CODPARTBUSER, R.CODPARTCUSER, R.UNIDAD, R.TEXTO, R.MEDICION, R.T_COSTE_REG, R.ESANEXO";

// Headers carry 0 in the parts below their level, which puts them ahead of their lines: chapter
// (1, 0, 0), work unit (1, 2, 0), line (1, 2, 1). tipus settles a tie in favour of the higher
// level.
const char *const kOrden = " ORDER BY CodPartA, CodPartB, CodPartC, tipus";

// A line's certified rows are joined by IDOPERACIO. The certification bound is compared as a
// value ("+ 0"): SQLite plans without statistics and would otherwise read every earlier row of
// the project through the key (project, certification) once per budget line.

// The quantities certified before the certification, per line of the project.
const char *const kAnteriores =
    "(SELECT RA.IDPROYECT AS IDPROYECT, RA.NUMREG AS IDOPERACIO, SUM(LA.MEDICION) AS Medicion FROM REN_PROY RA "
    "LEFT OUTER JOIN CERTLINEES LA ON LA.IDPROYECT = RA.IDPROYECT AND LA.IDOPERACIO = RA.NUMREG "
    "AND LA.IDCERTIFICACIO + 0 < :idCertificacioAnt WHERE RA.IDPROYECT = :idProyectAnt AND RA.TIPUS = 5 "
    "GROUP BY RA.IDPROYECT, RA.NUMREG) CertlineesAnt";

// The join of the lines with the current certification's rows: only those in the normal mode,
// every line with the previous quantities in the all-lines one.
QString uniones(bool conAnteriores)
{
    // The two sections hold alternative join keywords, so leaving both on, or both off, breaks the
    // statement. The certification is tested in ON, not in WHERE; otherwise the outer join would
    // lose the lines not certified now.
    QString s = QStringLiteral(
        " /*$IniVeuCert*/ INNER JOIN /*$EndVeuCert*/ /*$IniVeuTot*/ LEFT OUTER JOIN /*$EndVeuTot*/ CERTLINEES CertlineesAct "
        "ON CertlineesAct.IDPROYECT = R.IDPROYECT AND CertlineesAct.IDOPERACIO = R.NUMREG "
        "AND CertlineesAct.IDCERTIFICACIO = :idCertificacio ");
    // Only line rows need the earlier quantities. Header rows show 0 in that column, and their
    // previous amounts are read through totalesAnteriores.
    if (conAnteriores)
        s += QStringLiteral("/*$IniVeuTot*/ LEFT OUTER JOIN %1 ON CertlineesAnt.IDPROYECT = R.IDPROYECT "
                            "AND CertlineesAnt.IDOPERACIO = R.NUMREG /*$EndVeuTot*/ ")
                 .arg(QLatin1String(kAnteriores));
    return s;
}

// A null price also falls to the budget price, since NULL <> 0 is not true. In the normal mode the
// earlier quantity is the one stored with the certified row; in the all-lines mode a line may have
// no such row, so it is summed from the earlier certifications.
const char *const kCertificadoAct =
    "CASE WHEN CertlineesAct.PREUUD <> 0 THEN CertlineesAct.PREUUD ELSE R.T_PRECIO_UD END AS Preuud, "
    "COALESCE(CertlineesAct.MEDICION, 0) AS MedicioCertAct, "
    "/*$IniVeuCert*/ CertlineesAct.MEDICIONANT /*$EndVeuCert*/ /*$IniVeuTot*/ CertlineesAnt.Medicion /*$EndVeuTot*/ "
    "AS MedicioCertAnt, ";

// A header row per chapter (nivel 2) or work unit (3) and annex flag, over the lines joined
// through `union` with `lineas` of CERTLINEES; `total` is the header's certified amount. The
// pending lines' headers carry no quantities, so that their cells stay blank.
QString cabecera(int nivel, const QString &union_, const QString &lineas, const QString &total, bool pendiente)
{
    // The join given in `lineas` must bring at most one row per budget line: SUM(R.T_COSTE_REG)
    // adds the line's cost once for each joined row.
    const bool capitulo = nivel == 2;
    const QString tabla = capitulo ? QStringLiteral("PARTIDESGRUP") : QStringLiteral("PARTIDESSUBGRUP");
    const QString b = capitulo ? QStringLiteral("0") : QStringLiteral("G.CODPARTB");
    const QString userB = capitulo ? QStringLiteral("''") : QStringLiteral("G.CODPARTBUSER");
    const QString unionB = capitulo ? QString() : QStringLiteral(" AND R.CODPARTB = G.CODPARTB");
    const QString grupoB = capitulo ? QString() : QStringLiteral(", G.CODPARTB, G.CODPARTBUSER");
    // `total` is rounded and null-proofed here only for pending headers; for the others
    // totalCabecera has already done it.
    const QString importes = pendiente
        ? QStringLiteral("NULL AS MedicioPresupost, COALESCE(SUM(R.T_COSTE_REG), 0) AS T_Coste_Reg, NULL AS MedicioCert, "
                         "ROUND_EVEN(COALESCE(%1, 0), 2) AS TotalMedicioCert, ").arg(total)
        : QStringLiteral("0 AS MedicioPresupost, COALESCE(SUM(%1), 0) AS CosteOpeUd, "
                         "COALESCE(SUM(R.T_COSTE_REG), 0) AS T_Coste_Reg, 0 AS Preuud, 0 AS MedicioCertAct, 0 AS MedicioCertAnt, "
                         "%2 AS TotalMedicioCertAct, ").arg(QLatin1String(kCosteUnitario), total);
    // UNION ALL pairs columns by position, so this list must keep the order of the line select
    // before it, and a column added to one goes into the other. NUMREG -1 and IDOPERACIO 0 stand
    // where a header has no budget line. TIPUS = 5 belongs to the join, so that an outer join
    // keeps chapters without lines. Grouping by R.ESANEXO splits a chapter holding both annex and
    // ordinary lines into two headers.
    return QStringLiteral(" UNION ALL SELECT %1 AS tipus, %2G.IDPROYECT AS idProyect, G.CODPARTA AS CodPartA, %3 AS CodPartB, "
                          "0 AS CodPartC, G.CODPARTAUSER AS CodPartAUser, %4 AS CodPartBUser, '' AS CodPartCUser, "
                          "'' AS Unidad, G.SHORTDESCRI AS Texto, %5COALESCE(R.ESANEXO, G.ESANEXO) AS esAnexo%6 "
                          "FROM %7 G %8 REN_PROY R ON R.IDPROYECT = G.IDPROYECT AND R.CODPARTA = G.CODPARTA%9 "
                          "AND R.TIPUS = 5 %10 WHERE G.IDPROYECT = :idProyect "
                          "GROUP BY G.IDPROYECT, G.CODPARTA, G.CODPARTAUSER, G.SHORTDESCRI, G.ESANEXO%11, R.ESANEXO")
        .arg(QString::number(nivel), pendiente ? QStringLiteral("-1 AS NUMREG, ") : QString(), b, userB, importes,
             pendiente ? QString() : QStringLiteral(", 0 AS IDOPERACIO"), tabla, union_, unionB, lineas, grupoB);
}

} // namespace

QString lineasCertificacion()
{
    // The line select comes first because its column names become those of the whole union.
    QString s = QStringLiteral("SELECT 5 AS tipus, %1R.TEXTO AS Texto, R.MEDICION AS MedicioPresupost, %2 AS CosteOpeUd, "
                               "R.T_COSTE_REG AS T_Coste_Reg, %3ROUND_EVEN(%4, 2) AS TotalMedicioCertAct, "
                               "R.ESANEXO AS esAnexo, R.NUMREG AS IDOPERACIO FROM REN_PROY R%5"
                               "WHERE R.IDPROYECT = :idProyect AND R.TIPUS = 5")
                    .arg(QLatin1String(kPosicion), QLatin1String(kCosteUnitario), QLatin1String(kCertificadoAct),
                         importe("R", "CertlineesAct", true), uniones(true));
    // The budget join changes with the mode too: the normal mode drops headers without a line
    // certified now, the all-lines mode keeps even those without budget lines.
    const QString unionLineas =
        QStringLiteral("/*$IniVeuCert*/ INNER JOIN /*$EndVeuCert*/ /*$IniVeuTot*/ LEFT OUTER JOIN /*$EndVeuTot*/");
    const QString certificadas = uniones(false);
    const QString total = totalCabecera("CertlineesAct");
    for (int nivel : {2, 3})
        s += cabecera(nivel, unionLineas, certificadas, total, false);
    return s + QLatin1String(kOrden);
}

QString lineasCertificacionOrigen()
{
    // The bound includes the certification itself (<=), while the statements for earlier
    // quantities stop before it (<).
    const QString hasta = QStringLiteral(" INNER JOIN CERTLINEES L ON L.IDPROYECT = R.IDPROYECT AND L.IDOPERACIO = R.NUMREG "
                                         "AND L.IDCERTIFICACIO + 0 <= :idCertificacio ");
    QString s = QStringLiteral("SELECT 5 AS tipus, %1R.TEXTO AS Texto, R.MEDICION AS MedicioPresupost, %2 AS CosteOpeUd, "
                               "R.T_COSTE_REG AS T_Coste_Reg, AVG(L.PREUUD) AS Preuud, SUM(L.MEDICION) AS MedicioCertAct, "
                               "SUM(L.MEDICIONANT) AS MedicioCertAnt, %2 AS TotalMedicioCertAct, R.ESANEXO AS esAnexo, "
                               "R.NUMREG AS IDOPERACIO FROM REN_PROY R%3WHERE R.IDPROYECT = :idProyect AND R.TIPUS = 5 "
                               "GROUP BY %4 HAVING SUM(L.MEDICION) <> 0")
                    .arg(QLatin1String(kPosicion), QLatin1String(kCosteUnitario), hasta, QLatin1String(kGrupoLinea));
    // A line's row adds its quantities before rounding, so its header does the same per line.
    const QString porLinea = QStringLiteral(
        " INNER JOIN (SELECT L.IDPROYECT AS IDPROYECT, L.IDOPERACIO AS IDOPERACIO, SUM(L.MEDICION) AS MEDICION "
        "FROM CERTLINEES L WHERE L.IDPROYECT = :idProyect AND L.IDCERTIFICACIO + 0 <= :idCertificacio "
        "GROUP BY L.IDPROYECT, L.IDOPERACIO) A ON A.IDPROYECT = R.IDPROYECT AND A.IDOPERACIO = R.NUMREG ");
    // porLinea brings one row per line, so a line costing 100 and certified three times adds 100
    // to its header's budget; joining CERTLINEES directly would add 300.
    for (int nivel : {2, 3})
        s += cabecera(nivel, QStringLiteral("INNER JOIN"), porLinea, totalCabecera("A"), false);
    return s + QLatin1String(kOrden);
}

QString totalesAnteriores()
{
    // The outer join keeps groups with nothing certified earlier. Their sum can be null, which
    // leerTotalesAnteriores skips.
    const QString parte = QStringLiteral(
        "SELECT R.CODPARTA AS CodPartA, %1 AS CodPartB, ROUND_EVEN(SUM(%2), 2) AS TotalMedicioCertAnt FROM REN_PROY R "
        "LEFT OUTER JOIN CERTLINEES L ON L.IDPROYECT = R.IDPROYECT AND L.IDOPERACIO = R.NUMREG "
        "AND L.IDCERTIFICACIO + 0 < :idCertificacio WHERE R.IDPROYECT = :idProyect AND R.TIPUS = 5 GROUP BY R.CODPARTA%3");
    const QString importeLinea = importe("R", "L", true);
    // The same select is used twice, per chapter with a constant CodPartB of 0 and per work unit
    // with its own. Both sum the amounts rounded per certified row, so the two levels agree.
    return parte.arg(QStringLiteral("0"), importeLinea, QString()) + QStringLiteral(" UNION ALL ")
           + parte.arg(QStringLiteral("R.CODPARTB"), importeLinea, QStringLiteral(", R.CODPARTB"));
}

QString lineasPendientes()
{
    // There is no bound on the certification: every certified row of the line counts, later ones
    // too. A line never certified stays, with a null quantity, because it is wholly pending.
    QString s = QStringLiteral("SELECT 5 AS tipus, R.NUMREG AS NUMREG, %1R.TEXTO AS Texto, R.MEDICION AS MedicioPresupost, "
                               "R.T_COSTE_REG AS T_Coste_Reg, SUM(L.MEDICION) AS MedicioCert, "
                               "ROUND_EVEN(SUM(%2), 2) AS TotalMedicioCert, R.ESANEXO AS esAnexo FROM REN_PROY R "
                               "LEFT OUTER JOIN CERTLINEES L ON L.IDPROYECT = R.IDPROYECT AND L.IDOPERACIO = R.NUMREG "
                               "WHERE R.IDPROYECT = :idProyect AND R.TIPUS = 5 GROUP BY %3")
                    .arg(QLatin1String(kPosicion), importe("R", "L", true), QLatin1String(kGrupoLinea));
    const QString total = QStringLiteral("SUM(C.TOTALIMPORTE)");
    const QString certificadas =
        QStringLiteral("LEFT OUTER JOIN vwCertLineesTotal C ON C.IDPROYECT = R.IDPROYECT AND C.IDOPERACIO = R.NUMREG");
    // Outer joins throughout, so a chapter with nothing certified still shows its budget, with a
    // certified amount of 0.
    for (int nivel : {2, 3})
        s += cabecera(nivel, QStringLiteral("LEFT OUTER JOIN"), certificadas, total, true);
    return s + QLatin1String(kOrden);
}

QString operacionesPendientes()
{
    // Lines of a single chapter, without header rows. BETWEEN includes both ends, so equal bounds
    // pick one work unit.
    return QStringLiteral("SELECT 5 AS tipus, R.NUMREG AS NUMREG, %1R.TEXTO AS Texto, R.MEDICION AS MedicioPresupost, "
                          "R.T_COSTE_REG AS T_Coste_Reg, SUM(L.MEDICION) AS MedicioCert, SUM(%2) AS TotalMedicioCert "
                          "FROM REN_PROY R LEFT OUTER JOIN CERTLINEES L ON L.IDPROYECT = R.IDPROYECT "
                          "AND L.IDOPERACIO = R.NUMREG WHERE R.IDPROYECT = :idProyect AND R.TIPUS = 5 "
                          "AND R.CODPARTA = :CodPartA AND R.CODPARTB BETWEEN :CodPartBDesde AND :CodPartBHasta "
                          "GROUP BY %3 ORDER BY R.CODPARTA, R.CODPARTB, R.CODPARTC")
        .arg(QLatin1String(kPosicion), importe("R", "L", false), QLatin1String(kGrupoLinea));
}

QString historial()
{
    // One row per certification of a single line, oldest id first. The inner joins leave out a
    // certified row whose budget line or certification master is gone.
    return QStringLiteral("SELECT R.NUMREG AS NUMREG, R.TIPUS AS tipus, %1R.MEDICION AS MedicioPresupost, %2 AS CosteOpeUd, "
                          "L.MEDICION AS MedicioCert, ROUND_EVEN(%3, 2) AS TotalMedicioCert, R.ESANEXO AS esAnexo, "
                          "M.IDPROYECT AS IDPROYECT_1, M.NUMCERTIFICACIO AS NUMCERTIFICACIO, M.NUMFACTURA AS NUMFACTURA, "
                          "M.IDCERTIFICACIO AS IDCERTIFICACIO FROM CERTLINEES L "
                          "INNER JOIN REN_PROY R ON R.IDPROYECT = L.IDPROYECT AND R.NUMREG = L.IDOPERACIO "
                          "INNER JOIN CERTMASTER M ON M.IDPROYECT = L.IDPROYECT AND M.IDCERTIFICACIO = L.IDCERTIFICACIO "
                          "WHERE L.IDOPERACIO = :NUMREG AND L.IDPROYECT = :IDPROYECT "
                          "ORDER BY L.IDPROYECT, L.IDOPERACIO, L.IDCERTIFICACIO")
        .arg(QLatin1String(kPosicion), QLatin1String(kCosteUnitario), importe("R", "L", true));
}

QString historialDetalle()
{
    // COALESCE makes a null FANTASMA count as false, so such rows are kept.
    return QStringLiteral("SELECT * FROM CERTMEDI WHERE IdProyect = :IdProyect AND NUMREG = :NUMREG "
                          "AND COALESCE(FANTASMA, FALSE) = FALSE ORDER BY IdProyect, NUMREG, IDCERTIFICACIO, IdMedi");
}

QString filasInforme()
{
    // Lines only, without headers. idCertificacio is 0 for a line not certified now, which still
    // gives the linked measurements a value to bind.
    return QStringLiteral("SELECT 5 AS tipus, %1R.NIVEL AS Nivel, R.TEXTO AS Texto, R.OPMEMO AS OpMemo, R.CODBAS AS CODBAS, "
                          "R.MEDICION AS MedicioPresupost, %2 AS CosteOpeUd, R.T_COSTE_REG AS T_Coste_Reg, %3"
                          "ROUND_EVEN(%4, 2) AS TotalMedicioCertAct, R.ESANEXO AS esAnexo, R.NUMREG AS idOperacio, "
                          "COALESCE(CertlineesAct.IDCERTIFICACIO, 0) AS idCertificacio FROM REN_PROY R%5"
                          "WHERE R.IDPROYECT = :idProyect AND R.TIPUS = 5 ORDER BY CodPartA, CodPartB, CodPartC")
        .arg(QLatin1String(kPosicion), QLatin1String(kCosteUnitario), QLatin1String(kCertificadoAct),
             importe("R", "CertlineesAct", true), uniones(true));
}

QString filasInformeOrigen()
{
    // HAVING drops lines whose quantities cancel out, such as 5 and -5. idCertificacio is a
    // constant 0 because a row adds up several certifications.
    return QStringLiteral("SELECT 5 AS tipus, %1R.NIVEL AS Nivel, R.TEXTO AS Texto, R.OPMEMO AS OpMemo, R.CODBAS AS CODBAS, "
                          "R.MEDICION AS MedicioPresupost, %2 AS CosteOpeUd, R.T_COSTE_REG AS T_Coste_Reg, "
                          "AVG(L.PREUUD) AS Preuud, SUM(L.MEDICION) AS MedicioCertAct, SUM(L.MEDICIONANT) AS MedicioCertAnt, "
                          "%2 AS TotalMedicioCertAct, R.ESANEXO AS esAnexo, R.NUMREG AS idOperacio, 0 AS idCertificacio "
                          "FROM REN_PROY R INNER JOIN CERTLINEES L ON L.IDPROYECT = R.IDPROYECT AND L.IDOPERACIO = R.NUMREG "
                          "AND L.IDCERTIFICACIO + 0 <= :idCertificacio WHERE R.IDPROYECT = :idProyect AND R.TIPUS = 5 "
                          "GROUP BY %3, R.NIVEL, R.OPMEMO, R.CODBAS HAVING SUM(L.MEDICION) <> 0 ORDER BY CodPartA, CodPartB, CodPartC")
        .arg(QLatin1String(kPosicion), QLatin1String(kCosteUnitario), QLatin1String(kGrupoLinea));
}

QString medicionesInforme()
{
    // The conditions on CERTMEDI stand in ON: a line without measurements still gives one row,
    // with null measurement columns, where a WHERE would give none.
    return QStringLiteral("SELECT rp.NUMREG AS NUMREG, m.DESCRIP AS DESCRIP, m.PIGUAL AS PIGUAL, m.LARGO AS LARGO, "
                          "m.ALTO AS ALTO, m.ANCHO AS ANCHO, m.TOTAL AS TOTAL, rp.IDPROYECT AS idProyect, "
                          "m.ESMEDICIO AS esMedicio, m.IDCERTIFICACIO AS IDCERTIFICACIO FROM REN_PROY rp "
                          "LEFT OUTER JOIN CERTMEDI m ON m.IdProyect = rp.IDPROYECT AND m.NUMREG = rp.NUMREG "
                          "AND m.IDCERTIFICACIO = :idCertificacio AND COALESCE(m.FANTASMA, FALSE) = FALSE "
                          "WHERE rp.IDPROYECT = :idProyect AND rp.NUMREG = :idOperacio "
                          "ORDER BY rp.IDPROYECT, rp.NUMREG, m.IDCERTIFICACIO, m.IdMedi");
}

QString filasComparativo()
{
    // Every budget line appears, certified or not, and there are no header rows, so its amounts
    // can be totalled at level 5.
    return QStringLiteral("SELECT 5 AS tipus, R.NUMREG AS idOperacio, %1R.NIVEL AS Nivel, R.TEXTO AS Texto, "
                          "R.OPMEMO AS OpMemo, R.CODBAS AS CODBAS, R.MEDICION AS MedicioPresupost, R.T_COSTE_REG AS T_Coste_Reg, "
                          "SUM(L.MEDICION) AS MedicioCert, SUM(%2) AS TotalMedicioCert, R.ESANEXO AS esAnexo "
                          "FROM REN_PROY R LEFT OUTER JOIN CERTLINEES L ON L.IDPROYECT = R.IDPROYECT "
                          "AND L.IDOPERACIO = R.NUMREG WHERE R.IDPROYECT = :idProyect AND R.TIPUS = 5 "
                          "GROUP BY %3, R.NIVEL, R.OPMEMO, R.CODBAS ORDER BY R.CODPARTA, R.CODPARTB, R.CODPARTC")
        .arg(QLatin1String(kPosicion), importe("R", "L", false), QLatin1String(kGrupoLinea));
}

QString totalesOrigen()
{
    // Amounts use the price stored in the certified row, not the budget unit cost, and are rounded
    // per row before adding: two rows of 3 * 1.111 give 3.33 + 3.33 = 6.66, not 6.67. A
    // certification without lines gives no row.
    return QStringLiteral("SELECT M.IDCERTIFICACIO AS IDCERTIFICACIO, "
                          "ROUND_EVEN(SUM(ROUND_EVEN(L.MEDICION * L.PREUUD, 2)), 2) AS TotCertif FROM CERTMASTER M "
                          "INNER JOIN CERTLINEES L ON L.IDPROYECT = M.IDPROYECT AND L.IDCERTIFICACIO = M.IDCERTIFICACIO "
                          "WHERE M.IDPROYECT = :idProyect AND M.IDCERTIFICACIO <= :idCertif "
                          "GROUP BY M.IDCERTIFICACIO ORDER BY 1");
}

} // namespace kuvo::certification::textos
