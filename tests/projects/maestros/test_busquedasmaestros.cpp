/*
 * Checks the search dialogs for customers, suppliers, workers and banks together with the filter
 * they fill in. Some tests build a FiltroMaestro by hand, turn it into a statement with Sentencia
 * and compare the keys of the rows the database returns. The others run a dialog with a scripted
 * user and compare the filter, the description and the tab or category it hands back.
 * FiltroMaestro is where the two meet: filters that come from a dialog are compared field by
 * field, without running their query.
 */
#include "projects/maestros/ventanas/filtromaestro.h"
#include "projects/maestros/ventanas/tformarchivosbancosbuscar.h"
#include "projects/maestros/ventanas/tformarchivosclientesbuscar.h"
#include "projects/maestros/ventanas/tformarchivosobrerosbuscar.h"
#include "projects/maestros/ventanas/tformarchivosproveedoresbuscar.h"

#include "ventanasfixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

using namespace kuvo;
using namespace kuvo::test;
using namespace kuvo::projects;

namespace {

class Busquedas : public MaestrosTest {
protected:
    // Runs the filter's statement on the database, so the tests say which rows must match and not
    // how the SQL is written.
    QList<int> listar(TipoMaestro tipo, const FiltroMaestro &f)
    {
        db::QueryDataset q(db(), f.Sentencia(tipo));
        q.open();
        return claves(q);
    }

    // Fills the dialog as `usuario` says and accepts it (or closes it when usuario is empty).
    void responder(DialogScript &guion, const char *objeto, const std::function<void(TFormArchivosBuscar &)> &usuario)
    {
        // This only queues the answer; the dialog opens later, in buscar. usuario is copied into
        // the lambda because the function object passed in may be a temporary that no longer
        // exists by then.
        guion.answerDialog(
            [usuario](QDialog *d) {
                auto *b = qobject_cast<TFormArchivosBuscar *>(d);
                EXPECT_TRUE(b);
                // A dialog of the wrong class is rejected as well, so the operation can return
                // after the failure has been recorded.
                if (!b || !usuario) {
                    d->reject();
                    return d->result();
                }
                usuario(*b);
                b->bbAceptar->click();
                return d->result();
            },
            QLatin1String(objeto));
    }
};

// Runs the dialog of that objectName through its operation.
bool buscar(const QString &objeto, FiltroMaestro &filtro, QString &descripcion, QString &pestana, int &categoria)
{
    // Each operation receives only the results its dialog has: a tab for customers and suppliers,
    // a category for workers, neither for banks. The arguments that are not passed on keep the
    // caller's value.
    if (objeto == QLatin1String("FormArchivosClientesBuscar"))
        return TFormArchivosClientesBuscar().Buscar_Clientes(filtro, descripcion, pestana);
    if (objeto == QLatin1String("FormArchivosProveedoresBuscar"))
        return TFormArchivosProveedoresBuscar().Buscar_Proveedores(filtro, descripcion, pestana);
    if (objeto == QLatin1String("FormArchivosObrerosBuscar"))
        return TFormArchivosObrerosBuscar().Buscar_Obreros(filtro, descripcion, categoria);
    // Any name not matched above ends here, so a new dialog needs its own branch or its test would
    // open the banks one.
    return TFormArchivosBancosBuscar().Buscar_Bancos(filtro, descripcion);
}

void elegir(TFormArchivosBuscar &b, int clase, int campo, const QString &texto)
{
    // The classification box can be null, and clase is then ignored. Where it exists, index 0 is
    // the entry for all types.
    if (b.cbClase)
        b.cbClase->setCurrentIndex(clase);
    b.cbCampo->setCurrentIndex(campo);
    b.deTexto->setText(texto);
}

} // namespace

TEST_F(Busquedas, TheTextIsFoundAsItStandsWithQuotesPercentUnderscoreAndAccents)
{
    // Most rows have a near twin: "50% DTO" and "500 DTO", Ana_Gil and AnaXGil, B_12 and B912,
    // Pérez and PEREZ. If % or _ worked as a wildcard, the cases for them would bring back the
    // twin too.
    fila(TipoMaestro::Cliente, 1, QStringLiteral("O'BRIEN SL"), {{"POB", "Lugo"}});
    fila(TipoMaestro::Cliente, 2, QStringLiteral("50% DTO"));
    fila(TipoMaestro::Cliente, 3, QStringLiteral("500 DTO"));
    fila(TipoMaestro::Cliente, 4, QStringLiteral("José Pérez"), {{"NIF", "B_12"}});
    fila(TipoMaestro::Cliente, 5, QStringLiteral("PEREZ Y CIA"), {{"SECTOR", "AD"}, {"NIF", "B912"}});
    fila(TipoMaestro::Cliente, 6, QStringLiteral("Ana_Gil"));
    fila(TipoMaestro::Cliente, 7, QStringLiteral("AnaXGil"), {{"SECTOR", "PR"}});
    fila(TipoMaestro::Cliente, 8, QStringLiteral("Straße Bau GmbH"));
    fila(TipoMaestro::Cliente, 9, QStringLiteral("ﬁncas del Sur"));

    struct Caso {
        const char *nombre;
        FiltroMaestro filtro;
        QList<int> esperado;
    };
    // A filter without campo searches the name, and an empty filter returns every row. Case is
    // ignored but accents count: "pérez" finds 4 and "PEREZ" finds 5. Control characters are
    // dropped before matching, so O'BRIEN with U+0001 in the middle still finds row 1.
    const Caso casos[] = {
        {"nothing", {}, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"sharp s", {.texto = QStringLiteral("straße")}, {8}},
        {"ligature", {.texto = QStringLiteral("ﬁncas")}, {9}},
        {"control characters", {.texto = QStringLiteral("ab") + QChar(u'\0') + QStringLiteral("zz\t")}, {}},
        {"control characters inside", {.texto = QStringLiteral("O'B\u0001RIEN")}, {1}},
        {"quote", {.texto = QStringLiteral("O'BRIEN")}, {1}},
        {"percent", {.texto = QStringLiteral("50%")}, {2}},
        {"underscore", {.texto = QStringLiteral("A_G")}, {6}},
        {"accent", {.texto = QStringLiteral("PÉREZ")}, {4}},
        {"lower case typed", {.texto = QStringLiteral("pérez")}, {4}},
        {"no accent", {.texto = QStringLiteral("PEREZ")}, {5}},
        {"town", {.campo = CampoBusqueda::Poblacion, .texto = QStringLiteral("UG")}, {1}},
        {"tax id with underscore", {.campo = CampoBusqueda::NIF, .texto = QStringLiteral("B_1")}, {4}},
        {"type", {.clase = QStringLiteral("AD")}, {5}},
        {"type and text", {.clase = QStringLiteral("PR"), .texto = QStringLiteral("GIL")}, {7}},
        {"type and another text", {.clase = QStringLiteral("AD"), .texto = QStringLiteral("GIL")}, {}},
        {"a quote as type", {.clase = QStringLiteral("' OR 1=1 --")}, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(listar(TipoMaestro::Cliente, c.filtro), c.esperado);
        // What was typed travels as a value only.
        if (!c.filtro.texto.isEmpty()) {
            // Looks for the upper-cased text, the form in which it is searched. Empty texts are
            // left out because contains() is true for an empty string and the check would fail for
            // no reason.
            EXPECT_FALSE(c.filtro.Sentencia(TipoMaestro::Cliente).text().contains(c.filtro.texto.toUpper()));
        }
    }
}

TEST_F(Busquedas, SuppliersFilterByTypeNumberAndWorkersByCategoryAndActivity)
{
    // Suppliers are classified by a number in idSector, where customers have a text code in
    // SECTOR; clase carries either.
    fila(TipoMaestro::Proveedor, 1, QStringLiteral("Hierros"), {{"idSector", 7}});
    fila(TipoMaestro::Proveedor, 2, QStringLiteral("Maderas"), {{"idSector", 8}});
    fila(TipoMaestro::Obrero, 1, QStringLiteral("Luis"), {{"CATEGORIA", "PEON"}, {"SEG_SOCIAL", "28/123"}});
    fila(TipoMaestro::Obrero, 2, QStringLiteral("Eva"), {{"CATEGORIA", "PEON"}, {"Activo", false}});
    fila(TipoMaestro::Obrero, 3, QStringLiteral("Juan"), {{"CATEGORIA", "OPERARIO"}});

    EXPECT_EQ(listar(TipoMaestro::Proveedor, {.clase = 7}), QList<int>({1}));
    EXPECT_EQ(listar(TipoMaestro::Obrero, {.clase = QStringLiteral("PEON")}), QList<int>({1, 2}));
    // activo has three states: unset lists everyone, true only the active and false only the
    // inactive. Luis is inserted without the field and counts as active, so of the two labourers
    // only he is left.
    EXPECT_EQ(listar(TipoMaestro::Obrero, {.clase = QStringLiteral("PEON"), .activo = true}), QList<int>({1}));
    EXPECT_EQ(listar(TipoMaestro::Obrero, {.activo = false}), QList<int>({2}));
    EXPECT_EQ(listar(TipoMaestro::Obrero, {.campo = CampoBusqueda::SegSocial, .texto = QStringLiteral("28/1")}),
              QList<int>({1}));
    // Banks have no classification: a type given is not applied.
    fila(TipoMaestro::Banco, 1, QStringLiteral("Caja"));
    EXPECT_EQ(listar(TipoMaestro::Banco, {.clase = QStringLiteral("X")}), QList<int>({1}));
}

TEST_F(Busquedas, EachDialogDescribesItsCriteriaAndGivesTheTabToShow)
{
    // Inserted before "Administración" on purpose of order: the box must sort by description and
    // not by insertion, which makes index 1 AD and index 2 PR.
    db().execute(db::SqlStatement("INSERT INTO BD_SECTOR (SECTOR, SECDES) VALUES ('PR', 'Particulares')"));
    db().execute(db::SqlStatement("INSERT INTO BD_SECTOR (SECTOR, SECDES) VALUES ('AD', 'Administración')"));
    // The number in IDDETALL serves twice: choosing this type gives 7 as the filter's clase and
    // ts7 as the tab.
    db().execute(db::SqlStatement(
        "INSERT INTO PARAMDETALL (IDGRUP, IDFAMILIA, IDDETALL, VALOR1) VALUES (2, 1, 7, 'Ferreterías')"));
    db().execute(db::SqlStatement(
        "INSERT INTO PARAMDETALL (IDGRUP, IDFAMILIA, IDDETALL, VALOR1) VALUES (2, 2, 9, 'Otra familia')"));

    struct Caso {
        const char *nombre;
        const char *objeto;
        int clase, campo;
        const char *texto;
        const char *descripcion;
        QVariant filtroClase;
        CampoBusqueda filtroCampo;
        const char *filtroTexto;
        const char *pestana; // customers and suppliers
        int categoria;       // workers
    };
    // The tab is "ts" followed by the type's code, so AD gives tsAD and no type gives plain ts.
    // Workers and banks have no tab, marked with a null pointer. Descriptions are compared
    // exactly, trailing blanks included.
    const Caso casos[] = {
        {"customers, all", "FormArchivosClientesBuscar", 0, 0, "", "Archivo de Clientes. Todos los clientes. ",
         QVariant(), CampoBusqueda::Nombre, "", "ts", 0},
        // The types come in description order: "Administración" first.
        {"customers, type and name", "FormArchivosClientesBuscar", 1, 0, "perez",
         "Archivo de Clientes. Tipo: AD - Administración. Clientes que contienen \"PEREZ\" en el nombre. ",
         QStringLiteral("AD"), CampoBusqueda::Nombre, "PEREZ", "tsAD", 0},
        {"customers, town", "FormArchivosClientesBuscar", 2, 1, " lugo ",
         "Archivo de Clientes. Tipo: PR - Particulares. Clientes que contienen \"LUGO\" en la población. ",
         QStringLiteral("PR"), CampoBusqueda::Poblacion, "LUGO", "tsPR", 0},
        {"customers, tax id", "FormArchivosClientesBuscar", 0, 2, "b1'",
         "Archivo de Clientes. Todos los clientes. clientes que contienen \"B1'\" en el NIF. ", QVariant(),
         CampoBusqueda::NIF, "B1'", "ts", 0},
        {"suppliers, type and town", "FormArchivosProveedoresBuscar", 1, 1, "lugo",
         "Archivo de Proveedores. Tipo: 7 - Ferreterías. Proveedores que contienen \"LUGO\" en la población. ", 7,
         CampoBusqueda::Poblacion, "LUGO", "ts7", 0},
        {"suppliers, all", "FormArchivosProveedoresBuscar", 0, 2, "", "Archivo de Proveedores. Todos los proveedores. ",
         QVariant(), CampoBusqueda::NIF, "", "ts", 0},
        {"workers, social security", "FormArchivosObrerosBuscar", 0, 3, "28/1",
         "Archivo de Obreros. Todos los obreros que contienen \"28/1\" en el Nº Seg. Social. ", QVariant(),
         CampoBusqueda::SegSocial, "28/1", nullptr, 0},
        {"workers, labourers", "FormArchivosObrerosBuscar", 3, 0, "", "Archivo de Obreros. Sólo Peones ",
         QStringLiteral("PEON"), CampoBusqueda::Nombre, "", nullptr, 3},
        {"workers, others by name", "FormArchivosObrerosBuscar", 4, 0, "ana",
         "Archivo de Obreros. Sólo Otros que contienen \"ANA\" en el nombre. ", QStringLiteral("OTROS"),
         CampoBusqueda::Nombre, "ANA", nullptr, 4},
        {"banks, name", "FormArchivosBancosBuscar", 0, 0, "caja",
         "Archivo de Bancos. Bancos que contienen \" CAJA\" en el nombre. ", QVariant(), CampoBusqueda::Nombre, "CAJA",
         nullptr, 0},
        {"banks, nothing", "FormArchivosBancosBuscar", 0, 2, "", "Archivo de Bancos. ", QVariant(), CampoBusqueda::NIF,
         "", nullptr, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        DialogScript guion;
        QString tecleado;
        // The box is read before responder presses accept, while the dialog still exists. The
        // lambda refers to c and tecleado directly, so buscar has to run within this same
        // iteration.
        responder(guion, c.objeto, [&](TFormArchivosBuscar &b) {
            elegir(b, c.clase, c.campo, QString::fromUtf8(c.texto));
            tecleado = b.deTexto->text();
        });
        FiltroMaestro filtro;
        // The question mark and the -1 are values that no case expects, so a result the dialog
        // failed to set shows up as a mismatch.
        QString descripcion, pestana = QStringLiteral("?");
        int categoria = -1;
        const QString objeto = QLatin1String(c.objeto);
        EXPECT_TRUE(buscar(objeto, filtro, descripcion, pestana, categoria));
        guion.verifyDone();
        // The box changes only the case, while the filter is trimmed as well: " lugo " shows as "
        // LUGO " and reaches the filter as "LUGO".
        EXPECT_EQ(tecleado, QString::fromUtf8(c.texto).toUpper()) << "the box shows upper case";
        EXPECT_EQ(descripcion, QString::fromUtf8(c.descripcion));
        EXPECT_EQ(filtro.clase, c.filtroClase);
        EXPECT_EQ(filtro.texto, QString::fromUtf8(c.filtroTexto));
        // Without a text there is nothing to look for in any field, so campo is compared only when
        // a text was given.
        if (!filtro.texto.isEmpty()) {
            EXPECT_EQ(filtro.campo, c.filtroCampo);
        }
        EXPECT_FALSE(filtro.activo.has_value()) << "a search lists inactive workers as well";
        if (c.pestana) {
            EXPECT_EQ(pestana, QLatin1String(c.pestana));
        }
        // Only the workers dialog receives categoria; after the others it still holds the -1.
        if (objeto == QLatin1String("FormArchivosObrerosBuscar")) {
            EXPECT_EQ(categoria, c.categoria);
        }
    }
}

TEST_F(Busquedas, ACancelledDialogGivesNothing)
{
    for (const char *objeto : {"FormArchivosClientesBuscar", "FormArchivosProveedoresBuscar",
                               "FormArchivosObrerosBuscar", "FormArchivosBancosBuscar"}) {
        SCOPED_TRACE(objeto);
        DialogScript guion;
        // An empty usuario makes responder reject the dialog instead of filling it in.
        responder(guion, objeto, {});
        // Everything starts with a value, because a cancelled search has to clear its results and
        // not merely leave them alone; otherwise a caller could go on with an old filter.
        FiltroMaestro filtro{.texto = QStringLiteral("X")};
        QString descripcion = QStringLiteral("x"), pestana = QStringLiteral("x");
        int categoria = 3;
        const QString o = QLatin1String(objeto);
        const bool aceptado = buscar(o, filtro, descripcion, pestana, categoria);
        guion.verifyDone();
        EXPECT_FALSE(aceptado);
        EXPECT_TRUE(filtro.vacio());
        EXPECT_TRUE(descripcion.isEmpty());
        // For workers the category goes back to 0, the value for all. The banks dialog takes
        // neither a category nor a tab, so nothing more is checked for it.
        if (o == QLatin1String("FormArchivosObrerosBuscar")) {
            EXPECT_EQ(categoria, 0);
        } else if (o != QLatin1String("FormArchivosBancosBuscar")) {
            EXPECT_TRUE(pestana.isEmpty());
        }
    }
}
