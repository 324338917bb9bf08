#pragma once

#include "projects/maestros/fichas/subcuentasmaestros.h"
#include "projects/maestros/fichas/tformarchivosficha.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kuvo::db {
class QueryDataset;
}
namespace kuvo::ui {
class DataGrid;
class ListRefresh;
}

namespace kuvo::projects {

// What the customer, supplier, worker and bank pickers share: the master table listed in a
// read-only grid, narrowed by a part of the name, reordered by a click on a column title, and
// the key of the row accepted (0 when nothing was chosen).
class TFormSeleccionMaestro : public QDialog {
    Q_OBJECT

public:
    struct Columna {
        const char *campo;
        const char *titulo;
        int ancho;
        bool visible;
        // A click on its title orders the list by it.
        bool ordena;
    };
    struct Clase {
        TipoMaestro tipo;
        const char *nombreObjeto;
        const char *titulo;
        const char *instrucciones;
        const char *etiquetaBuscar; // nullptr: no search
        const char *nombreBuscar;
        const char *nombreMostrar;
        // The columns read (a text of the code's own) and the order of the list at first.
        const char *columnas;
        const char *ordenInicial;
        std::initializer_list<Columna> rejilla;
        bool soloActivos;
        bool aceptarPorDefecto;
        // The record form in its create mode, when the picker offers "Nuevo"; the record
        // saved last is the row under the cursor on return.
        ResultadoFicha (*nuevo)();
    };
    ~TFormSeleccionMaestro() override;

    int nregElegido() const { return m_nregElegido; }
    const QString &ultimaBusqueda() const { return m_ultimaBusqueda; }

    QLabel *lbInstrucciones = nullptr;
    QLabel *lbBuscar = nullptr;
    // The search box turns what is typed to upper case, and Return in it searches (it never
    // accepts the list); absent in the bank picker.
    QLineEdit *deCadena = nullptr;
    QPushButton *bbMostrar = nullptr;
    ui::DataGrid *grSeleccion = nullptr;
    // Only where the class names a record form to create with.
    QPushButton *bbNuevo = nullptr;
    QPushButton *bbAceptar = nullptr;
    QPushButton *bbCancelar = nullptr;
    db::QueryDataset *qrSeleccion = nullptr;

public slots:
    void reject() override;

protected:
    TFormSeleccionMaestro(const Clase &clase, QWidget *parent);
    bool eventFilter(QObject *objeto, QEvent *evento) override;

    // Opens the list, shows the dialog modally and gives the chosen key (0: none).
    int ejecutar();
    // A field of the row under the cursor, empty when the list is empty.
    QString campoFila(const char *campo) const;
    QString traducir(const char *texto) const;

private:
    void retraducir();
    void abrirLista(const QString &busqueda, const QString &orden);
    void bbMostrarClick();
    void grSeleccionTitleClick(const QString &columna);
    void bbAceptarClick();
    void bbCancelarClick();
    void bbNuevoClick();

    const Clase &m_clase;
    QStringList m_titulos;
    int m_nregElegido = 0;
    QString m_ultimaBusqueda;
    ui::ListRefresh *m_refresco = nullptr;
};

} // namespace kuvo::projects
