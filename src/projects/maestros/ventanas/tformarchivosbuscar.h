#pragma once

#include "projects/maestros/ventanas/filtromaestro.h"
#include "projects/maestros/ventanas/tformarchivosdialogo.h"

#include <QString>

#include <initializer_list>

class QComboBox;
class QLabel;
class QLineEdit;

namespace kuvo::projects {

// What the four master-file selection dialogs share: an optional type or category list, the
// column to look in and a text to find, turned into the window's filter and into the sentence
// that describes it. The dialog is marked cancelled until it is accepted.
class TFormArchivosBuscar : public TFormArchivosDialogo {
    Q_OBJECT

public:
    ~TFormArchivosBuscar() override;

    bool cancelado() const { return m_cancelado; }

    // "Tipo:" or "Categoría:" and its list; absent in the banks' dialog.
    QLabel *lbClase = nullptr;
    QComboBox *cbClase = nullptr;
    QLabel *lbCampo = nullptr;
    QComboBox *cbCampo = nullptr;
    QLabel *lbTexto = nullptr;
    // Turns what is typed to upper case.
    QLineEdit *deTexto = nullptr;

public slots:
    void accept() override;

public:
    // What each dialog of the family says and does differently.
    struct Clase {
        const char *nombreObjeto;
        const char *titulo;
        // nullptr: no type or category list.
        const char *etiquetaClase;
        // The first entry of the list (all records).
        const char *todos;
        // Fixed entries after it, with the value each one filters on; empty: the types are
        // read from the database (llenarTipos).
        std::initializer_list<std::pair<const char *, const char *>> categorias;
        // The search columns, in the order of CampoBusqueda.
        std::initializer_list<const char *> campos;
        // The description: the file, then the piece of the list's choice (the fixed pieces of
        // each entry, or only the first one when the others are types: "Tipo: " + entry +
        // ". "), then the text between an opening and a closing of its column.
        const char *archivo;
        std::initializer_list<const char *> piezas;
        std::initializer_list<const char *> aperturas;
        const char *comilla;
        std::initializer_list<const char *> cierres;
    };

protected:
    TFormArchivosBuscar(const Clase &clase, QWidget *parent);

    // Fills the list, shows the dialog modally and gives the filter and the description; false,
    // and everything empty, when it was not accepted.
    bool ejecutar(FiltroMaestro &filtro, QString &descripcion);
    // The types after the first entry: the statement's rows, value and description.
    virtual void llenarTipos() {}
    void anadirTipos(const db::SqlStatement &sentencia);
    // The chosen entry's value as text ("" for the first entry).
    QString claveElegida() const;

private:
    void retraducir();

    const Clase &m_clase;
    bool m_cancelado = true;
};

} // namespace kuvo::projects
