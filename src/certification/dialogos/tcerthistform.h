#pragma once

#include <QDialog>

class QPushButton;

namespace kuvo::ui {
class DataGrid;
}

namespace kuvo::certification {

class TCertificacioDm;

// "Historial de la Operación": the quantity of one budget operation in every certification of
// the project, each row opening onto its certified measurement rows.
class TCertHistForm : public QDialog {
    Q_OBJECT
public:
    explicit TCertHistForm(TCertificacioDm &dm, QWidget *parent = nullptr);
    ~TCertHistForm() override;

    void Establecer_Operacion(int idProyect, int numReg);
    // Opens the history and shows it modally; closes it afterwards.
    void Mostrar();
    // Opens the history for the operation set (what showing does first).
    void Abrir();

    ui::DataGrid *HistorialTv = nullptr;
    ui::DataGrid *DetalleTv = nullptr;
    QPushButton *CerrarBtn = nullptr;

private:
    void seguirCertificacion();
    TCertificacioDm &m_dm;
};

} // namespace kuvo::certification
