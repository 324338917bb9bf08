/*
 * Keeps a PROYECT row consistent while it is edited, and saves it. Conectar hangs the rules on the
 * dataset's events; from then on a changed field is looked up by name in a fixed table, and the
 * overhead percentage, the variable cost total or the hour cost is worked out again.
 * CopiarConvenio and CopiarCliente fill groups of columns from another row. Guardar checks the
 * mandatory fields, takes a key for a new row and posts. State lives in the dataset passed in and
 * in the handler attached to it.
 */
#include "projects/ficha/reglasproyecto.h"

#include "core/datos/horacoste.h"
#include "core/lib/mensajes.h"
#include "core/datos/tdbkuvo.h"
#include "platform/db/dberror.h"
#include "platform/db/money.h"
#include "platform/db/querydataset.h"
#include "platform/db/schema.h"
#include "platform/db/sqldataset.h"
#include "platform/db/transaction.h"

#include <QHash>
#include <QStringList>

namespace kuvo::projects {
namespace {

const char *const kCategorias[] = {"OP", "AY", "PE"};

// What an entry into a field sets off.
enum class Regla { Empleados, GastoVariable, HoraCoste };

const QHash<QString, Regla> &reglas()
{
    // Built on the first call and shared afterwards. Keys must be upper case, because aplicar
    // upper-cases the name before it looks.
    static const QHash<QString, Regla> r = [] {
        QHash<QString, Regla> h;
        h.insert(QStringLiteral("N_EMPLE"), Regla::Empleados);
        // Two digits, padded with a zero: n = 3 gives GV_03. totalGastosVariables builds the same
        // names, so both loops must cover the same range.
        for (int n = 1; n <= 30; ++n)
            h.insert(QStringLiteral("GV_%1").arg(n, 2, 10, QLatin1Char('0')), Regla::GastoVariable);
        h.insert(QStringLiteral("PC_GUSER"), Regla::HoraCoste);
        for (const char *raiz : {"DIETAS_", "MDIETA_", "PREKMS_", "PANTIG_"})
            for (const char *c : kCategorias)
                h.insert(QLatin1String(raiz) + QLatin1String(c), Regla::HoraCoste);
        return h;
    }();
    return r;
}

Money totalGastosVariables(const db::Dataset &p)
{
    Money total;
    for (int n = 1; n <= 30; ++n)
        total += p.field(QStringLiteral("GV_%1").arg(n, 2, 10, QLatin1Char('0'))).asMoney();
    return total;
}

void aplicar(db::Dataset &p, const db::Field &f)
{
    const auto it = reglas().constFind(f.name().toUpper());
    if (it == reglas().constEnd())
        return;
    switch (*it) {
    case Regla::Empleados:
        // An emptied worker count becomes 1, which falls in the first band and sets PC_GDGI to 7.
        // A count outside the bands leaves PC_GDGI as it was.
        if (f.isNull())
            f.setValue(1);
        if (const auto pc = ReglasProyecto::PorcentajeGastosGenerales(f.asInt()))
            p.field("PC_GDGI").setValue(*pc);
        break;
    case Regla::GastoVariable:
        if (f.isNull())
            f.setValue(Money());
        // Summed afresh from the thirty fields rather than adjusted by the difference, so the
        // former value of the changed field is not needed.
        p.field("GV_TOTAL").setValue(totalGastosVariables(p));
        break;
    case Regla::HoraCoste:
        if (f.isNull())
            f.setValue(f.type() == db::FieldType::Money ? QVariant::fromValue(Money()) : QVariant(0));
        core::Calcular_Precio_HoraCoste(p, 1);
        break;
    }
}

// A text copied into a shorter column keeps what fits, as the column would.
void copiar(db::Dataset &destino, const char *campo, const db::Field &origen)
{
    const db::Field d = destino.field(QLatin1String(campo));
    QVariant v = origen.value();
    // Only text bound for a column with a declared size is cut: 40 characters into a size of 30
    // keep the first 30. Null passes through as null.
    if (!v.isNull() && v.typeId() == QMetaType::QString && d.def().size > 0)
        v = v.toString().left(d.def().size);
    d.setValue(v);
}

} // namespace

std::optional<int> ReglasProyecto::PorcentajeGastosGenerales(int empleados)
{
    struct Banda {
        int hasta;
        int porcentaje;
    };
    // Upper limits are inclusive and the first match wins, so the bands must stay in rising order:
    // 10 workers give 7, 11 give 9, 500 give 14, 501 give 12. Below 1 and above 1000 there is no
    // percentage.
    static constexpr Banda bandas[] = {{10, 7}, {50, 9}, {100, 10}, {250, 12}, {500, 14}, {750, 12}, {1000, 10}};
    if (empleados < 1)
        return std::nullopt;
    for (const Banda &b : bandas)
        if (empleados <= b.hasta)
            return b.porcentaje;
    return std::nullopt;
}

void ReglasProyecto::Conectar(db::Dataset &p, core::TDBKUVO &dm)
{
    if (!p.onNewRecord)
        p.onNewRecord = [&dm](db::Dataset &d) { dm.perfilTbNewRecord(d); };
    if (!p.onCalcFields) {
        if (p.isActive())
            throw db::DbError(db::ErrorKind::Other,
                              QStringLiteral("The project rules are attached before the dataset opens."));
        p.addCalculatedField(QStringLiteral("HoresConvDia"), db::FieldType::Float);
        p.onCalcFields = [](db::Dataset &d) { core::TDBKUVO::perfilTbCalcFields(d); };
    }
    // The rules set fields themselves: those changes set nothing off again.
    p.onFieldChange = [antes = std::move(p.onFieldChange), ocupado = false](db::Dataset &d, db::Field f) mutable {
        // The earlier handler stands before the guard, so it also hears the changes the rules make
        // themselves; those stop at the test below.
        if (antes)
            antes(d, f);
        if (ocupado)
            return;
        // Without the flag, turning a null GV_01 into zero inside aplicar would enter aplicar
        // again for the same field.
        ocupado = true;
        // Clears the flag on every way out, an exception from aplicar included; left set, it would
        // silence the rules for all later changes.
        struct Libre {
            bool &b;
            ~Libre() { b = false; }
        } libre{ocupado};
        aplicar(d, f);
    };
}

bool ReglasProyecto::Introducir(db::Dataset &p, const QString &campo, const QVariant &valor)
{
    if (!p.isEditing())
        return false;
    return p.field(campo).setValue(valor);
}

void ReglasProyecto::CopiarConvenio(db::Dataset &p, const db::Dataset &zona)
{
    copiar(p, "ZONA_PAIS", zona.field("PAIS"));
    copiar(p, "ZONA_PROV", zona.field("PROVINCIA"));
    copiar(p, "ZCONVENIO", zona.field("CONVENIO"));
    // Agreement column X goes to Z + X without its leading P.
    static const char *const raices[] = {"NIV_",    "HPR_",    "PBASE_",   "PCONV_",   "PASIS_",   "PEXTR_",
                                         "PRESP_",  "PJNAV_",  "PVACA_",   "PINDEM_",  "PTRANS_",  "PHERRA_",
                                         "PROPAT_", "PSGSOC_", "PACCID_",  "PDESEM_",  "PFOGAS_",  "PFPROF_",
                                         "PIMPRE_", "PTOTAL1_", "PTOTAL2_", "PTOTAL3_", "GRNTOT_"};
    for (const char *raiz : raices) {
        const QString x = QLatin1String(raiz);
        // PBASE_ becomes ZBASE_ and NIV_ becomes ZNIV_; with the category added, PBASE_OP is
        // copied to ZBASE_OP.
        const QString z = u'Z' + (x.startsWith(u'P') ? x.mid(1) : x);
        for (const char *c : kCategorias) {
            const QString cat = QLatin1String(c);
            copiar(p, (z + cat).toLatin1().constData(), zona.field(x + cat));
        }
    }
    // No Z column is in the rule table, so the copies above do not set off the cost rule; one call
    // after the last copy does its work.
    core::Calcular_Precio_HoraCoste(p, 1);
}

bool ReglasProyecto::CopiarCliente(db::Dataset &p, db::Connection &connection, int nreg)
{
    if (p.state() == db::Dataset::State::Edit) {
        db::SqlStatement facturadas("SELECT COUNT(*) FROM CERTMASTER WHERE IDPROYECT = :p AND DocumentId <> 0");
        facturadas.bind(QStringLiteral("p"), p.field("idProyect").value());
        if (connection.scalar(facturadas).toInt() > 0) {
            core::MostrarMensajeAviso(
                tr("Este proyecto tiene certificaciones asociadas. No puede modificar el cliente del mismo. "));
            return false;
        }
    }
    db::QueryDataset cliente(connection,
                             db::SqlStatement("SELECT NOM, DIR, POB, PRV, CP, NIF, TEL1, TEL2, FAX, BANCO, CUENTA, MAIL,"
                                              " NCONTABLE FROM BD_CLIEN WHERE NREG = :n"));
    cliente.setParam(QStringLiteral("n"), nreg);
    cliente.open();
    // An unknown NREG leaves here before the first copy: the row keeps its customer columns and no
    // message is shown.
    if (cliente.isEmpty())
        return false;
    static const std::pair<const char *, const char *> columnas[] = {
        {"PROPIEDAD", "NOM"},   {"PROP_DIR", "DIR"},     {"PROP_POB", "POB"},       {"PROP_PRV", "PRV"},
        {"PROP_CP", "CP"},      {"PROP_NIF", "NIF"},     {"PROP_TELEF", "TEL1"},    {"PROP_MOVIL", "TEL2"},
        {"PROP_FAX", "FAX"},    {"PROP_BANCO", "BANCO"}, {"PROP_CUENTA", "CUENTA"}, {"Mail", "MAIL"},
        {"PROP_NCONTABLE", "NCONTABLE"}};
    for (const auto &[destino, origen] : columnas)
        copiar(p, destino, cliente.field(QLatin1String(origen)));
    return true;
}

ReglasProyecto::Resultado ReglasProyecto::Guardar(db::SqlDataset &p, core::TDBKUVO &dm,
                                                  const std::function<void()> &alGuardar,
                                                  std::function<int()> siguienteClave)
{
    const auto vacio = [&p](const char *campo) { return p.field(QLatin1String(campo)).asString().trimmed().isEmpty(); };
    const auto falla = [](Fallo fallo, const char *campo, const QString &texto) {
        core::MostrarMensajeError(texto);
        return Resultado{fallo, QLatin1String(campo)};
    };
    if (vacio("CODPROY"))
        return falla(Fallo::Codigo, "CODPROY", tr("Debe introducir el CÓDIGO del proyecto"));
    if (vacio("DESCRIP"))
        return falla(Fallo::Descripcion, "DESCRIP", tr("Debe introducir la DESCRIPCIÓN del proyecto"));
    if (p.field("M2_CONSTR").asDouble() < 0)
        return falla(Fallo::M2Construidos, "M2_CONSTR", tr("Los M2 CONSTRUIDOS no pueden ser inferiores a cero"));
    if (vacio("MONEDA"))
        return falla(Fallo::Moneda, "MONEDA", tr("Debe introducir la MONEDA del proyecto"));
    if (p.field("TipusPresupto").isNull())
        return falla(Fallo::TipoPresupuesto, "TipusPresupto", tr("Debe seleccionar el Tipo de Presupuesto"));
    // CopiarCliente fills PROP_NCONTABLE from the customer's NCONTABLE, so a customer with a blank
    // one fails this check too. The field named for the focus is PC_BFO, not the one tested.
    if (vacio("PROP_NCONTABLE"))
        return falla(Fallo::Propiedad, "PC_BFO", tr("Debe indicar la propiedad cliente asociada al proyecto"));

    // Read before the post, which ends the insert state; the retries below must go on treating the
    // row as new.
    const bool nuevo = p.state() == db::Dataset::State::Insert;
    if (!siguienteClave)
        siguienteClave = [&dm] {
            return dm.Siguiente_Valor_Donde(QStringLiteral("PROYECT"), QStringLiteral("idProyect"), db::SqlStatement());
        };
    bool escrito = false;
    try {
        // MAX + 1 may be taken by another user between the question and the post.
        escrito = db::retryOnUniqueViolation(p.connection(), IntentosGuardar, [&] {
            // Asked inside the retried step so that each attempt gets a fresh number; an edited
            // row keeps its key.
            if (nuevo)
                p.field("idProyect").setValue(siguienteClave());
            return p.post();
        });
    } catch (const db::DbError &e) {
        if (e.kind() != db::ErrorKind::UniqueViolation)
            throw;
        return falla(Fallo::Clave, "CODPROY",
                     tr("No se ha podido guardar el proyecto: otros usuarios han ocupado cada nueva clave. "
                        "Vuelva a intentarlo."));
    }
    // A post that returns false without an exception ends as Anulado: no message here, no field to
    // focus, and alGuardar does not run.
    if (!escrito)
        return Resultado{Fallo::Anulado, QString()};
    if (alGuardar)
        alGuardar();
    return Resultado{};
}

int ReglasProyecto::Caracteres(const char *campo)
{
    return db::SchemaRegistry::instance().textSize(QStringLiteral("PROYECT"), QLatin1String(campo));
}

QColor ReglasProyecto::ColorEstado(int estado)
{
    switch (estado) {
    case 1: return QColor(0x00, 0x80, 0x00);
    case 2: return QColor(0x00, 0x00, 0xFF);
    case 3: return QColor(0xFF, 0x00, 0x00);
    default: return QColor(Qt::black);
    }
}

} // namespace kuvo::projects
