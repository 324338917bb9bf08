/*
 * Prints one customer's card from the shared contact block and fills in its delivery line, a text
 * composed from several columns just before the block prints.
 */
#include "projects/maestros/listados/tformlistarchivosclientesficha.h"

#include "platform/db/querydataset.h"

namespace kuvo::projects {

TFormListArchivosClientesFicha::TFormListArchivosClientesFicha()
    : TFormListArchivos(TipoMaestro::Cliente, true, "TFormListArchivosClientesFicha", QT_TR_NOOP("Ficha de Cliente"))
{
    anadirCeldasContacto(true);
    // Filling waits until printing because the query is still closed in the constructor.
    informe().detail().beforePrint = [this](report::Band &, bool &) {
        if (report::Element *entrega = elementoLibre(0))
            entrega->text = Linea_Entrega(qrListado());
    };
}

QString TFormListArchivosClientesFicha::Linea_Entrega(const db::Dataset &c)
{
    if (!c.isActive() || c.isEmpty())
        return {};
    auto v = [&c](const char *campo) { return c.field(campo).asString(); };
    // Separators and captions are fixed, so they print even where the columns are empty.
    return v("DIR_ENT") + QStringLiteral("  ") + v("CP_ENT") + QStringLiteral("  ") + v("POB_ENT")
           + QStringLiteral("  ") + v("PRV_ENT") + QStringLiteral("  Tel: ") + v("TEL_ENT") + QStringLiteral("  / ")
           + v("TEL2_ENT") + QStringLiteral("  Fax: ") + v("FAX_ENT") + QStringLiteral("  Email: ") + v("MAIL_ENT");
}

} // namespace kuvo::projects
