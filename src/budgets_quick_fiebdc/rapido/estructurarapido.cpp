// The quick budget window's structure: chapters, work units and lines appended at the end or
// inserted at the focused row, and rows deleted, the places after them renumbered without a gap.
// The steps are those the FIEBDC editor shares; this editor gives its texts and line rules.
#include "budgets_quick_fiebdc/rapido/tpresuprapidform.h"

#include "budgets/partidas/tpartidesdm.h"
#include "budgets_quick_fiebdc/rapido/tpresuprapiddm.h"
#include "core/datos/tdbkuvo.h"
#include "platform/db/dataset.h"
#include "platform/db/tabledataset.h"

namespace kuvo::budgets_quick_fiebdc {

EstructuraLineas::Textos TPresupRapidForm::Textos_Estructura()
{
    EstructuraLineas::Textos t = EstructuraLineas::Textos_Comunes();
    t.capitulo = tr("Nuevo Capitulo...");
    t.capituloAnexo = tr("Nuevo Capitulo Anexo...");
    return t;
}

EstructuraLineas::Rellenar TPresupRapidForm::Rellenar_Arbol(const OperacionArbol *arbol)
{
    if (!arbol)
        return {};
    const OperacionArbol o = *arbol;
    return [o](db::Dataset &linea) {
        linea.field("UNIDAD").setValue(o.unidad);
        linea.field("OPMEMO").setValue(o.descripcion);
        linea.field("T_PRECIO_UD").setValue(o.precio);
        linea.field("CoefMatEstimat").setValue(o.coefMat);
        linea.field("CoefMOEstimat").setValue(o.coefMO);
        linea.field("CoefGastosGenEstimat").setValue(o.coefGastosGen);
    };
}

bool TPresupRapidForm::Tres_Niveles() const
{
    return m_estructura->Tres_Niveles();
}

// ------------------------------------------------------------------------- the handlers

void TPresupRapidForm::AppendOperacioActExecute()
{
    Anadir_Operacion(nullptr);
}

void TPresupRapidForm::AppendCapitolActExecute()
{
    Anadir_Capitulo(false);
}

void TPresupRapidForm::AppendCapitulAnexoActExecute()
{
    Anadir_Capitulo(true);
}

void TPresupRapidForm::AppendUObraActExecute()
{
    EstructuraLineas &e = *m_estructura;
    if (Tres_Niveles() && e.Cambio_Estructura([&e] { e.anadirUObra(e.Fila_Enfocada()); }))
        Editar_Unidad();
}

void TPresupRapidForm::InsertOperacioActExecute()
{
    EstructuraLineas &e = *m_estructura;
    const bool hecho = e.Cambio_Estructura([this, &e] {
        const FilaEstructura r = e.Fila_Enfocada();
        const bool anexo = e.Anexo_Insercion(r);
        e.Guardas_Estructura(tr("No puede insertar una operación no anexa en un proyecto con partidas certificadas."),
                             !anexo,
                             tr("No puede insertar una operación no anexa en un proyecto con fichas de presencia "
                                "asignadas."),
                             !anexo);
        e.insertarOperacion({}, anexo, r);
    });
    if (hecho)
        Editar_Unidad();
}

void TPresupRapidForm::InsertCapitolActExecute()
{
    EstructuraLineas &e = *m_estructura;
    if (e.Cambio_Estructura([&e] { e.insertarCapitulo(e.Fila_Enfocada()); }))
        Editar_Unidad();
}

void TPresupRapidForm::InsertUObraActExecute()
{
    EstructuraLineas &e = *m_estructura;
    if (Tres_Niveles() && e.Cambio_Estructura([&e] { e.insertarUObra(e.Fila_Enfocada()); }))
        Editar_Unidad();
}

void TPresupRapidForm::BorrarActExecute()
{
    db::TableDataset &t = Lineas();
    if (!grabar() || !t.isActive() || t.isEmpty())
        return;
    // Certified lines stay as they were certified.
    if (t.field("EstaCertificat").asBool())
        return;
    EstructuraLineas &e = *m_estructura;
    e.Cambio_Estructura([&e] { e.borrar(e.Fila_Enfocada()); });
}

// The new line is ready for its unit, or for its quantity when the tree gave the rest.
bool TPresupRapidForm::Anadir_Operacion(const OperacionArbol *arbol)
{
    EstructuraLineas &e = *m_estructura;
    const EstructuraLineas::Rellenar item = Rellenar_Arbol(arbol);
    if (!e.Cambio_Estructura([&e, &item] { e.anadirOperacion(item, e.Fila_Enfocada()); }))
        return false;
    arbol ? Editar_Medicion() : Editar_Unidad();
    return true;
}

bool TPresupRapidForm::Anadir_Capitulo(bool anexo)
{
    EstructuraLineas &e = *m_estructura;
    if (!e.Cambio_Estructura([&e, anexo] { e.anadirCapitulo(anexo); }))
        return false;
    Editar_Unidad();
    return true;
}

bool TPresupRapidForm::Insertar_Operacion(const OperacionArbol *arbol, bool anexo)
{
    EstructuraLineas &e = *m_estructura;
    const EstructuraLineas::Rellenar item = Rellenar_Arbol(arbol);
    if (!e.Cambio_Estructura([&e, &item, anexo] { e.insertarOperacion(item, anexo, e.Fila_Enfocada()); }))
        return false;
    arbol ? Editar_Medicion() : Editar_Unidad();
    return true;
}

// ------------------------------------------------------------------------- the shared steps

void TPresupRapidForm::Rellenar_Capitulo(db::Dataset &linea, int a, bool anexo)
{
    m_estructura->Rellenar_Capitulo(linea, a, anexo);
}

void TPresupRapidForm::Rellenar_UObra(db::Dataset &linea, int a, int b, bool anexo)
{
    m_estructura->Rellenar_UObra(linea, a, b, anexo);
}

void TPresupRapidForm::Rellenar_Operacion(db::Dataset &linea, int a, int b, int c, const OperacionArbol *arbol, bool anexo)
{
    m_estructura->Rellenar_Operacion(linea, a, b, c, Rellenar_Arbol(arbol), anexo);
}

QString TPresupRapidForm::Codigo_Usuario_Capitulo(int a)
{
    return m_estructura->Codigo_Usuario_Capitulo(a);
}

QString TPresupRapidForm::Codigo_Usuario_UObra(int a, int b)
{
    return m_estructura->Codigo_Usuario_UObra(a, b);
}

TPresupRapidForm::FilaEstructura TPresupRapidForm::Fila_Enfocada()
{
    return m_estructura->Fila_Enfocada();
}

TPresupRapidForm::FilaEstructura TPresupRapidForm::Leer_Posicion_Anterior(const FilaEstructura &r)
{
    return m_estructura->Leer_Posicion_Anterior(r);
}

bool TPresupRapidForm::Anexo_Insercion(const FilaEstructura &r)
{
    return m_estructura->Anexo_Insercion(r);
}

} // namespace kuvo::budgets_quick_fiebdc
