#pragma once

#include "platform/db/sqlstatement.h"

#include <QDate>
#include <QString>

#include <initializer_list>
#include <utility>
#include <QWidget>

class QToolBar;

namespace kuvo::db {
class QueryDataset;
}
namespace kuvo::ui {
class DataGrid;
}

namespace kuvo::purchasing {

// What the purchasing document lists share: a tool bar over a read-only banded grid of one
// query keyed by the document's number, the week shown when the window first shows, and the
// list read again on a document after every change.
class ListaCompras : public QWidget {
    Q_OBJECT

public:
    ~ListaCompras() override;

protected:
    ListaCompras(const char *nombre, const char *clave, QWidget *parent);

    // The list's statement as the last search (or the week) left it.
    virtual db::SqlStatement sentencia() const = 0;
    // The window's first showing: this week's list.
    virtual void primeraVista() = 0;
    // After each reading of the list.
    virtual void listaLeida() {}

    void showEvent(QShowEvent *event) override;
    // Opens the list again on the document of that number, or on the first row when it is gone.
    void reabrir(int numero);
    int actual() const;
    bool vacia() const;
    // A column of the grid; a check box for a logical field.
    void columna(const char *campo, const char *banda, int ancho, bool llenar = false, bool marca = false);
    // The bands' and columns' captions; the list shown again in the new texts.
    using Rotulos = std::initializer_list<std::pair<const char *, QString>>;
    void rotular(Rotulos bandas, Rotulos columnas);
    // "<antes>Monday<a>Sunday<despues>", the week's caption.
    static QString Texto_Semana(const QString &antes, const QDate &lunes, const QString &a, const QString &despues);
    // The list's layout: the tool bar above the grid.
    void montar();

    QToolBar *m_barra = nullptr;
    ui::DataGrid *m_rejilla = nullptr;
    db::QueryDataset *m_consulta = nullptr;

private:
    QString m_clave;
    bool m_mostrado = false;
};

} // namespace kuvo::purchasing
