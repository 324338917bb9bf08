/*
 * Builds the options menu of the materials window and carries out its entries on the tree, the
 * grids and the database. Configurar_Menu is the centre: from the source, the selected node and
 * the rows shown it decides which entries are visible and whether the menu is attached at all. The
 * handlers test their own conditions again and leave the menu recalculated for the new state.
 * Families are the direct children of the user source's root, and their names are edited in the
 * tree itself, with TreeView1Edited storing the result. Changes to materials go through releer,
 * which reads the node again and can return to a given row.
 */
#include "pricedb/familias/menumateriales.h"

#include "core/datos/tdbkuvo.h"
#include "core/lib/mensajes.h"
#include "platform/db/dataset.h"
#include "platform/db/querydataset.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/application.h"
#include "platform/ui/datagrid.h"
#include "pricedb/arbolmateriales/cargamateriales.h"
#include "pricedb/arbolmateriales/tfrm_arbolgeneralmateriales.h"
#include "pricedb/familias/familiasmateriales.h"
#include "pricedb/familias/tformseleccionfamilia.h"
#include "pricedb/fichamaterial/tformmaterialesficha.h"
#include "pricedb/listados/tformlistadosprecios.h"
#include "pricedb/materiales/tablasmateriales.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <stdexcept>

namespace kuvo::pricedb {
namespace {

// The order matters: only a dataset that exists and is open is asked whether it is empty.
bool conFilas(const db::Dataset *d)
{
    return d && d->isActive() && !d->isEmpty();
}

// A FIEBDC chapter's caption without its code.
QString sinCodigo(const QString &texto)
{
    // Only the first separator counts: "C001 - Muros - 20 cm" gives "Muros - 20 cm", and a caption
    // without one comes back whole.
    const int i = texto.indexOf(QStringLiteral(" - "));
    return i < 0 ? texto : texto.mid(i + 3);
}

} // namespace

// The window is both the parent and the object worked on, so its tree, grids, buttons and datasets
// must exist before this runs.
MenuMateriales::MenuMateriales(TFrm_ArbolGeneralMateriales &arbol) : QObject(&arbol), m_arbol(arbol)
{
    setObjectName(QStringLiteral("MenuMateriales"));
    PopupMenuMaterial = new QMenu(&arbol);
    PopupMenuMaterial->setObjectName(QStringLiteral("PopupMenuMaterial"));
    // Makes an entry whose handler runs inside a try, because an exception must not pass through
    // Qt's signal delivery. The text is left empty here; retraducir gives it.
    auto accion = [this](const char *nombre, void (MenuMateriales::*manejador)()) {
        QAction *a = PopupMenuMaterial->addAction(QString());
        a->setObjectName(QString::fromLatin1(nombre));
        connect(a, &QAction::triggered, this, [this, manejador] {
            try {
                (this->*manejador)();
            } catch (...) {
                ui::Application::handleException(&m_arbol, std::current_exception());
                // The exception may have cut the handler short before its own call to this.
                Configurar_Menu();
            }
        });
        return a;
    };
    // Goes straight to the window's slot, since accion takes only methods of this class.
    ContraerTodo1 = PopupMenuMaterial->addAction(QString());
    ContraerTodo1->setObjectName(QStringLiteral("ContraerTodo1"));
    connect(ContraerTodo1, &QAction::triggered, &arbol, &TFrm_ArbolGeneralMateriales::ContraerClick);
    PopupMenuMaterial->addSeparator();
    VerMaterial1 = accion("VerMaterial1", &MenuMateriales::VerMaterial1Click);
    NuevoMaterial1 = accion("NuevoMaterial1", &MenuMateriales::NuevoMaterial1Click);
    ModificarMaterial1 = accion("ModificarMaterial1", &MenuMateriales::ModificarMaterial1Click);
    EliminarMaterial1 = accion("EliminarMaterial1", &MenuMateriales::EliminarMaterial1Click);
    PopupMenuMaterial->addSeparator();
    NuevaFamilia1 = accion("NuevaFamilia1", &MenuMateriales::NuevaFamilia1Click);
    ModificarFamilia1 = accion("ModificarFamilia1", &MenuMateriales::ModificarFamilia1Click);
    EliminarFamilia1 = accion("EliminarFamilia1", &MenuMateriales::EliminarFamilia1Click);
    PopupMenuMaterial->addSeparator();
    GuardarMaterialUsuario1 = accion("GuardarMaterialUsuario1", &MenuMateriales::GuardarMaterialUsuario1Click);
    ImportarMaterialesExcel1 = PopupMenuMaterial->addAction(QString());
    ImportarMaterialesExcel1->setObjectName(QStringLiteral("ImportarMaterialesExcel1"));
    // The import belongs to the window, so it needs its own try in place of accion's.
    connect(ImportarMaterialesExcel1, &QAction::triggered, this, [this] {
        try {
            m_arbol.ImportarMaterialesExcel1Click();
        } catch (...) {
            ui::Application::handleException(&m_arbol, std::current_exception());
        }
    });
    Imprimir1 = accion("Imprimir1", &MenuMateriales::Imprimir1Click);

    arbol.btnOpciones->setMenu(PopupMenuMaterial);
    ui::TreeView *tree = arbol.TreeView1;
    // Both hooks lead to the same rule: only a user family can be edited, and the value
    // TreeView1Edited returns says whether the new name was stored.
    tree->canEdit = [this](ui::TreeView::NodeId n) { return TreeView1Editing(n); };
    tree->edited = [this](ui::TreeView::NodeId n, const QString &texto) { return TreeView1Edited(n, texto); };
    // With this policy Qt emits customContextMenuRequested instead of opening a menu itself.
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tree, &QWidget::customContextMenuRequested, this, [this, tree](const QPoint &p) {
        // A right click chooses the node it is on first.
        if (ui::TreeView::NodeId n = tree->nodeAt(tree->indexAt(p)); n && n != tree->selected())
            tree->select(n);
        // Tested after the selection, since choosing another node can change whether the menu
        // applies.
        if (m_adjunto)
            PopupMenuMaterial->popup(tree->viewport()->mapToGlobal(p));
    });
    // Every grid there is at this moment is connected, whatever it shows. Whether it lists
    // materials is asked when the signal arrives, because its dataset may have changed by then.
    for (ui::DataGrid *g : arbol.findChildren<ui::DataGrid *>()) {
        connect(g, &ui::DataGrid::focusedRowChanged, this, [this, g] {
            if (deFilas(g))
                Configurar_Menu();
        });
        connect(g, &ui::DataGrid::rowDoubleClicked, this, [this, g] {
            if (!deFilas(g))
                return;
            try {
                FilaDobleClick();
            } catch (...) {
                ui::Application::handleException(&m_arbol, std::current_exception());
            }
        });
    }
    // The actions were made without text, so this must run once here as well as at each change of
    // language.
    retraducir();
    i18n::onLanguageChange(PopupMenuMaterial, [this] { retraducir(); });
    Configurar_Menu();
}

void MenuMateriales::retraducir()
{
    ContraerTodo1->setText(tr("Contraer Todo el Árbol"));
    VerMaterial1->setText(tr("Ver Material"));
    NuevoMaterial1->setText(tr("Nuevo Material"));
    ModificarMaterial1->setText(tr("Modificar Material"));
    EliminarMaterial1->setText(tr("Eliminar Material"));
    NuevaFamilia1->setText(tr("Nueva Familia"));
    ModificarFamilia1->setText(tr("Modificar Familia"));
    EliminarFamilia1->setText(tr("Eliminar Familia"));
    GuardarMaterialUsuario1->setText(tr("Guardar Material Usuario"));
    ImportarMaterialesExcel1->setText(tr("Importar Materiales Excel"));
    Imprimir1->setText(tr("Imprimir"));
}

// Throws rather than returning a dead connection. The callers are handlers run through accion, and
// TreeView1Edited, which has its own try, so the error reaches the user as a message.
db::Connection &MenuMateriales::conexion() const
{
    core::TDBKUVO *core = core::DBKUVO();
    if (!core || !core->connected())
        throw std::logic_error("The materials menu needs the connected core data module.");
    return core->dbKuvoConst2();
}

// Null stands for no dataset, a closed one and an empty one alike, so callers need a single test
// before reading fields.
db::Dataset *MenuMateriales::filas() const
{
    db::Dataset *d = m_arbol.Filas();
    return conFilas(d) ? d : nullptr;
}

// The root is the node with the empty key. In any other source the result is null, which also
// switches off whatever depends on esFamiliaUsuario.
ui::TreeView::NodeId MenuMateriales::raizUsuario() const
{
    if (m_arbol.Fuente().valor != fuente::Usuario)
        return nullptr;
    return m_arbol.TreeView1->find(QString());
}

bool MenuMateriales::esFamiliaUsuario(ui::TreeView::NodeId nodo) const
{
    const ui::TreeView::NodeId raiz = raizUsuario();
    // The root is tested first so that a null root can never match the null parent of a top node.
    return nodo && raiz && m_arbol.TreeView1->parent(nodo) == raiz;
}

bool MenuMateriales::deFilas(const ui::DataGrid *grid) const
{
    const db::Dataset *d = grid->dataset();
    return d && (d == m_arbol.taOperaciones || d == m_arbol.taOperacionesKuvo);
}

// Puts the menu on the grids that list materials, or takes it off, and records the state in
// m_adjunto, which the right click and the double click consult.
void MenuMateriales::adjuntar(bool adjuntar)
{
    m_adjunto = adjuntar;
    // The menu first comes off every grid that had it, as a grid may list something else by now.
    // QPointer turns null when a grid is destroyed, and those are skipped.
    for (const QPointer<ui::DataGrid> &g : std::as_const(m_rejillas))
        if (g)
            g->setPopupMenu(nullptr);
    m_rejillas.clear();
    // Every grid of the window that lists the materials, on either page.
    if (adjuntar)
        for (ui::DataGrid *g : m_arbol.findChildren<ui::DataGrid *>())
            if (deFilas(g)) {
                g->setPopupMenu(PopupMenuMaterial);
                m_rejillas.append(g);
            }
    // One button replaces the other: the menu already holds an entry that collapses the tree, so
    // the separate button is shown only without it.
    m_arbol.btnOpciones->setVisible(adjuntar);
    m_arbol.btnContraer->setVisible(!adjuntar);
}

// Must run after anything that changes the node, the source, the rows or the editing state. For
// example, a user family with no materials offers the new material and the three family entries;
// with rows it also offers to modify and delete a material.
void MenuMateriales::Configurar_Menu()
{
    const ui::TreeView::NodeId nodo = m_arbol.TreeView1->selected();
    // While rows are edited or prices adjusted the menu is withdrawn whole, so none of its entries
    // can start in the middle of that work.
    if (!nodo || m_arbol.Sin_Arbol() || m_arbol.taOperaciones->isEditing() || m_arbol.EnModoRegularPrecios()) {
        adjuntar(false);
        return;
    }
    const int fuente = m_arbol.Fuente().valor;
    const bool fiebdc = FuentesMateriales::EsBaseFiebdc(fuente);
    const bool usuario = fuente == fuente::Usuario;
    const bool familia = usuario && esFamiliaUsuario(nodo);
    const bool hay = filas() != nullptr;
    VerMaterial1->setVisible(fiebdc && hay);
    // Depends on the family and not on the rows, otherwise an empty family could never get its
    // first material.
    NuevoMaterial1->setVisible(familia);
    // On a FIEBDC base it opens the price sheet of the chapter.
    ModificarMaterial1->setVisible(hay);
    EliminarMaterial1->setVisible(usuario && hay);
    // Offered on any node of the user source, since the new family always goes under the root.
    NuevaFamilia1->setVisible(usuario);
    ModificarFamilia1->setVisible(familia);
    EliminarFamilia1->setVisible(familia);
    // User materials are already where this entry would copy them.
    GuardarMaterialUsuario1->setVisible(!usuario && hay);
    adjuntar(true);
}

// Reads the selected node's rows again, then goes back to the material of that number. A null
// number asks for no particular row.
void MenuMateriales::releer(const QVariant &numMaterial)
{
    if (ui::TreeView::NodeId nodo = m_arbol.TreeView1->selected())
        m_arbol.TreeView1Change(nodo);
    // filas() is asked again after the reading, because the dataset may now be another one or be
    // empty.
    if (db::Dataset *d = filas(); d && !numMaterial.isNull())
        d->locate(QStringLiteral("NUM_MATERIAL"), {numMaterial});
    Configurar_Menu();
}

void MenuMateriales::VerMaterial1Click()
{
    const int fuente = m_arbol.Fuente().valor;
    const ui::TreeView::NodeId nodo = m_arbol.TreeView1->selected();
    db::Dataset *d = filas();
    // The root, whose key is empty, is no chapter, so nothing is opened from it.
    if (FuentesMateriales::EsBaseFiebdc(fuente) && d && nodo && !m_arbol.TreeView1->key(nodo).isEmpty()) {
        TFormMaterialesFicha::Ver_Material(
            QString::number(fuente), d->field("CODIGO").asString(), m_arbol.TreeView1->key(nodo),
            sinCodigo(m_arbol.TreeView1->caption(nodo)), d->field("UNIDAD").asString(), d->field("DESCRIPCION").asString(),
            d->field("PRECIO").asDouble(), d->field("FICHEROSGRAFICOS").asString(),
            d->field("FICHEROSADJUNTOS").asString(), d->field("MERMAS").asDouble(), m_arbol.Mermas_Visibles(), &m_arbol);
    }
    Configurar_Menu();
}

void MenuMateriales::NuevoMaterial1Click()
{
    const ui::TreeView::NodeId nodo = m_arbol.TreeView1->selected();
    // The selection is checked here too, as the handler needs a family's key and not merely a
    // visible entry.
    if (!esFamiliaUsuario(nodo))
        return;
    // The grid shows each material as it is made.
    TFormMaterialesFicha::Nuevo_Material(CargaMateriales::Familia(m_arbol.TreeView1->key(nodo)), [this] { releer(); },
                                         &m_arbol);
    // Once more after the form returns, so that the grid and the menu match the final state
    // whether or not anything was made.
    releer();
}

void MenuMateriales::ModificarMaterial1Click()
{
    db::Dataset *d = filas();
    if (!d) {
        Configurar_Menu();
        return;
    }
    // The window changes to its price mode here, so there is no form to open and no row to return
    // to.
    if (FuentesMateriales::EsBaseFiebdc(m_arbol.Fuente().valor)) {
        m_arbol.Entrar_Regular_Precios();
        return;
    }
    // Kept before the form opens: releer replaces the rows and needs the number to find this one
    // again.
    const QVariant numero = d->field("NUM_MATERIAL").value();
    // Through every material's view the code is shown as it is, not as the user typed it.
    TFormMaterialesFicha::Editar_Material(m_arbol.Fuente().valor == fuente::Kuvo, numero.toInt(), &m_arbol);
    releer(numero);
}

void MenuMateriales::EliminarMaterial1Click()
{
    db::Dataset *d = filas();
    if (!d || m_arbol.Fuente().valor != fuente::Usuario) {
        Configurar_Menu();
        return;
    }
    // Read before the question, so what is deleted is the material that was current when the user
    // asked for it.
    const int numero = d->field("NUM_MATERIAL").asInt();
    if (!core::PreguntarSiNo(tr("¿Confirma que desea eliminar el material seleccionado?"))) {
        Configurar_Menu();
        return;
    }
    // The result is not needed: if the material was already gone, reading the list again shows
    // that as well.
    Eliminar_Material_Usuario(conexion(), numero);
    releer();
}

// The family is stored at once under a proposed name and only then opened for renaming. Leaving
// the editor without a valid name therefore keeps the family with the proposed one.
void MenuMateriales::NuevaFamilia1Click()
{
    ui::TreeView *tree = m_arbol.TreeView1;
    const ui::TreeView::NodeId raiz = raizUsuario();
    if (!raiz)
        return;
    db::Connection &c = conexion();
    const QString nombre = Nombre_Nueva_Familia(c, TablaFamilias::Materiales, tr("Nueva Familia"));
    // Before the insert on purpose: if the children were read after it, the new family would come
    // once from the table and again from addNode.
    tree->ensureChildren(raiz);
    const QString codigo = Insertar_Familia(c, nombre);
    const int nivel = tree->level(raiz) + 1;
    // The key is built from the source and the new code, the form in which
    // CargaMateriales::Familia takes the code back out when the family is renamed or deleted.
    const ui::TreeView::NodeId nodo =
        tree->addNode(raiz, CargaMateriales::ClaveFamilia(fuente::Usuario, codigo), nombre, CargaMateriales::ImagenNivel(nivel));
    if (!tree->isNodeExpanded(raiz))
        tree->expandNode(raiz);
    // The user names it at once.
    if (nodo && tree->select(nodo))
        tree->editNode(nodo);
    Configurar_Menu();
}

void MenuMateriales::ModificarFamilia1Click()
{
    ui::TreeView *tree = m_arbol.TreeView1;
    const ui::TreeView::NodeId nodo = tree->selected();
    // Also covers no selection, since a null node is not a family.
    if (!TreeView1Editing(nodo))
        return;
    // The node has to be in view for its editor to open.
    if (!tree->isNodeExpanded(tree->parent(nodo)))
        tree->expandNode(tree->parent(nodo));
    tree->editNode(nodo);
}

// Two checks guard the family: a count before asking, which spares a pointless question, and the
// one inside Eliminar_Familia, which decides. The node goes both when the family was deleted and
// when it was no longer in the table, since either way the row is gone.
void MenuMateriales::EliminarFamilia1Click()
{
    ui::TreeView *tree = m_arbol.TreeView1;
    const ui::TreeView::NodeId nodo = tree->selected();
    if (!esFamiliaUsuario(nodo))
        return;
    // The key is kept instead of the node, which is looked up again after the dialogs because the
    // tree may have changed while they were open.
    const QString clave = tree->key(nodo);
    const QString familia = CargaMateriales::Familia(clave);
    db::Connection &c = conexion();
    const QString enUso = tr("Esta familia contiene materiales. No se puede eliminar.");
    // Delivered materials count too, though this view does not list them.
    if (Materiales_De_Familia(c, familia) > 0) {
        core::MostrarMensajeInfo(enUso);
    } else if (core::PreguntarSiNo(tr("¿Confirma que desea eliminar la familia seleccionada?"))) {
        // A material added meanwhile by another user keeps the family.
        if (Eliminar_Familia(c, familia) == EliminacionFamilia::EnUso)
            core::MostrarMensajeInfo(enUso);
        else if (ui::TreeView::NodeId n = tree->find(clave))
            tree->removeNode(n);
    }
    Configurar_Menu();
}

bool MenuMateriales::TreeView1Editing(ui::TreeView::NodeId nodo) const
{
    return esFamiliaUsuario(nodo);
}

// True only when the database took the name. Every refusal shows its message and returns false.
bool MenuMateriales::TreeView1Edited(ui::TreeView::NodeId nodo, const QString &texto)
{
    bool hecho = false;
    if (TreeView1Editing(nodo)) {
        // Copied now because the deferred step below looks the node up by key; the node itself
        // might no longer exist by then.
        const QString clave = m_arbol.TreeView1->key(nodo);
        try {
            switch (Renombrar_Familia(conexion(), CargaMateriales::Familia(clave), texto)) {
            case RenombradoFamilia::Hecho:
                hecho = true;
                break;
            case RenombradoFamilia::SinNombre:
                core::MostrarMensajeInfo(tr("Debe introducir una descripción de familia"));
                break;
            case RenombradoFamilia::Repetido:
                core::MostrarMensajeInfo(tr("Ya existe una familia con esta descripción"));
                break;
            case RenombradoFamilia::NoLocalizada:
                core::MostrarMensajeError(tr("Familia no localizada."));
                break;
            }
        } catch (const std::exception &e) {
            // This is called by the tree and not through accion, so the exception has to be
            // stopped here.
            core::MostrarMensajeError(QString::fromUtf8(e.what()));
        }
        // The node shows the name as it was stored (trimmed, cut to its width).
        if (hecho)
            QTimer::singleShot(0, this, [this, clave] {
                // Runs from the event loop, once the tree has finished with the edit; set earlier,
                // the caption could be overwritten by the typed text. Typing "  Tornillos " thus
                // ends up shown as "Tornillos".
                ui::TreeView *tree = m_arbol.TreeView1;
                if (ui::TreeView::NodeId n = tree->find(clave)) {
                    const QString guardado = core::DBKUVO()->Texto_SQL(
                        db::SqlStatement("SELECT DESC_FAMILIA FROM BD_FAMILIAS WHERE FAMILIA = :1")
                            .bind(QStringLiteral("1"), CargaMateriales::Familia(clave)));
                    // An empty result means there is no stored name to show, so the caption stays
                    // as it is.
                    if (!guardado.isEmpty() && guardado != tree->caption(n))
                        tree->setCaption(n, guardado);
                }
            });
    }
    // Deferred as well, and done after a refusal too, so the menu is worked out when the editor
    // has closed.
    QTimer::singleShot(0, this, [this] { Configurar_Menu(); });
    return hecho;
}

void MenuMateriales::GuardarMaterialUsuario1Click()
{
    const int fuente = m_arbol.Fuente().valor;
    db::Dataset *d = filas();
    if (!d || fuente == fuente::Usuario) {
        Configurar_Menu();
        return;
    }
    QString nombreFamilia;
    // An empty code means that no family was chosen, and nothing is saved.
    const QString familia = TFormSeleccionFamilia::Elegir_Familia(nombreFamilia, false, &m_arbol).trimmed();
    if (familia.isEmpty()) {
        Configurar_Menu();
        return;
    }
    const bool fiebdc = FuentesMateriales::EsBaseFiebdc(fuente);
    const QString codigo = d->field("CODIGO").asString();
    // A delivered material's picture is its own file under the prefix 0.
    QString error;
    // The source decides the prefix and the picture. A FIEBDC row passes its source number and its
    // own list of graphic files; any other passes "0" and a file named after the code, so «T12»
    // gives "T12.jpg".
    const int nuevo = TFormMaterialesFicha::Crear_Material_Desde_Arbol(
        fiebdc ? QString::number(fuente) : QStringLiteral("0"), codigo,
        fiebdc ? d->field("FICHEROSGRAFICOS").asString() : codigo + QStringLiteral(".jpg"), d->field("MERMAS").asDouble(),
        d->field("PRECIO").asDouble(), d->field("DESCRIPCION").asString(), d->field("UNIDAD").asString(), familia, &error);
    if (nuevo > 0) {
        core::MostrarMensajeInfo(tr("Material Guardado en la Base de Materiales de Usuario."));
    } else {
        const QString texto = tr("No se ha podido guardar el material en la Base de Materiales de Usuario.");
        // The reason, when there is one, follows the general text after a blank line.
        core::MostrarMensajeError(error.trimmed().isEmpty() ? texto : texto + QStringLiteral("\n\n") + error.trimmed());
    }
    Configurar_Menu();
}

void MenuMateriales::Imprimir1Click()
{
    const ui::TreeView::NodeId nodo = m_arbol.TreeView1->selected();
    if (!nodo || m_arbol.Sin_Arbol())
        return;
    const int fuente = m_arbol.Fuente().valor;
    const bool fiebdc = FuentesMateriales::EsBaseFiebdc(fuente);
    // Both stay empty when no rows are shown, and the listing is then opened without a family.
    QString familia, texto;
    // Without rows shown there is no family to list alone.
    if (filas()) {
        const QString clave = m_arbol.TreeView1->key(nodo);
        // In a FIEBDC base the whole key identifies the chapter; elsewhere the family code has to
        // be taken out of it.
        familia = fiebdc ? clave : CargaMateriales::Familia(clave);
        texto = m_arbol.TreeView1->caption(nodo);
        if (fiebdc)
            texto = sinCodigo(texto);
    }
    // Lives on the stack, so it is gone when this handler ends; everything it needs is set before
    // Mostrar.
    TFormMaterialesListados listados(&m_arbol);
    listados.Fuente = fuente;
    listados.NombreFuente = m_arbol.Fuente().descripcion;
    listados.TextoFamilia = texto;
    listados.Mermas = m_arbol.Mermas_Visibles();
    listados.Establecer_Familia(familia);
    listados.Mostrar();
    Configurar_Menu();
}

void MenuMateriales::FilaDobleClick()
{
    // Brought up to date first, because the choice below is read from the visibility of the
    // entries. If the menu is withdrawn, as during editing, the double click does nothing.
    Configurar_Menu();
    if (!m_adjunto)
        return;
    // A FIEBDC row is looked at, not turned into the price sheet.
    if (ModificarMaterial1->isVisible() && !FuentesMateriales::EsBaseFiebdc(m_arbol.Fuente().valor))
        ModificarMaterial1Click();
    else if (VerMaterial1->isVisible())
        VerMaterial1Click();
}

} // namespace kuvo::pricedb
