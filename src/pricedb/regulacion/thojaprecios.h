#pragma once

#include "platform/ui/datagrid.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace kuvo::db {
class Dataset;
class MemDataset;
} // namespace kuvo::db


namespace kuvo::pricedb {


// The price sheet of the price trees over a FIEBDC base: the items of the chapter shown are
// copied into memory (MOperaciones), the grids show them with only the price typed, and
// "Regular precios" writes the changed ones into the base, carried up every decomposition that
// uses them, in one go; "Salir sin regular" (or closing the window) drops what was typed. A
// panel over the window's top bar holds both buttons while the sheet is on. The window lends
// its grids and says, through its hooks, what it does itself when the sheet comes and goes.
class THojaPrecios : public QObject {
    Q_OBJECT

public:
    // `ventana` holds the panel; `barra` gives where the window's top bar is now.
    THojaPrecios(QWidget &ventana, std::function<QRect()> barra);
    ~THojaPrecios() override;

    // Where a window's top bar lies now: the widgets of the bar that show.
    static QRect Zona_Barra(const QWidget &ventana, const QList<QWidget *> &barra);

    // The grids that show the sheet while it is on.
    void Fijar_Rejillas(const QList<ui::DataGrid *> &rejillas);
    // A parametric item's price is worked out, not typed: with this set such a row's price
    // cell takes no focus.
    void Proteger_Parametricas(bool proteger) { m_protegerParametricas = proteger; }

    // The window's part when the sheet goes on (true: the tree disabled, the menu detached) or
    // off (false, after `aplicado` prices were written or none: the grids back on the window's
    // rows, read again when something was written, the tree and the menu as before).
    std::function<void(bool on, bool aplicado)> alCambiarModo;

    // Fills the sheet from the rows the grid lists (IDBD, CODIGO, UNIDAD, TIPO and, when they
    // are there, PARAMETRICA and MERMAS), of chapter `padre`, price and description read from
    // the fields named, and turns it on at the row of the current code. False when there is no
    // row.
    bool Entrar(db::Dataset &filas, const QString &padre, const QString &campoPrecio, const QString &campoDescripcion);
    void Modo_Regular_Precios(bool on);
    bool EnModoRegularPrecios() const { return m_on; }

    // Writes the typed prices and turns the sheet off, freeing the operations tree; false when
    // nothing was written. When the base's decompositions come back to themselves the user is
    // told and the sheet stays on, nothing written; a database error leaves the base as it was
    // and propagates.
    bool BRegularClick();
    // Drops what was typed; nothing is written.
    void BNORegularClick();

    // The rows whose price the user changed, with the new price.
    struct Cambio {
        QString codigo;
        double precio = 0;
    };
    QList<Cambio> Cambios() const;

    db::MemDataset *MOperaciones = nullptr;
    QFrame *PanelRegularPrecio = nullptr;
    QLabel *lblRegular = nullptr;
    QPushButton *BRegular = nullptr;
    QPushButton *BNORegular = nullptr;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void colocarPanel();
    void retraducir();
    void enlazarRejillas(bool on);

    QWidget &m_ventana;
    std::function<QRect()> m_barra;
    QList<QPointer<ui::DataGrid>> m_rejillas;
    // What each grid was before the sheet.
    struct Antes {
        std::shared_ptr<const ui::ColumnEditor> editor;
        bool editable = false;
        ui::DataGrid::Selection seleccion = ui::DataGrid::Selection::Row;
    };
    QHash<const ui::DataGrid *, Antes> m_antes;
    bool m_on = false;
    bool m_aplicado = false;
    bool m_protegerParametricas = false;
    // The base the rows are of.
    int m_base = 0;
};

} // namespace kuvo::pricedb
