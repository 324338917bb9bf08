#pragma once

// The own-kind budget editor over the shared budget, opened as the menu opens it.
#include "budgets/editor/tfrm_rendimiento.h"

#include "platform/db/locks.h"
#include "platform/ui/datagrid.h"
#include "projects/ficha/tformseleccionproyecto.h"

#include "operaciones/operacionesfixture.h"
#include "selectorproyecto.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

#include <memory>

namespace kuvo::test {

class Editor : public OperacionesTest {
protected:
    void TearDown() override
    {
        cerrar();
        OperacionesTest::TearDown();
    }

    // As the menu opens it: the project current, its row in edit (the lock), the window shown.
    void abrir(int id = 1)
    {
        db::TableDataset &p = dm->perfilTb();
        if (!p.isActive())
            p.open();
        ASSERT_TRUE(p.locate(QStringLiteral("idProyect"), {id}));
        dm->Configurar_Proyecto_Actual();
        ASSERT_TRUE(p.edit());
        // An empty budget opens the numbering wizard after its first paint: the user closes it.
        db::SqlStatement lineas("SELECT COUNT(*) FROM REN_PROY WHERE IDPROYECT = :p");
        if (dm->Entero_SQL(lineas.bind("p", id)) == 0)
            dialogs.answerDialog([](QDialog *) { return int(QDialog::Rejected); }, QStringLiteral("PresupSelecTipoNumForm"));
        editor = std::make_unique<budgets::TFrm_Rendimiento>();
        editor->show();
        QCoreApplication::processEvents();
        editor->MessageTmr->stop(); // the tests drive its ticks
    }
    void cerrar()
    {
        if (!editor)
            return;
        editor->close();
        editor.reset();
    }
    // The focused row moved to a line, as the user's click does.
    void enFila(const char *campos, const QVariantList &valores)
    {
        ASSERT_TRUE(lineasTb().locate(QLatin1String(campos), valores)) << campos;
        editor->MessageTmr->stop();
    }
    int fila() const { return operaciones->PartidesProjecteTb().currentRow(); }
    ui::DataGrid::CellAccess acceso(const char *columna)
    {
        return editor->GridOperacions->cellAccess(fila(), editor->GridOperacions->column(QLatin1String(columna)));
    }
    bool puedeBloquear(OtroPuestoMaestro &otro, int id)
    {
        const bool ok = otro.tomar(QStringLiteral("PROYECT"), QStringLiteral("IDPROYECT"), {id});
        otro.soltar();
        return ok;
    }
    void lineaSinMateriales(int numreg, double medicion)
    {
        partida(1, numreg, 2, 1, 2, {{"CODBAS", "EDI"}, {"CODCAP", "C01"}, {"CODOBR", "O01"}, {"MEDICION", medicion},
                                     {"UNIDAD", "m"}, {"OPMEMO", "Sin descomponer"}, {"T_PRECIO_UD", 12.5}});
    }
    int cabeceras(int id)
    {
        db::SqlStatement s("SELECT COUNT(*) FROM REN_PROY WHERE IDPROYECT = :p AND (Tipus = 2 OR Tipus = 3)");
        return dm->Entero_SQL(s.bind("p", id));
    }
    void elegirProyecto(int id, bool yCancelar) { ElegirProyecto(dialogs, id, yCancelar); }
    // The shots of the window for a look by eye, when KUVO_TEST_SHOTS names a folder.
    void foto(const QString &nombre)
    {
        const QString carpeta = qEnvironmentVariable("KUVO_TEST_SHOTS");
        if (carpeta.isEmpty())
            return;
        QCoreApplication::processEvents();
        editor->grab().save(QDir(carpeta).filePath(nombre + QStringLiteral(".png")));
    }
    // The same with a dialog the editor shows, where it stands over it.
    void fotoEncima(QWidget *dialogo, const QString &nombre)
    {
        const QString carpeta = qEnvironmentVariable("KUVO_TEST_SHOTS");
        if (carpeta.isEmpty())
            return;
        QCoreApplication::processEvents();
        QPixmap imagen = editor->grab();
        QPainter p(&imagen);
        p.drawPixmap(dialogo->geometry().topLeft() - editor->geometry().topLeft(), dialogo->grab());
        p.end();
        imagen.save(QDir(carpeta).filePath(nombre + QStringLiteral(".png")));
    }

    DialogScript dialogs;
    std::unique_ptr<budgets::TFrm_Rendimiento> editor;
};

} // namespace kuvo::test
