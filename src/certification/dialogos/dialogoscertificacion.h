#pragma once

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace kuvo::ui {
class DataGrid;
}
namespace kuvo::db {
class QueryDataset;
}

namespace kuvo::certification {

class TCertificacioDm;

// "Calculo del Anticipo": the amount of an advance or a retention from a percentage of the
// budget total, or the percentage from the amount.
class TCertificacioCalcExtresForm : public QDialog {
    Q_OBJECT
public:
    explicit TCertificacioCalcExtresForm(QWidget *parent = nullptr);
    // 1 advance, any other kind retention.
    void Establecer_Tipo(int tipo);
    // The caller fills the three boxes; shown modally: the amount typed on OK, else `actual`.
    double Calcular(double actual);

    QLabel *AyudaLbl = nullptr;
    QLabel *TpcLbl = nullptr;
    QLineEdit *TotaPresupEdt = nullptr;
    QLineEdit *TpcFactEdt = nullptr;
    QLineEdit *ImportFactEdt = nullptr;
    QPushButton *OkBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

private:
    void TpcFactEdtChange();
    void ImportFactEdtChange();
    bool m_desdeTpc = false;
    bool m_desdeImporte = false;
};

// "Opción de la Retención": option 1 deducts the retention before the tax base, option 2 from
// the total with VAT.
class TFormCertOpcion : public QDialog {
    Q_OBJECT
public:
    explicit TFormCertOpcion(QWidget *parent = nullptr);
    QRadioButton *RadioButton1 = nullptr;
    QRadioButton *RadioButton2 = nullptr;
    QPushButton *Btn_Aceptar = nullptr;
    QPushButton *Btn_Cancelar = nullptr;
};
// The retention option of the current certification: asked, stored in the certification and
// remembered as the default of new ones. A registered certification is refused.
void ElegirOpcionRetencion(TCertificacioDm &dm);

// "Seleccionar": the print options of a certification without budget.
class TFrmSelOpSinPto : public QDialog {
    Q_OBJECT
public:
    explicit TFrmSelOpSinPto(QWidget *parent = nullptr);
    // In the order the printout reads them.
    std::array<QCheckBox *, 11> Opciones{};
    QPushButton *OkBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
};

// "Mediciones": the certified measurement rows of one line in one certification, read only.
class TFormCertVerMediciones : public QDialog {
    Q_OBJECT
public:
    TFormCertVerMediciones(TCertificacioDm &dm, int idProyect, int numReg, int idCertificacio, const QString &cabecera,
                           QWidget *parent = nullptr);
    ~TFormCertVerMediciones() override;
    QLabel *CabeceraLbl = nullptr;
    ui::DataGrid *MedicionesTv = nullptr;
    db::QueryDataset *MedicionesQu = nullptr;
};
void VerMedicionesCertificadas(TCertificacioDm &dm, int idProyect, int numReg, int idCertificacio,
                               const QString &cabecera);

// "Nueva Certificación": number, invoice number, date and system of the certification being
// appended to CertMaster.
class TCertificacioNouForm : public QDialog {
    Q_OBJECT
public:
    explicit TCertificacioNouForm(TCertificacioDm &dm, QWidget *parent = nullptr);
    void Establecer_Tipo(int tipus) { m_tipus = tipus; }
    void Permitir_Sistema(bool permitir);
    // A typed two-digit year: 50 to 99 are 19xx, 00 to 49 20xx.
    static int Siglo(int anyo);

    QLineEdit *NumCertificacioEdt = nullptr;
    QLineEdit *NumFacturaEdt = nullptr;
    QDateEdit *FechaEdt = nullptr;
    QLabel *SistemaLbl = nullptr;
    QComboBox *SistCertificacioCb = nullptr;
    QToolButton *AyudaBtn = nullptr;
    QPushButton *OkBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    TCertificacioDm &m_dm;
    int m_tipus = 0;
    bool m_mostrado = false;
};

} // namespace kuvo::certification
