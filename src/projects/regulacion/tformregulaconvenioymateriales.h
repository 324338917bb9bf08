#pragma once

#include "platform/ui/numberspinbox.h"

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace kuvo::projects {

// "Configuración de país, moneda y bancos de precios": the main country and reference currency
// of the configuration, and the regulation of the labour agreements and of the materials by an
// exchange value and a percentage each.
class TFormRegulaConvenioYMateriales : public QWidget {
    Q_OBJECT

public:
    explicit TFormRegulaConvenioYMateriales(QWidget *parent = nullptr);
    ~TFormRegulaConvenioYMateriales() override;

    QLabel *Lbl_Ayuda = nullptr;
    QLineEdit *edt_PAIS = nullptr;
    QLineEdit *edt_MONEDA = nullptr;
    QToolButton *Btn_Paises = nullptr;
    ui::NumberSpinBox *edt_REGCAMBIO = nullptr;
    ui::NumberSpinBox *edt_REGMOBRA = nullptr;
    ui::NumberSpinBox *edt_REGMATER = nullptr;
    QPushButton *Btn_Manobra = nullptr;
    QPushButton *Btn_Material = nullptr;
    QProgressBar *Barrita = nullptr;
    QPushButton *Btn_Aceptar = nullptr;
    QPushButton *Btn_Cancelar = nullptr;

    void FormShow();
    void Btn_PaisesClick();
    // "Calcular": fills the preview columns and opens the regulation window with the factor.
    void Btn_ManobraClick();
    void Btn_MaterialClick();
    // Keeps the country and currency in the configuration and in the settings, and closes.
    void Btn_AceptarClick();
    // Drops a pending country change and closes.
    void Btn_CancelarClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void retraducir();
    void calcular(bool mobra);

    bool m_mostrado = false;
};

} // namespace kuvo::projects
