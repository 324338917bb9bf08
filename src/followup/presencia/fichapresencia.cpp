/*
 * Checks, reads, stores and deletes attendance cards, and keeps the plan's actual dates in step
 * with them. Guardar_Ficha rounds the input and validates it, then in one transaction takes a
 * lock, looks for a duplicate, writes through escribir and calls Actualizar_Fechas_Reales.
 * Eliminar_Ficha reads the card first, deletes it and refreshes the same dates. Refusals come back
 * as a RechazoFicha, whereas a card that vanished before an update raises DbError. A numFicha of 0
 * marks a card not stored yet.
 */
#include "followup/presencia/fichapresencia.h"

#include "core/lib/funciones.h"
#include "followup/presencia/fechasreales.h"
#include "platform/db/connection.h"
#include "platform/db/datasetvalues.h"
#include "platform/db/sqlstatement.h"
#include "platform/db/transaction.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <iterator>

namespace kuvo::followup {
namespace {

// Keys of the advisory lock that serialises the stores of cards (ASCII "PRES", "FICH").
constexpr qint32 kAreaFichas = 0x50524553;
constexpr qint32 kFichas = 0x46494348;
constexpr int kIntentos = 25;

QString dosCifras(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// What the number edits hold: four decimals.
double cuatroDecimales(double v)
{
    return core::RedondearValor(v, 10000);
}

} // namespace

ClavesPeriodo Claves_Periodo(const QDate &fecha)
{
    // 9 March 2024 gives 2024/10, 2024/03 and 2024/03/1; day 15 still belongs to the first
    // fortnight and day 16 opens the second. The leading zeros keep month and fortnight keys in
    // date order when sorted as text.
    const QString anyo = QString::number(fecha.year());
    const QString mes = anyo + u'/' + dosCifras(fecha.month());
    return {anyo + u'/' + dosCifras(fecha.weekNumber()), mes,
            mes + (fecha.day() <= 15 ? QStringLiteral("/1") : QStringLiteral("/2"))};
}

// The first failing test decides the answer, so a card that lacks a worker and has no hours
// reports FaltanDatos. An annex card needs its number in place of a work reference.
RechazoFicha Comprobar_Ficha(const FichaPresencia &f)
{
    if (f.obrero == 0 || f.proyecto == 0 || (f.refTrabajo == 0 && !f.esAnexo)
        || (f.esAnexo && f.numPartidaAnexa.isEmpty()))
        return RechazoFicha::FaltanDatos;
    if (f.horas == 0 && f.horasExtras == 0 && f.horasFalta == 0 && f.horasDesp == 0)
        return RechazoFicha::HorasCero;
    if (f.horas < 0 || f.horasExtras < 0 || f.horasFalta < 0 || f.horasDesp < 0)
        return RechazoFicha::HorasNegativas;
    if (f.precioHE < 0)
        return RechazoFicha::PrecioNegativo;
    return RechazoFicha::Ninguno;
}

bool Existe_Duplicada(db::Connection &c, const FichaPresencia &f)
{
    // esAnexo is bound twice so that one of the two branches applies: ordinary cards compare the
    // work reference, annex cards the annex number. Excluding the card's own number lets an edited
    // card be saved again.
    db::SqlStatement s(QStringLiteral("SELECT COUNT(*) FROM BD_PRESENCIA WHERE FECHA = :1 AND OBRERO = :2 "
                                      "AND PROYECTO = :3 AND ((REFTRABAJO = :4 AND :5 = FALSE) OR "
                                      "(NUMPARTIDAANEXA = :6 AND :7 = TRUE)) AND NUMFICHA <> :8"));
    s.bind(QStringLiteral("1"), f.fecha)
        .bind(QStringLiteral("2"), f.obrero)
        .bind(QStringLiteral("3"), f.proyecto)
        .bind(QStringLiteral("4"), f.refTrabajo)
        .bind(QStringLiteral("5"), f.esAnexo)
        .bind(QStringLiteral("6"), f.numPartidaAnexa)
        .bind(QStringLiteral("7"), f.esAnexo)
        .bind(QStringLiteral("8"), f.numFicha);
    return db::values::toInt(c.scalar(s)) > 0;
}

// Replaces whatever amounts the card held: 7.5 hours at 12.333 make 92.4975, kept as 92.50.
void Calcular_Importes(FichaPresencia &f)
{
    f.importeH = core::RedondearValor(f.precioH * f.horas, 100);
    f.importeHE = core::RedondearValor(f.precioHE * f.horasExtras, 100);
}

std::optional<FichaPresencia> Leer_Ficha(db::Connection &c, int numFicha)
{
    db::SqlStatement s(QStringLiteral("SELECT * FROM BD_PRESENCIA WHERE NUMFICHA = :1"));
    QSqlQuery q = c.exec(s.bind(QStringLiteral("1"), numFicha));
    if (!q.next())
        return std::nullopt;
    const QSqlRecord r = q.record();
    const auto v = [&](const char *campo) { return q.value(r.indexOf(QLatin1String(campo))); };
    const auto texto = [&](const char *campo) { return db::values::trimRight(db::values::toString(v(campo))); };
    const auto real = [&](const char *campo) { return db::values::toDouble(v(campo)); };
    FichaPresencia f;
    f.numFicha = numFicha;
    f.fecha = db::values::toDate(v("fecha"));
    f.obrero = db::values::toInt(v("obrero"));
    f.categoria = texto("categoria");
    f.proyecto = db::values::toInt(v("proyecto"));
    f.refTrabajo = db::values::toInt(v("reftrabajo"));
    f.esAnexo = db::values::toBool(v("esanexo"));
    f.numPartidaAnexa = texto("numpartidaanexa");
    f.descPartidaAnexa = texto("descpartidaanexa");
    f.entSalAM = texto("entsalam");
    f.entSalPM = texto("entsalpm");
    f.entSalHE = texto("entsalhe");
    f.horas = real("horas");
    f.flagHN = texto("flag_hn");
    f.precioH = real("precio_h");
    f.importeH = real("importe_h");
    f.horasExtras = real("horas_extras");
    f.flagHE = texto("flag_he");
    f.precioHE = real("precio_he");
    f.importeHE = real("importe_he");
    f.horasDesp = real("horas_desp");
    f.falta = texto("falta");
    f.horasFalta = real("horas_falta");
    f.observaciones = db::values::toString(v("observaciones"));
    return f;
}

namespace {

void escribir(db::Connection &c, FichaPresencia &f, bool nueva)
{
    if (nueva) {
        // Worked out afresh on every attempt of the retry, so after a collision the next MAX is
        // read; an empty table gives 1.
        const QVariant ultima = c.scalar(db::SqlStatement(QStringLiteral("SELECT MAX(NUMFICHA) FROM BD_PRESENCIA")));
        f.numFicha = ultima.isNull() ? 1 : db::values::toInt(ultima) + 1;
    }
    // A card points to a work task or to an annex, and the unused side is emptied. Eliminar_Ficha
    // relies on the 0, which makes it refresh the summary row alone.
    if (!f.esAnexo) {
        f.numPartidaAnexa.clear();
        f.descPartidaAnexa.clear();
    } else {
        f.refTrabajo = 0;
    }
    Calcular_Importes(f);
    const ClavesPeriodo claves = Claves_Periodo(f.fecha);
    // Names and values pair by position, 26 of each; a column added to one list has to go at the
    // same place in the other.
    static const char *const kCampos[] = {
        "FECHA",      "OBRERO",     "CATEGORIA",    "PROYECTO",   "REFTRABAJO", "ENTSALAM",  "ENTSALPM",
        "HORAS",      "FLAG_HN",    "PRECIO_H",     "IMPORTE_H",  "ENTSALHE",   "HORAS_EXTRAS", "FLAG_HE",
        "PRECIO_HE",  "IMPORTE_HE", "HORAS_DESP",   "FALTA",      "HORAS_FALTA", "SEMANA",   "MES",
        "QUINCENA",   "OBSERVACIONES", "EsAnexo",   "NumPartidaAnexa", "DescPartidaAnexa"};
    const QVariantList valores{f.fecha,         f.obrero,        f.categoria,       f.proyecto,   f.refTrabajo,
                               f.entSalAM,      f.entSalPM,      f.horas,           f.flagHN,     f.precioH,
                               f.importeH,      f.entSalHE,      f.horasExtras,     f.flagHE,     f.precioHE,
                               f.importeHE,     f.horasDesp,     f.falta,           f.horasFalta, claves.semana,
                               claves.mes,      claves.quincena, f.observaciones,   f.esAnexo,    f.numPartidaAnexa,
                               f.descPartidaAnexa};
    QStringList columnas, marcas, asignaciones;
    for (int i = 0; i < int(std::size(kCampos)); ++i) {
        columnas << QLatin1String(kCampos[i]);
        marcas << QStringLiteral(":v%1").arg(i);
        asignaciones << QStringLiteral("%1 = :v%2").arg(QLatin1String(kCampos[i])).arg(i);
    }
    db::SqlStatement s(nueva ? QStringLiteral("INSERT INTO BD_PRESENCIA (NUMFICHA, %1) VALUES (:n, %2)")
                                   .arg(columnas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")))
                             : QStringLiteral("UPDATE BD_PRESENCIA SET %1 WHERE NUMFICHA = :n")
                                   .arg(asignaciones.join(QStringLiteral(", "))));
    for (int i = 0; i < valores.size(); ++i)
        s.bind(QStringLiteral("v%1").arg(i), valores[i]);
    s.bind(QStringLiteral("n"), f.numFicha);
    // An update that touches no row means the card was deleted meanwhile; the exception leaves
    // before the commit.
    if (nueva)
        c.execute(s);
    else if (c.executeGuarded(s) == 0)
        throw db::DbError(db::ErrorKind::Other, QStringLiteral("The card is no longer stored."));
}

} // namespace

RechazoFicha Guardar_Ficha(db::Connection &c, FichaPresencia &ficha, std::optional<ReferenciaFicha> anterior)
{
    // Rounding comes before the checks, so 0.00001 hours count as 0 and are refused if nothing
    // else is entered. It alters the caller's card even when the store is refused.
    ficha.horas = cuatroDecimales(ficha.horas);
    ficha.horasExtras = cuatroDecimales(ficha.horasExtras);
    ficha.horasDesp = cuatroDecimales(ficha.horasDesp);
    ficha.horasFalta = cuatroDecimales(ficha.horasFalta);
    ficha.precioH = cuatroDecimales(ficha.precioH);
    ficha.precioHE = cuatroDecimales(ficha.precioHE);
    if (const RechazoFicha r = Comprobar_Ficha(ficha); r != RechazoFicha::Ninguno)
        return r;
    // Worked on a copy, so that a failed store leaves the card as typed.
    FichaPresencia f = ficha;
    // Taken once, before escribir fills numFicha; testing the number inside a retry would turn the
    // insert into an update.
    const bool nueva = f.numFicha == 0;
    db::Transaction t(c);
    // Has to precede the duplicate check: otherwise two stores could both find none and both
    // insert.
    c.serializeTransaction(kAreaFichas, kFichas);
    if (Existe_Duplicada(c, f)) {
        t.rollback();
        return RechazoFicha::Duplicada;
    }
    db::retryOnUniqueViolation(c, kIntentos, [&] { escribir(c, f, nueva); });
    Actualizar_Fechas_Reales(c, f.proyecto, f.esAnexo ? 0 : f.refTrabajo);
    // A card moved from task 12 to 15 leaves 12 with outdated dates, so the old place is refreshed
    // too. A card turned into an annex gets here as well, since its refTrabajo is now 0.
    if (anterior && (anterior->proyecto != f.proyecto || anterior->refTrabajo != f.refTrabajo))
        Actualizar_Fechas_Reales(c, anterior->proyecto, anterior->refTrabajo);
    t.commit();
    ficha = f;
    return RechazoFicha::Ninguno;
}

void Eliminar_Ficha(db::Connection &c, int numFicha)
{
    db::Transaction t(c);
    // Read before the delete, as the row is the source of the project and task to refresh. If
    // there is no such card, the dates are left alone.
    const std::optional<FichaPresencia> f = Leer_Ficha(c, numFicha);
    db::SqlStatement s(QStringLiteral("DELETE FROM BD_PRESENCIA WHERE NUMFICHA = :1"));
    c.executeGuarded(s.bind(QStringLiteral("1"), numFicha));
    if (f)
        Actualizar_Fechas_Reales(c, f->proyecto, f->refTrabajo);
    t.commit();
}

} // namespace kuvo::followup
