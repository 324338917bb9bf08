#pragma once

#include "platform/db/memdataset.h"
#include "platform/report/report.h"
#include "projects/maestros/fichas/subcuentasmaestros.h"

#include <QCoreApplication>
#include <QString>

#include <memory>

namespace kuvo::core {
class TFrm_Preview;
}
namespace kuvo::report {
class Document;
}

namespace kuvo::projects {

// What the label sheet and the envelope blocks share: the in-memory address table
// `taEtiquetas` (ETINOM 35, ETIPER 35, ETIDIR 35, ETICP 5, ETIPOB 35, ETIPRV 25; longer values
// are cut), one detail band per address, the preview titled after the report.
class TFormListDirecciones {
    Q_DECLARE_TR_FUNCTIONS(TFormListDirecciones)

public:
    virtual ~TFormListDirecciones();
    TFormListDirecciones(const TFormListDirecciones &) = delete;
    TFormListDirecciones &operator=(const TFormListDirecciones &) = delete;

    db::MemDataset &taEtiquetas() { return *m_tabla; }
    report::Report &informe() { return m_informe; }

    void Anadir(const QString &nom, const QString &per, const QString &dir, const QString &cp, const QString &pob,
                const QString &prv);
    // One address per row of the list, from its first row (workers have no contact person).
    void Llenar(db::Dataset &lista, TipoMaestro tipo);

    // Labels and envelopes have titles of their own: the exported files and the mail subject
    // take it, so one does not overwrite the other.
    virtual QString titulo() const = 0;

    std::shared_ptr<report::Document> Documento();
    // The modeless preview, which keeps the pages and frees itself on close.
    core::TFrm_Preview *Preview();

protected:
    TFormListDirecciones();
    // A text field of the detail band; measures in millimetres.
    report::Element &campo(const char *nombre, double left, double top, double width, double height, int puntos,
                           bool negrita = false);
    static QFont arial(int puntos, bool negrita = false);

    std::unique_ptr<db::MemDataset> m_tabla;
    report::Report m_informe;
};

// Address labels: an A4 sheet of three columns of 8 labels.
class TFormListEtiquetas : public TFormListDirecciones {
public:
    TFormListEtiquetas();
    QString titulo() const override;
};

// Envelope address blocks, four to an A4 page, with the company's footer lines.
class TFormListEnvios : public TFormListDirecciones {
    Q_DECLARE_TR_FUNCTIONS(TFormListEnvios)

public:
    TFormListEnvios();
    QString titulo() const override;
    // The footer lines printed on every block; taken from the configuration when created.
    void Pies(const QString &pagina1, const QString &pagina2);
};

// The window's actions: every row of the list as an address, previewed.
core::TFrm_Preview *Mostrar_Etiquetas(db::Dataset &lista, TipoMaestro tipo);
core::TFrm_Preview *Mostrar_Envios(db::Dataset &lista, TipoMaestro tipo);

} // namespace kuvo::projects
