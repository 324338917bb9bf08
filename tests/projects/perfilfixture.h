/*
 * Drives the project record window as a user would, over a database made for the test. Some
 * helpers insert rows by SQL through the data module; others type, choose and click in the open
 * window. The latter dereference ventana, so abrir() has to run before them, while the inserting
 * helpers need only SetUp. Answers to dialogs are queued in a DialogScript before the click that
 * opens the dialog.
 */
#pragma once

#include "proyectofixture.h"

#include "dialogscript.h"

#include "platform/db/querydataset.h"
#include "platform/ui/datagrid.h"
#include "projects/maestros/seleccion/tformseleccionmaestro.h"
#include "projects/ficha/tformseleccionproyecto.h"
#include "projects/ficha/tfrm_perfil.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace kuvo::test {

// The project record window over a database of the test's own.
class PerfilTest : public ProyectoTest {
public:
    void SetUp() override
    {
        ProyectoTest::SetUp();
        // Customer 7 carries the name and account that proyecto() writes as owner by default, and
        // nuevoValido() picks it by this number.
        cliente(7, "Promociones Ebro", "4300007");
    }
    void TearDown() override
    {
        // The window goes first, while the data module whose datasets it works on still exists.
        ventana.reset();
        ProyectoTest::TearDown();
    }
    projects::TFrm_Perfil &abrir()
    {
        // On a second call the new window is built before the old one is destroyed, and references
        // returned earlier then dangle.
        ventana = std::make_unique<projects::TFrm_Perfil>();
        ventana->show();
        return *ventana;
    }
    db::TableDataset &p() { return dm->perfilTb(); }
    // The rows the window shows: the list's own in list mode, else the record's cursor.
    db::TableDataset &cursor() { return ventana && ventana->enListado() ? ventana->listadoProyectos() : p(); }

    void proyecto(int id, const char *codigo, int tipo = 1, int estado = 0, bool eliminado = false,
                  const char *propiedad = "Promociones Ebro")
    {
        db::SqlStatement s("INSERT INTO PROYECT (IDPROYECT, CODPROY, DESCRIP, MONEDA, TIPUSPRESUPTO, ESTADOPROYECTO,"
                           " ELIMINADO, PRES_FECHA, PROPIEDAD, PROP_NCONTABLE, IMPORTEPRESUPUESTO, THORA_OP, THORA_AY,"
                           " THORA_PE) VALUES (:i, :c, :d, 'Euro', :t, :e, :b, :f, :pr, '4300007', :imp, 20, 15, 12)");
        s.bind("i", id).bind("c", QString::fromLatin1(codigo)).bind("d", QStringLiteral("Obra %1").arg(id));
        // Values derive from the id so that rows can be told apart: id 3 gives "Obra 3",
        // 2024-01-04 and an amount of 3000.
        s.bind("t", tipo).bind("e", estado).bind("b", eliminado).bind("f", QDate(2024, 1, 1).addDays(id));
        s.bind("pr", QString::fromUtf8(propiedad)).bind("imp", 1000.0 * id);
        dm->Ejecutar_SQL(s);
    }
    void cliente(int nreg, const char *nombre, const char *cuenta)
    {
        db::SqlStatement s("INSERT INTO BD_CLIEN (NREG, NOM, NIF, MAIL, NCONTABLE) VALUES (:n, :m, 'B50000001', "
                           "'obras@ebro.es', :c)");
        dm->Ejecutar_SQL(s.bind("n", nreg).bind("m", QString::fromUtf8(nombre)).bind("c", QString::fromLatin1(cuenta)));
    }
    // The project the window shows, made current as a module opening leaves it.
    void actual(int id)
    {
        p().open();
        // A failed ASSERT leaves only this helper, so the calling test goes on with no project
        // configured.
        ASSERT_TRUE(p().locate(QStringLiteral("idProyect"), {id}));
        dm->Configurar_Proyecto_Actual();
    }

    // ---- the user at the window
    QLineEdit *caja(const char *campo) { return qobject_cast<QLineEdit *>(ventana->campo(QLatin1String(campo))); }
    // Types into a box and confirms it, as the user leaves it.
    void teclear(const char *campo, const QString &texto)
    {
        QLineEdit *e = caja(campo);
        ASSERT_TRUE(e) << campo;
        e->setFocus();
        e->selectAll();
        // keyClicks with an empty text would send nothing and leave the old content, so the
        // selected text is deleted instead.
        if (texto.isEmpty())
            QTest::keyClick(e, Qt::Key_Delete);
        else
            QTest::keyClicks(e, texto);
        QTest::keyClick(e, Qt::Key_Return);
    }
    static void elegir(QComboBox *combo, int indice)
    {
        combo->setCurrentIndex(indice);
        // setCurrentIndex does not emit activated, which Qt keeps for choices by the user, so it
        // is emitted here.
        emit combo->activated(indice);
    }
    // Picks the customer in its picker.
    void elegirCliente(DialogScript &guion, int nreg)
    {
        guion.answerDialog(
            [nreg](QDialog *d) {
                auto *f = qobject_cast<projects::TFormSeleccionMaestro *>(d);
                EXPECT_TRUE(f && f->qrSeleccion->locate(QStringLiteral("NREG"), {nreg}));
                if (f)
                    f->bbAceptar->click();
                return d->result();
            },
            QStringLiteral("FormSeleccionCliente"));
    }
    // A new project that passes every check, ready for "Aceptar".
    void nuevoValido(DialogScript &guion)
    {
        ventana->acNuevoProyecto->trigger();
        teclear("CODPROY", QStringLiteral("ob1"));
        teclear("DESCRIP", QStringLiteral("Vivienda unifamiliar"));
        teclear("MONEDA", QStringLiteral("Euro"));
        elegir(ventana->cbTipusPresupto, 0);
        // Queued before the click, because the picker is answered while the click is still being
        // handled.
        elegirCliente(guion, 7);
        ventana->bbSeleccionarCliente->click();
    }
    int contar(const char *sql) { return dm->Entero_SQL(db::SqlStatement(sql)); }
    // The ids the list shows, in its order.
    QList<int> listados()
    {
        db::TableDataset &d = cursor();
        // Fetches the remaining rows first, so that rowCount() covers the whole list.
        d.fetchAll();
        QList<int> ids;
        for (int fila = 0; fila < d.rowCount(); ++fila)
            ids << d.valueAt(fila, d.fieldIndex("idProyect")).toInt();
        return ids;
    }

    std::unique_ptr<projects::TFrm_Perfil> ventana;
};

} // namespace kuvo::test
