#pragma once

#include "platform/db/sqlstatement.h"
#include "platform/report/report.h"

#include <QCoreApplication>
#include <QString>

#include <memory>
#include <vector>

namespace kuvo::db {
class QueryDataset;
}
namespace kuvo::report {
class Document;
}

namespace kuvo::pricedb {

// The listings of the materials and labour trees: an A4 page with the company logo, the title
// and the selection criteria, a row of column headings, one line per row of the listing's
// query and the footer lines with the page number; the grouped ones print each family's code
// and name before its rows and a rule after them.
class TFormListPrecios {
    Q_DECLARE_TR_FUNCTIONS(kuvo::pricedb::TFormListPrecios)

public:
    virtual ~TFormListPrecios();
    TFormListPrecios(const TFormListPrecios &) = delete;
    TFormListPrecios &operator=(const TFormListPrecios &) = delete;

    db::QueryDataset &qrListado() const { return *m_query; }
    report::Report &informe() { return m_informe; }

    // The rows to list, the caption handed to the preview and the criteria under the title.
    void Preparar(const db::SqlStatement &consulta, const QString &titulo, const QString &criterios);
    // A column on or off (the materials' "% Cob.").
    void Mostrar_Columna(const QString &campo, bool mostrar);
    // The laid-out pages, which outlive the listing.
    std::shared_ptr<report::Document> Documento();

protected:
    struct Columna {
        const char *titulo;
        const char *campo;
        int ancho;
        bool importe = false;
        const char *mascara = nullptr; // of an amount; none: "#,##0.00"
    };
    // titulo: the page's title; the group shows `campoFamilia` and `campoNombre` when given.
    TFormListPrecios(const char *titulo, std::vector<Columna> columnas, const char *campoFamilia = nullptr,
                     const char *campoNombre = nullptr);

private:
    void montar(const std::vector<Columna> &columnas, const char *campoFamilia, const char *campoNombre);

    const char *m_titulo;
    std::unique_ptr<db::QueryDataset> m_query;
    report::Report m_informe;
    report::Element *m_criterios = nullptr;
    QString m_caption;
};

// "Materiales": the rows of one family or chapter.
class TFormListMateriales : public TFormListPrecios {
public:
    TFormListMateriales();
};
// "Materiales": every row, by family.
class TFormListMaterialesFamilia : public TFormListPrecios {
public:
    TFormListMaterialesFamilia();
};
// "Mano de Obra": the rows of one family or chapter.
class TFormListMO : public TFormListPrecios {
public:
    TFormListMO();
};
// "Mano de Obra": every row, by family.
class TFormListMOFamilia : public TFormListPrecios {
public:
    TFormListMOFamilia();
};

} // namespace kuvo::pricedb
