#include "pricedb/parametrica/tptofiebdcparametricafrm.h"

#include "core/lib/dialogos.h"
#include "core/lib/estiloskuvo.h"
#include "core/lib/mensajes.h"
#include "platform/i18n/retranslate.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/windowfit.h"
#include "pricedb/calculo/tcalcparser.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <exception>

namespace kuvo::pricedb {
namespace {

// Widths by the number of parameters shown (none, one … four); panels start at 14.
constexpr std::array<int, 5> kAnchoDialogo{480, 480, 480, 693, 903};
constexpr int kAnchoPanel = 205;
constexpr int kMargenPaneles = 14;
constexpr int kMargenUnPanel = 100;

} // namespace

TPtoFIEBDCParametricaFrm::TPtoFIEBDCParametricaFrm(QWidget *parent)
    : QDialog(parent), operacion_(std::make_unique<TOperacionParametrica>())
{
    setObjectName(QStringLiteral("PtoFIEBDCParametricaFrm"));
    setModal(true);

    LabelCabecera = new QLabel(this);
    LabelCabecera->setObjectName(QStringLiteral("LabelCabecera"));
    QFont negrita = LabelCabecera->font();
    negrita.setBold(true);
    LabelCabecera->setFont(negrita);
    LabelCabecera->setWordWrap(true);

    // The item's text may run to many lines: it scrolls inside a box of fixed height.
    auto *cajaOp = new QScrollArea(this);
    cajaOp->setObjectName(QStringLiteral("CajaOp"));
    cajaOp->setWidgetResizable(true);
    cajaOp->setFixedHeight(84);
    cajaOp->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cajaOp->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    LabelOp = new QLabel(cajaOp);
    LabelOp->setObjectName(QStringLiteral("LabelOp"));
    LabelOp->setWordWrap(true);
    LabelOp->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelOp->setTextFormat(Qt::PlainText);
    LabelOp->setMargin(3);
    cajaOp->setWidget(LabelOp);
    LabelUd = new QLabel(this);
    LabelUd->setObjectName(QStringLiteral("LabelUd"));
    LabelUd->setFont(negrita);
    LabelUd->setAlignment(Qt::AlignRight | Qt::AlignTop);
    LabelUd->setMinimumWidth(40);
    LabelUd->setTextFormat(Qt::PlainText);

    auto *filaOpciones = new QHBoxLayout;
    filaOpciones->setContentsMargins(kMargenPaneles - 10, 0, 0, 0);
    filaOpciones->setSpacing(5);
    static const std::array<const char *, 4> nombresPanel{"PanelOpc1", "PanelOpc2", "PanelOpc3", "Panelopc4"};
    static const std::array<const char *, 4> nombresLabel{"LabelOpc1", "LabelOpc2", "LabelOpc3", "Labelopc4"};
    static const std::array<const char *, 4> nombresCombo{"ComboBoxOpc1", "ComboBoxOpc2", "ComboBoxOpc3", "ComboBoxopc4"};
    for (int i = 0; i < 4; ++i) {
        PanelOpc[i] = new QWidget(this);
        PanelOpc[i]->setObjectName(QLatin1String(nombresPanel[i]));
        PanelOpc[i]->setFixedWidth(kAnchoPanel);
        LabelOpc[i] = new QLabel(PanelOpc[i]);
        LabelOpc[i]->setObjectName(QLatin1String(nombresLabel[i]));
        LabelOpc[i]->setTextFormat(Qt::PlainText);
        LabelOpc[i]->setWordWrap(true);
        ComboBoxOpc[i] = new QComboBox(PanelOpc[i]);
        ComboBoxOpc[i]->setObjectName(QLatin1String(nombresCombo[i]));
        ComboBoxOpc[i]->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        ComboBoxOpc[i]->setMinimumContentsLength(12);
        auto *columna = new QVBoxLayout(PanelOpc[i]);
        columna->setContentsMargins(0, 0, 0, 0);
        columna->setSpacing(3);
        columna->addWidget(LabelOpc[i]);
        columna->addWidget(ComboBoxOpc[i]);
        columna->addStretch(1);
        filaOpciones->addWidget(PanelOpc[i]);
        PanelOpc[i]->hide();
    }
    filaOpciones->addStretch(1);
    espacioUnPanel_ = new QWidget(this);
    espacioUnPanel_->setFixedWidth(kMargenUnPanel - kMargenPaneles);
    espacioUnPanel_->hide();
    filaOpciones->insertWidget(0, espacioUnPanel_);

    ErrorPnl = new QWidget(this);
    ErrorPnl->setObjectName(QStringLiteral("ErrorPnl"));
    BlinkPnl = core::NuevaMarcaAviso(ErrorPnl);
    BlinkPnl->setText(QStringLiteral("!"));
    LabelError = core::NuevoTextoAviso(ErrorPnl);
    LabelError->setObjectName(QStringLiteral("LabelError"));
    LabelError->setTextFormat(Qt::PlainText);
    auto *filaError = new QHBoxLayout(ErrorPnl);
    filaError->setContentsMargins(0, 0, 0, 0);
    filaError->setSpacing(0);
    filaError->addWidget(BlinkPnl);
    filaError->addWidget(LabelError, 1);
    ErrorPnl->hide();

    core::CrearBotonesAceptarCancelar(this, AcceptarBtn, CancelBtn);
    AcceptarBtn->setEnabled(false);

    auto *filaOperacion = new QHBoxLayout;
    filaOperacion->addWidget(cajaOp, 1);
    filaOperacion->addWidget(LabelUd);
    // The buttons keep their width whether the error line shows or not.
    auto *pie = new QHBoxLayout;
    pie->addStretch(0);
    pie->addWidget(ErrorPnl, 1);
    pie->addSpacing(10);
    pie->addWidget(AcceptarBtn);
    pie->addWidget(CancelBtn);
    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(10, 10, 10, 10);
    columna->addWidget(LabelCabecera);
    columna->addLayout(filaOperacion);
    columna->addSpacing(6);
    columna->addLayout(filaOpciones);
    columna->addStretch(1);
    columna->addLayout(pie);
    resize(kAnchoDialogo[0], 260);

    conectarListas(true);
    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

TPtoFIEBDCParametricaFrm::~TPtoFIEBDCParametricaFrm() = default;

void TPtoFIEBDCParametricaFrm::retraducir()
{
    setWindowTitle(tr("Paramétricas"));
    LabelCabecera->setText(tr("Seleccione las opciones que desee para la operación paramétrica"));
    AcceptarBtn->setText(tr("Aceptar"));
    CancelBtn->setText(tr("Cancelar"));
    operacion_->setMensajeErrorDefecto(tr("Combinación no permitida"));
}

void TPtoFIEBDCParametricaFrm::conectarListas(bool conectar)
{
    for (int i = 0; i < 4; ++i) {
        if (conectar)
            connect(ComboBoxOpc[i], &QComboBox::currentIndexChanged, this, [this, i] { ComboBoxOpcChange(i); });
        else
            disconnect(ComboBoxOpc[i], &QComboBox::currentIndexChanged, this, nullptr);
    }
}

bool TPtoFIEBDCParametricaFrm::Preparar(const QString &definicion, const QString &familia, const QString &unidad,
                                        const QString &descripcionDefecto)
{
    familia_ = familia;
    descripcionDefecto_ = descripcionDefecto;
    evaluada_ = false;
    try {
        operacion_->Cargar_Definicion(definicion);
    } catch (const std::exception &) {
        return false;
    }

    conectarListas(false);
    int mostrados = 0;
    for (int i = 0; i < 4; ++i) {
        const TOperacionParametrica::Parametro p = operacion_->ParametroN(i);
        ComboBoxOpc[i]->clear();
        const bool mostrar = p.NumOpciones() > 0;
        if (mostrar) {
            LabelOpc[i]->setText(p.Items.first());
            for (int n = 1; n <= p.NumOpciones(); ++n)
                ComboBoxOpc[i]->addItem(p.Items.at(n).trimmed());
            ComboBoxOpc[i]->setCurrentIndex(0);
            ++mostrados;
        }
        PanelOpc[i]->setVisible(mostrar);
    }
    conectarListas(true);

    LabelOp->setText(descripcionDefecto);
    LabelUd->setText(unidad);
    AcceptarBtn->setEnabled(false);
    ErrorPnl->hide();
    espacioUnPanel_->setVisible(mostrados == 1);
    resize(kAnchoDialogo[mostrados], height());

    // The combination shown on opening can be accepted as it is, when it is allowed.
    if (mostrados > 0)
        ComboBoxOpcChange(-1);
    return true;
}

std::array<int, 4> TPtoFIEBDCParametricaFrm::OpcionesMostradas() const
{
    std::array<int, 4> r{-1, -1, -1, -1};
    for (int i = 0; i < 4; ++i)
        if (!PanelOpc[i]->isHidden() && ComboBoxOpc[i]->currentIndex() >= 0)
            r[i] = ComboBoxOpc[i]->currentIndex() + 1;
    return r;
}

void TPtoFIEBDCParametricaFrm::mostrarError(const QString &mensaje)
{
    AcceptarBtn->setEnabled(false);
    LabelError->setText(QStringLiteral("     ") + mensaje);
    ErrorPnl->show();
}

bool TPtoFIEBDCParametricaFrm::buscarPermitida(int cambiada, std::array<int, 4> &opciones)
{
    std::array<int, 4> prueba = opciones;
    std::array<int, 4> cuantas{};
    for (int i = 0; i < 4; ++i) {
        cuantas[i] = PanelOpc[i]->isHidden() ? 0 : ComboBoxOpc[i]->count();
        if (cuantas[i] > 0 && i != cambiada)
            prueba[i] = 1;
    }
    // A outermost, D fastest; the list just changed keeps its option.
    while (true) {
        bool prohibida = true;
        try {
            prohibida = operacion_->Es_Combinacion_Prohibida(prueba[0], prueba[1], prueba[2], prueba[3]);
        } catch (const std::exception &) {
            // A combination that cannot be evaluated is no way out either.
        }
        if (!prohibida) {
            opciones = prueba;
            return true;
        }
        int i = 3;
        for (; i >= 0; --i) {
            if (cuantas[i] == 0 || i == cambiada)
                continue;
            if (++prueba[i] <= cuantas[i])
                break;
            prueba[i] = 1;
        }
        if (i < 0)
            return false;
    }
}

void TPtoFIEBDCParametricaFrm::ComboBoxOpcChange(int cambiada)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (QWidget *w : PanelOpc)
        w->setEnabled(false);
    AcceptarBtn->setEnabled(false);
    CancelBtn->setEnabled(false);
    conectarListas(false);
    evaluada_ = false;

    std::array<int, 4> opciones = OpcionesMostradas();
    bool prohibida = false;
    try {
        prohibida = operacion_->Es_Combinacion_Prohibida(opciones[0], opciones[1], opciones[2], opciones[3]);
    } catch (const std::exception &) {
        // The evaluation below says it.
    }
    if (prohibida && buscarPermitida(cambiada, opciones)) {
        for (int i = 0; i < 4; ++i)
            if (opciones[i] >= 1)
                ComboBoxOpc[i]->setCurrentIndex(opciones[i] - 1);
    }

    try {
        operacion_->Evaluar(opciones[0], opciones[1], opciones[2], opciones[3]);
        const ResultadoParametrica r = operacion_->Resultados(familia_, descripcionDefecto_);
        LabelOp->setText(!r.Texto.isEmpty() ? r.Texto : !r.Resumen.isEmpty() ? r.Resumen : descripcionDefecto_);
        if (operacion_->Error()) {
            mostrarError(operacion_->MensajeError());
        } else {
            evaluada_ = true;
            AcceptarBtn->setEnabled(true);
            ErrorPnl->hide();
        }
    } catch (const std::exception &) {
        LabelOp->setText(descripcionDefecto_);
        mostrarError(tr("Error evaluando las opciones."));
    }

    conectarListas(true);
    for (QWidget *w : PanelOpc)
        w->setEnabled(true);
    CancelBtn->setEnabled(true);
    QApplication::restoreOverrideCursor();
}

ResultadoParametrica TPtoFIEBDCParametricaFrm::Resultados() const
{
    return operacion_->Resultados(familia_, descripcionDefecto_);
}

void TPtoFIEBDCParametricaFrm::accept()
{
    // Enter must not close it on a combination that is not allowed.
    if (!evaluada_)
        return;
    QDialog::accept();
}

bool SeleccionarParametrica(const QString &definicion, const QString &familia, const QString &unidad,
                            const QString &descripcionDefecto, ResultadoParametrica &resultado, QWidget *parent)
{
    try {
        const auto form = std::make_unique<TPtoFIEBDCParametricaFrm>(parent ? parent : ui::dialogParent());
        if (!form->Preparar(definicion, familia, unidad, descripcionDefecto))
            return false;
        ui::centreOnParent(form.get(), form->parentWidget());
        if (ui::dialogs().execDialog(form.get()) != QDialog::Accepted || !form->Evaluada())
            return false;
        resultado = form->Resultados();
        return true;
    } catch (const std::exception &e) {
        core::MostrarMensajeError(QString::fromUtf8(e.what()));
        return false;
    }
}

} // namespace kuvo::pricedb
