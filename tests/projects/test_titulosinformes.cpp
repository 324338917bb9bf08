/*
 * Opens every kind of listing once and reads the base name its preview would give to exported
 * files. Each listing is wrapped in a function that prints it and returns that name, by one of two
 * routes: modal previews are caught through a DialogScript, modeless ones are read from the
 * returned pointer. The test then runs the functions in turn and requires each name to be
 * non-empty, different from the default titles and unlike all the names before it.
 */
#include "core/informes/tfrm_preview.h"
#include "platform/db/querydataset.h"
#include "projects/analisis/tmaterialsform.h"
#include "projects/busqueda/tflist_perfil.h"
#include "projects/busqueda/tformlistfichaproyectobuscar.h"
#include "projects/convenios/tconvenimobrarpt.h"
#include "projects/etiquetas/tformlistetiquetas.h"
#include "projects/maestros/listados/tformlistarchivos.h"
#include "projects/maestros/ventanas/filtromaestro.h"

#include "analisis/test_analisis.h"
#include "dialogscript.h"

#include <QApplication>
#include <QTabBar>
#include <QToolButton>

#include <functional>

using namespace kuvo;
using namespace kuvo::test;
using namespace kuvo::projects;

namespace {

// What each listing's preview names its exported files and mail subject after.
class TitulosInformes : public AnalisisTest {
protected:
    // The listing shown modally through the dialogs seam.
    static QString modal(const std::function<void()> &imprimir)
    {
        // Filled by reference while the dialog is open; it stays empty if no preview is reached,
        // which the test's check for a blank name also catches.
        QString nombre;
        DialogScript guion;
        guion.answerDialog(
            [&nombre](QDialog *d) {
                auto *p = qobject_cast<core::TFrm_Preview *>(d);
                EXPECT_TRUE(p);
                if (p)
                    nombre = p->NombreBase();
                // Ends the preview at once, so that imprimir() can return.
                return int(QDialog::Rejected);
            },
            QStringLiteral("TFrm_Preview"));
        imprimir();
        guion.verifyDone();
        return nombre;
    }
    // The listing left open without waiting; it is closed once read.
    static QString modeless(core::TFrm_Preview *p)
    {
        EXPECT_TRUE(p);
        if (!p)
            return {};
        // The name is copied out first, since the preview is destroyed on the next line.
        const QString nombre = p->NombreBase();
        delete p;
        return nombre;
    }
};

} // namespace

TEST_F(TitulosInformes, EveryListingNamesItsExportsAfterItsOwnTitle)
{
    presupuesto();
    db::Dataset &proyecto = dm->perfilTb();
    // Declared before the list because its functions refer to this query, the project and the cost
    // window when they run later.
    db::QueryDataset clientes(db(), FiltroMaestro().Sentencia(TipoMaestro::Cliente));
    clientes.open();
    TMaterialsForm costes(*datos);
    costes.show();

    struct Listado {
        const char *nombre;
        std::function<QString()> preview;
    };
    std::vector<Listado> listados;
    for (TipoMaestro tipo : {TipoMaestro::Cliente, TipoMaestro::Proveedor, TipoMaestro::Obrero, TipoMaestro::Banco}) {
        // The type is captured by value: the loop variable is gone by the time the function runs.
        listados.push_back({"master list", [tipo] {
                                return modal([tipo] {
                                    auto r = TFormListArchivos::Crear_Lista(tipo);
                                    r->Preparar_Lista(FiltroMaestro().Sentencia(tipo), QStringLiteral("Todos. "));
                                    r->Previsualizar();
                                });
                            }});
        listados.push_back({"master card", [tipo] {
                                return modal([tipo] { TFormListArchivos::Imprimir_Ficha(tipo, 0); });
                            }});
    }
    listados.push_back(
        {"labels", [&clientes] { return modeless(Mostrar_Etiquetas(clientes, TipoMaestro::Cliente)); }});
    listados.push_back({"envelopes", [&clientes] { return modeless(Mostrar_Envios(clientes, TipoMaestro::Cliente)); }});
    listados.push_back({"project list", [&proyecto] {
                            return modal([&proyecto] {
                                TFormListFichaProyectoBuscar::Imprimir_Listado(proyecto, CriteriosListado());
                            });
                        }});
    listados.push_back(
        {"project card", [&proyecto] { return modal([&proyecto] { TFList_Perfil(proyecto).Previsualizar(); }); }});
    listados.push_back({"agreement", [&proyecto] { return modeless(TConveniMObraRpt(proyecto).Previsualizar()); }});
    for (int pestana : {0, 1})
        listados.push_back({"cost analysis", [&costes, pestana] {
                                // The tab is chosen when the function runs, not when it is added;
                                // otherwise both entries would print with the last tab set.
                                costes.TipusInfoTs->setCurrentIndex(pestana);
                                return modal([&costes] { costes.PrintBtn->click(); });
                            }});

    // The preview's own fallback when a report brings no title.
    const QString sinTitulo = core::TFrm_Preview::tr("Impresión ") + QGuiApplication::applicationDisplayName();
    // Maps each name to the listing that first used it, so a clash can report both. Fifteen
    // listings pass through: two for each of the four master types and seven others.
    QMap<QString, QString> vistos;
    for (const Listado &l : listados) {
        SCOPED_TRACE(l.nombre);
        const QString nombre = l.preview();
        EXPECT_FALSE(nombre.trimmed().isEmpty());
        EXPECT_NE(nombre, sinTitulo);
        for (const char *porDefecto : {"Titulo Listado", "Ficha de Datos"})
            EXPECT_NE(nombre, QLatin1String(porDefecto));
        // Each export keeps a name of its own instead of overwriting another listing's.
        EXPECT_FALSE(vistos.contains(nombre)) << nombre.toStdString() << " is also the " << vistos.value(nombre).toStdString();
        vistos.insert(nombre, QLatin1String(l.nombre));
    }
}
