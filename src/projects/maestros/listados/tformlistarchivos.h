#pragma once

#include "platform/db/sqlstatement.h"
#include "platform/report/report.h"
#include "projects/maestros/fichas/subcuentasmaestros.h"

#include <QCoreApplication>
#include <QString>

#include <initializer_list>
#include <memory>

namespace kuvo::db {
class QueryDataset;
}
namespace kuvo::report {
class Document;
}

namespace kuvo::projects {

class TFormArchivosFicha;

// What the eight master-file reports share: an A4 page with the company logo, the title and,
// on lists, the selection criteria in the page header, the footer lines and the page number at
// the foot, and one block of labelled values per record (lists: every row of the window's list
// query; cards: the one record of the key). The subclasses describe their blocks.
class TFormListArchivos {
    Q_DECLARE_TR_FUNCTIONS(TFormListArchivos)

public:
    virtual ~TFormListArchivos();
    TFormListArchivos(const TFormListArchivos &) = delete;
    TFormListArchivos &operator=(const TFormListArchivos &) = delete;

    // One value after a label: a field of the row (or, with no field, the text the report
    // fills in); width in report units; a mask for numbers.
    struct Valor {
        const char *campo;
        int ancho;
        const char *mascara = nullptr;
    };
    // A label and its values, at a row of the block and a left edge; the label takes
    // `anchoEtiqueta` units. A label of "Historial" with the memo field stretches downwards.
    struct Celda {
        const char *etiqueta;
        int fila;
        int x;
        int anchoEtiqueta;
        std::initializer_list<Valor> valores;
    };

    db::QueryDataset &qrListado() const { return *m_query; }
    report::Report &informe() { return m_informe; }
    // The report's own title: printed on the page and handed to the preview, which names the
    // exported files and the mail subject after it.
    QString titulo() const;

    // Lists: the rows of the window's statement, the caption as the selection criteria.
    void Preparar_Lista(const db::SqlStatement &lista, const QString &criterios);
    // Cards: the record of the key (none: the page with empty values).
    void Preparar_Ficha(int nreg);

    // The laid-out pages.
    std::shared_ptr<report::Document> Documento();
    // Shown in the preview; returns once it is closed.
    void Previsualizar();

    // The card of a record of the kind, previewed.
    static void Imprimir_Ficha(TipoMaestro tipo, int nreg);
    // A record form's "Ficha...": the card of the stored row of the form's key (unsaved
    // changes are not printed; a record not saved yet gives the empty card).
    static void Conectar_Ficha(TFormArchivosFicha &form);
    static std::unique_ptr<TFormListArchivos> Crear_Lista(TipoMaestro tipo);
    static std::unique_ptr<TFormListArchivos> Crear_Ficha(TipoMaestro tipo);

protected:
    // contexto: the class whose translations the texts are.
    TFormListArchivos(TipoMaestro tipo, bool ficha, const char *contexto, const char *titulo);

    // A text of the subclass's own (its titles).
    QString traducir(const char *texto) const;
    // The block of each record.
    void anadirCeldas(std::initializer_list<Celda> celdas);
    // The element showing a value without field, to be filled before the print.
    report::Element *elementoLibre(int indice) const;

    // The blocks of the family. Customers and suppliers: the contact data, on cards with the
    // payment document (and, for customers, the delivery line: the first value without field)
    // and the notes; banks: the contact data, on cards the type line and the notes; workers:
    // the personal and pay data with the computed pay figures, on cards the notes.
    void anadirCeldasContacto(bool entrega);
    void anadirCeldasBanco();
    void anadirCeldasObrero();

    static constexpr int AltoFila = 14;

private:
    void montarPagina();
    void anadirLineaSector();
    // The first rows of the contact and bank blocks: account, name, tax id, contact person,
    // telephones, fax and address.
    void anadirContactoPrincipal();

    TipoMaestro m_tipo;
    bool m_ficha;
    const char *m_contexto;
    const char *m_titulo;
    std::unique_ptr<db::QueryDataset> m_query;
    report::Report m_informe;
    report::Element *m_criterios = nullptr;
    QList<report::Element *> m_libres;
    int m_filas = 0;
};

} // namespace kuvo::projects
