#pragma once

#include <QDialog>

#include <memory>

class QPushButton;
class QTabWidget;

namespace kuvo::db {
class QueryDataset;
}
namespace kuvo::ui {
class DataGrid;
}

namespace kuvo::certification {

class TCertificacioDm;

// "Resumen Certificaciones": the project's certifications with their figures and how much of
// each is collected, and the project's customer due dates; prints either list, a due date's
// receipt, and opens the invoice read-only. Changes no data.
class TCertificacioResumForm : public QDialog {
    Q_OBJECT
public:
    explicit TCertificacioResumForm(TCertificacioDm &dm, QWidget *parent = nullptr);
    ~TCertificacioResumForm() override;

    // The due dates of this project (the current one).
    void Abrir(int idProyect);

    // The actions.
    void ImprimirClick();
    void ReciboClick();
    void VerClick();
    // Enables the buttons for the page and the rows selected.
    void Actualizar_Botones();

    QTabWidget *pcResumen = nullptr;
    QWidget *tsCertificaciones = nullptr;
    QWidget *tsVencimientos = nullptr;
    ui::DataGrid *CertMasterTv = nullptr;
    ui::DataGrid *grVencimientosTv = nullptr;
    QPushButton *ImprimirBtn = nullptr;
    QPushButton *ReciboBtn = nullptr;
    QPushButton *VerBtn = nullptr;
    QPushButton *AceptarBtn = nullptr;
    QPushButton *CancelarBtn = nullptr;

    db::QueryDataset &qrVencimientos() { return *m_vencimientos; }
    // The statement of the due dates (parameter 1: the project).
    static QString TextoVencimientos();

private:
    void imprimirCertificaciones();
    void imprimirVencimientos();

    TCertificacioDm &m_dm;
    std::unique_ptr<db::QueryDataset> m_vencimientos;
    int m_idProyect = 0;
    bool m_descuento = true;
};

} // namespace kuvo::certification
