#include "projects/maestros/ventanas/tformarchivosproveedoresbuscar.h"

namespace kuvo::projects {
namespace {

const TFormArchivosBuscar::Clase &clase()
{
    static const TFormArchivosBuscar::Clase c{
        "FormArchivosProveedoresBuscar",
        QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosProveedoresBuscar", "Selección de Proveedores"),
        QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosProveedoresBuscar", "Tipo:"),
        QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosProveedoresBuscar", "< Todos los proveedores >"),
        {},
        {QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosProveedoresBuscar", "Nombre"),
         QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosProveedoresBuscar", "Población"),
         QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosProveedoresBuscar", "NIF")},
        QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosProveedoresBuscar", "Archivo de Proveedores. "),
        {QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosProveedoresBuscar", "Todos los proveedores. ")},
        {QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosProveedoresBuscar", "Proveedores que contienen "),
         QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosProveedoresBuscar", "Proveedores que contienen "),
         QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosProveedoresBuscar", "Proveedores que contienen ")},
        "\"",
        {QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosProveedoresBuscar", " en el nombre. "),
         QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosProveedoresBuscar", " en la población. "),
         QT_TRANSLATE_NOOP("kuvo::projects::TFormArchivosProveedoresBuscar", " en el NIF. ")},
    };
    return c;
}

} // namespace

TFormArchivosProveedoresBuscar::TFormArchivosProveedoresBuscar(QWidget *parent) : TFormArchivosBuscar(clase(), parent)
{}

bool TFormArchivosProveedoresBuscar::Buscar_Proveedores(FiltroMaestro &filtro, QString &descripcion, QString &pestana)
{
    const bool aceptado = ejecutar(filtro, descripcion);
    pestana = aceptado ? QStringLiteral("ts") + claveElegida() : QString();
    return aceptado;
}

void TFormArchivosProveedoresBuscar::llenarTipos()
{
    db::SqlStatement s("SELECT idDetall, Valor1 FROM PARAMDETALL WHERE idGrup = :1 and idFamilia = :2 ORDER BY Valor1");
    s.bind(QStringLiteral("1"), 2).bind(QStringLiteral("2"), 1);
    anadirTipos(s);
}

} // namespace kuvo::projects
