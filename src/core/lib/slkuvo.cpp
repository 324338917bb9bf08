#include "core/lib/slkuvo.h"

#include <QCoreApplication>

#include <cstring>

namespace kuvo::core {
namespace {

struct Texto
{
    const char *source;
    const char *id;
};

// Castellano is the source; the id is the disambiguation, so one text may be translated
// differently under two ids.
constexpr Texto textos[] = {
    QT_TRANSLATE_NOOP3("TDBKUVO", "No se ha podido localizar el registro. ", "IDS_0"),
    QT_TRANSLATE_NOOP3("TDBKUVO", "KUVO Construcción", "IDS_2"),
    QT_TRANSLATE_NOOP3("TDBKUVO", "Introduzca el nº copias que desea imprimir.", "IDS_17"),
    QT_TRANSLATE_NOOP3("TDBKUVO", "Número de Copias:", "IDS_18"),
    QT_TRANSLATE_NOOP3("TDBKUVO", "Seleccione la opción que desea eliminar.", "IDS_22"),
    QT_TRANSLATE_NOOP3("TDBKUVO", "En este momento no es posible realizar la operación seleccionada.", "IDS_91"),
    QT_TRANSLATE_NOOP3("TDBKUVO", "No se ha podido guardar el movimiento. Inténtelo de nuevo. ", "IDS_92"),
    QT_TRANSLATE_NOOP3("TDBKUVO", "El proyecto seleccionado esta en uso. Seleccione un proyecto distinto al actual.",
                       "IDS_93"),
    QT_TRANSLATE_NOOP3("TDBKUVO", "Se ha perdido la conexión con el servidor.", "IDS_94"),
    QT_TRANSLATE_NOOP3("TDBKUVO", "La aplicación se cerrará para evitar la posible corrupción de datos.", "IDS_95"),
    QT_TRANSLATE_NOOP3("TDBKUVO", "No puede establecerse una conexión con el servidor.", "IDS_96"),
    QT_TRANSLATE_NOOP3("TDBKUVO", "Compruebe las conexiones de red de ambos equipos.", "IDS_97"),
    QT_TRANSLATE_NOOP3("TDBKUVO", "Partida Certificada!!!", "IDS_98"),
    QT_TRANSLATE_NOOP3("TDBKUVO", "Este registro está siendo modificado por otro usuario.", "IDS_99"),
    QT_TRANSLATE_NOOP3("TDBKUVO", "Medición con valor cero", "IDS_101"),
    QT_TRANSLATE_NOOP3("TDBKUVO", "Precio unitario con valor cero", "IDS_102"),
    QT_TRANSLATE_NOOP3("TDBKUVO", "Mano de obra con valor cero", "IDS_103"),
    QT_TRANSLATE_NOOP3("TDBKUVO", "¿Está seguro de querer borrar toda la certificación actual?", "IDS_104"),
    QT_TRANSLATE_NOOP3("TDBKUVO", "Días", "IDS_106"),
    QT_TRANSLATE_NOOP3("TDBKUVO", "Sema.", "IDS_107"),
    QT_TRANSLATE_NOOP3("TDBKUVO", "Meses", "IDS_108"),
    QT_TRANSLATE_NOOP3("TDBKUVO", "Horas", "IDS_109"),
    QT_TRANSLATE_NOOP3("TDBKUVO", "Datos de la Empresa", "IDS_307"),
    QT_TRANSLATE_NOOP3("TDBKUVO", "Introduzca los datos del usuario.", "IDS_308"),
    QT_TRANSLATE_NOOP3("TDBKUVO", "N.I.F.", "IDS_309"),
    QT_TRANSLATE_NOOP3("TDBKUVO", "Usuario", "IDS_310"),
    QT_TRANSLATE_NOOP3("TDBKUVO", "Empresa", "IDS_311"),
    QT_TRANSLATE_NOOP3("TDBKUVO", "Dirección", "IDS_312"),
    QT_TRANSLATE_NOOP3("TDBKUVO", "Población", "IDS_313"),
    QT_TRANSLATE_NOOP3("TDBKUVO", "Provincia", "IDS_314"),
    QT_TRANSLATE_NOOP3("TDBKUVO", "Seleccionar", "IDS_323"),
    QT_TRANSLATE_NOOP3("TDBKUVO", "Seleccione la opción que desea realizar.", "IDS_324"),
    QT_TRANSLATE_NOOP3("TDBKUVO", "Seleccione el listado que desea exportar.", "IDS_328"),
    QT_TRANSLATE_NOOP3("TDBKUVO", "Seleccione el listado que desea imprimir.", "IDS_329"),
    QT_TRANSLATE_NOOP3("TDBKUVO", "Opciones:", "IDS_330"),
    QT_TRANSLATE_NOOP3("TDBKUVO", "Opción:", "IDS_331"),
    QT_TRANSLATE_NOOP3("TDBKUVO", "El fichero ", "IDS_404"),
    QT_TRANSLATE_NOOP3("TDBKUVO", " a exportar ya existe.", "IDS_405"),
    QT_TRANSLATE_NOOP3("TDBKUVO", "¿Quiere reemplazarlo?", "IDS_406"),
    QT_TRANSLATE_NOOP3("TDBKUVO", "Presupuestado", "IDS_1122"),
    QT_TRANSLATE_NOOP3("TDBKUVO", "Aceptado", "IDS_1123"),
    QT_TRANSLATE_NOOP3("TDBKUVO", "En Ejecución", "IDS_1124"),
    QT_TRANSLATE_NOOP3("TDBKUVO", "Finalizado", "IDS_1125"),
};

const Texto *buscar(const char *id)
{
    if (!id)
        return nullptr;
    for (const Texto &t : textos) {
        if (std::strcmp(t.id, id) == 0)
            return &t;
    }
    return nullptr;
}

} // namespace

QString slKuvo(const char *id)
{
    const Texto *t = buscar(id);
    return t ? QCoreApplication::translate("TDBKUVO", t->source, t->id) : QString();
}

} // namespace kuvo::core
