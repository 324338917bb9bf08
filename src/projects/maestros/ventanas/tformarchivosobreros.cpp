/*
 * Adapts the general master-file window to workers. Its tabs are fixed, unlike the customers' tabs
 * by type: the table lists their captions, and filtroPestana turns a tab index into a filter and a
 * window title. Two of its bands are defined here because the workers' columns differ, and the
 * search and listings open the workers' own dialogs.
 */
#include "projects/maestros/ventanas/tformarchivosobreros.h"

#include "projects/maestros/ventanas/tformarchivosobrerosbuscar.h"
#include "projects/maestros/fichas/tformarchivosobrerosficha.h"
#include "projects/maestros/listados/tformarchivosobreroslistados.h"

namespace kuvo::projects {
namespace {

// Each column gives its field, caption and width. The captions are marked under the context of
// TFormArchivos, not of this class, so a translation must be entered there.
const TFormArchivos::Banda &bandaObrero()
{
    static const TFormArchivos::Banda banda{
        QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivos", "Datos principales de contacto"),
        {{"NCONTABLE", QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivos", "Nº Cuenta"), 70},
         {"NIF", QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivos", "NIF"), 80},
         {"NOM", QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivos", "Nombre"), 230},
         {"TEL1", QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivos", "Teléfono"), 90},
         {"CATEGORIA", QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivos", "Categoría"), 90}}};
    return banda;
}

// The mail column is EMAIL, the same name that clase() gives for this window, whereas the
// customers' window uses MAIL.
const TFormArchivos::Banda &otrosObrero()
{
    static const TFormArchivos::Banda banda{
        QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivos", "Otros datos de contacto"),
        {{"TEL2", QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivos", "Teléfono 2"), 90},
         {"EMAIL", QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivos", "E-mail"), 180},
         {"FAX", QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivos", "Fax"), 90}}};
    return banda;
}

const TFormArchivos::Clase &clase()
{
    // The order of the six tab captions is a contract with filtroPestana, which knows the tabs
    // only by index. The two null texts stand where the customers' window puts its title texts;
    // here filtroPestana writes the titles.
    static const TFormArchivos::Clase c{
        TipoMaestro::Obrero,
        "FormArchivosObreros",
        QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosObreros", "Archivo de Obreros. Todos los Obreros. "),
        true,
        "EMAIL",
        "ListaObreros",
        QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosObreros",
                          "Debe seleccionar una ficha de obrero para consultar."),
        QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosObreros",
                          "Debe seleccionar una ficha de obrero para modificar."),
        QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosObreros",
                          "Debe seleccionar una ficha de obrero para eliminar."),
        QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosObreros",
                          "No hay ninguna dirección de correo en la lista de obreros seleccionados. "),
        {bandaObrero(), TFormArchivos::Banda_Localizacion(false), otrosObrero()},
        {QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosObreros", "Todos los obreros"),
         QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosObreros", "Operarios"),
         QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosObreros", "Ayudantes"),
         QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosObreros", "Peones"),
         QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosObreros", "Otros"),
         QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosObreros", "Inactivos")},
        nullptr,
        nullptr,
        false,
        false,
        true,
        &TFormArchivosObrerosFicha::Ver_Obrero,
        &TFormArchivosObrerosFicha::Editar_Obrero,
        &TFormArchivosObrerosFicha::Nuevo_Obrero,
    };
    return c;
}

} // namespace

TFormArchivosObreros::TFormArchivosObreros(QWidget *parent) : TFormArchivos(clase(), parent) {}

// Tab 3 gives class "PEON", activo true and the title for "Peones". Tab 5 gives activo false. Tabs
// 0 and 5 leave filtro.clase as the caller passed it, so a caller wanting no class must pass it
// empty.
void TFormArchivosObreros::filtroPestana(int indice, FiltroMaestro &filtro, QString &titulo) const
{
    // Indexed by tab; the null holds the place of tab 0, and tab 5 has no entry at all. The range
    // test below keeps both from being read.
    static const char *const categorias[] = {nullptr, "OPERARIO", "AYUDANTE", "PEON", "OTROS"};
    static const char *const titulos[] = {
        QT_TR_NOOP("Archivo de Obreros. Todos los obreros "), QT_TR_NOOP("Archivo de Obreros. Sólo Operarios "),
        QT_TR_NOOP("Archivo de Obreros. Sólo Ayudantes "),    QT_TR_NOOP("Archivo de Obreros. Sólo Peones "),
        QT_TR_NOOP("Archivo de Obreros. Sólo Otros "),        QT_TR_NOOP("Archivo de Obreros. Sólo Inactivos")};
    // Keeps the index inside titulos: -1 becomes 0 and 9 becomes 5. A new tab needs this limit,
    // both arrays and the captions in clase() changed together.
    const int i = qBound(0, indice, 5);
    filtro.activo = i != 5;
    if (i >= 1 && i <= 4)
        filtro.clase = QString::fromLatin1(categorias[i]);
    titulo = tr(titulos[i]);
}

// This dialog fills the tab index itself, so no key has to be converted as in the customers'
// window.
bool TFormArchivosObreros::buscar(FiltroMaestro &filtro, QString &descripcion, int &pestana)
{
    TFormArchivosObrerosBuscar dialogo(this);
    // The search lists inactive workers as well.
    return dialogo.Buscar_Obreros(filtro, descripcion, pestana);
}

void TFormArchivosObreros::listados()
{
    // The local object lives until Mostrar returns, and it takes the statement, title and record
    // number as they are when the listing is requested.
    TFormArchivosObrerosListados listados(Sentencia_Lista(), windowTitle(), NReg_Actual(), this);
    listados.Mostrar();
}

} // namespace kuvo::projects
