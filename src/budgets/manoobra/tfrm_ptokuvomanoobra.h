#pragma once

#include <QDialog>
#include <QString>
#include <QVariant>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kuvo::projects {
class EnlaceCampos;
}

namespace kuvo::budgets {

class TOperacionsDm;

// "Mano de Obra": the yield and hour price of the three worker categories of the budget line
// under the cursor of the line store, with the labour cost per unit each gives. The edits write
// into the line itself, which is put in edit and left so: the caller posts it after "Aceptar"
// (exec() gives QDialog::Accepted) or cancels it otherwise. Created per use, shown modally.
class TFrm_PtoKuvoManoObra : public QDialog
{
    Q_OBJECT

public:
    explicit TFrm_PtoKuvoManoObra(TOperacionsDm &ops, QWidget *parent = nullptr);
    ~TFrm_PtoKuvoManoObra() override;

    // What an edit stores of a typed value: 0 when emptied, else four decimals with ties to even.
    static double Valor_Introducido(const QVariant &valor);

    QLabel *lbTitulo = nullptr;
    QLabel *lbCabecera = nullptr;
    QLabel *lbOperario = nullptr;
    QLabel *lbAyudante = nullptr;
    QLabel *lbPeon = nullptr;
    QLineEdit *dbeREND_OP = nullptr;
    QLineEdit *dbeREND_AY = nullptr;
    QLineEdit *dbeREND_PE = nullptr;
    QLineEdit *dbePHORA_OP = nullptr;
    QLineEdit *dbePHORA_AY = nullptr;
    QLineEdit *dbePHORA_PE = nullptr;
    QLineEdit *dbeCostUdOp = nullptr;
    QLineEdit *dbeCostUdAy = nullptr;
    QLineEdit *dbeCostUdPe = nullptr;
    QPushButton *Btn_Aceptar = nullptr;
    QPushButton *Btn_Cancelar = nullptr;

    void Btn_AceptarClick();
    void Btn_CancelarClick();

private:
    // Any of the six edits, once the user changed it: the field takes the value and the line's
    // shown costs are worked out again at once.
    void validar(const QString &campo, const QVariant &valor);
    void retraducir();

    TOperacionsDm &m_ops;
    projects::EnlaceCampos *m_enlace = nullptr;
};

} // namespace kuvo::budgets
