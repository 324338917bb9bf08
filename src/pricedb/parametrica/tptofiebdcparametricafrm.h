#pragma once

#include "pricedb/parametrica/toperacionparametrica.h"

#include <QDialog>
#include <QString>

#include <array>
#include <memory>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace kuvo::pricedb {

// "Paramétricas": the options of a parametric item, one drop-down list per parameter. Every
// change evaluates the combination (a rejected one is replaced by the first allowed one that
// keeps the option just changed); Accept is enabled exactly while the combination shown is
// allowed and evaluated, and that holds from the moment it opens.
class TPtoFIEBDCParametricaFrm : public QDialog {
    Q_OBJECT

public:
    explicit TPtoFIEBDCParametricaFrm(QWidget *parent = nullptr);
    ~TPtoFIEBDCParametricaFrm() override;

    // Loads the definition, fills the lists with the first option of each parameter selected,
    // shows the unit and the default description, sizes itself by the number of parameters and
    // evaluates that first combination. False when the definition could not be loaded.
    bool Preparar(const QString &definicion, const QString &familia, const QString &unidad,
                  const QString &descripcionDefecto);

    // Evaluates the options shown after a change of list `cambiada` (0 for A … 3 for D; -1 for
    // none, as when it opens).
    void ComboBoxOpcChange(int cambiada);

    // The option numbers shown (selected index + 1; -1 for a hidden list).
    std::array<int, 4> OpcionesMostradas() const;
    // True while the combination shown is allowed and evaluated: Accept is enabled then.
    bool Evaluada() const { return evaluada_; }
    // The results of the last evaluation with the options shown.
    ResultadoParametrica Resultados() const;
    TOperacionParametrica &Operacion() const { return *operacion_; }

    QLabel *LabelCabecera = nullptr;
    QLabel *LabelUd = nullptr;
    QLabel *LabelOp = nullptr;
    std::array<QWidget *, 4> PanelOpc{};
    std::array<QLabel *, 4> LabelOpc{};
    std::array<QComboBox *, 4> ComboBoxOpc{};
    QPushButton *AcceptarBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
    QWidget *ErrorPnl = nullptr;
    QLabel *BlinkPnl = nullptr;
    QLabel *LabelError = nullptr;

public slots:
    void accept() override;

private:
    // The first allowed combination keeping list `cambiada` (-1: none), A outermost and D
    // fastest; false when there is none (`opciones` unchanged).
    bool buscarPermitida(int cambiada, std::array<int, 4> &opciones);
    void conectarListas(bool conectar);
    void mostrarError(const QString &mensaje);
    void retraducir();

    QWidget *espacioUnPanel_ = nullptr;
    std::unique_ptr<TOperacionParametrica> operacion_;
    QString familia_;
    QString descripcionDefecto_;
    bool evaluada_ = false;
};

// Shows "Paramétricas" for the definition of the item `familia` (its unit and description given).
// True when the user accepted an allowed combination: `resultado` then holds its results and the
// options chosen. False on Cancel or when the definition cannot be loaded; `resultado` unchanged.
bool SeleccionarParametrica(const QString &definicion, const QString &familia, const QString &unidad,
                            const QString &descripcionDefecto, ResultadoParametrica &resultado,
                            QWidget *parent = nullptr);

} // namespace kuvo::pricedb
