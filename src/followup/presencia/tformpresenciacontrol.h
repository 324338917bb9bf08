#pragma once

#include "followup/presencia/tformpresenciabuscar.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;

namespace kuvo::db {
class QueryDataset;
}
namespace kuvo::ui {
class DataGrid;
}

namespace kuvo::followup {

// "Control de Presencia": the attendance cards of a period (this week when it opens) with
// their worker, project and reference, hours, prices, amounts and column totals; from it cards
// are created, viewed, changed, deleted and searched, and the current card's worker record is
// opened. The window frees itself when closed.
class TFormPresenciaControl : public QWidget {
    Q_OBJECT

public:
    explicit TFormPresenciaControl(QWidget *parent = nullptr);
    ~TFormPresenciaControl() override;

    // The actual dates of the task's chain and of the chart's summary row, from the cards.
    static void Actualizar_Fechas_Reales_Tareas(int chart, int tarea);

    // The statement of the list for a condition (empty: every card).
    static QString Sentencia(const QString &condicion);
    // The reference, its description, the total amount and the absence's letter of each card.
    static void Campos_Calculados(db::QueryDataset &q);
    // The list's criteria, statement and caption as they stand (the listings take them over).
    const CriteriosPresencia &Criterios() const { return m_criterios; }
    // The current card's number; 0 on an empty list.
    int Ficha_Actual() const;

    void Controlar_NuevoClick();
    void Btn_VerClick();
    void Controlar_EditarClick();
    void Btn_BorrarClick();
    void Controlar_BuscarClick();
    // The listings of the cards listed, refused on an empty list.
    void Controlar_ImprimirClick();
    void sbFichaObreroClick();
    // Lists the cards of the criteria (the window's opening does it with this week's days).
    void Abrir(const CriteriosPresencia &criterios);

    QToolButton *Btn_Nuevo = nullptr;
    QToolButton *Btn_Ver = nullptr;
    QToolButton *Btn_Editar = nullptr;
    QToolButton *Btn_Borrar = nullptr;
    QToolButton *Btn_Buscar = nullptr;
    QToolButton *Btn_Imprimir = nullptr;
    QLineEdit *NombreObrero = nullptr;
    QToolButton *sbFichaObrero = nullptr;
    QLineEdit *CATEGORIA = nullptr;
    QLineEdit *NifObrero = nullptr;
    QLineEdit *PRECIO_H = nullptr;
    QLineEdit *PRECIO_HE = nullptr;
    ui::DataGrid *grPresencia = nullptr;
    db::QueryDataset *qrPresencia = nullptr;
    QMenu *pmPresencia = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void retraducir();
    bool vacia() const;
    void reabrir(int numFicha);
    void mostrarObrero();
    void ponerTitulo();

    CriteriosPresencia m_criterios;
    bool m_mostrado = false;
    QList<QLabel *> m_etiquetas;
};

} // namespace kuvo::followup
