#include "purchasing/albaranes/tformcomprasrecepcionesfichainfo.h"

#include "platform/i18n/retranslate.h"
#include "platform/ui/dialogs.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kuvo::purchasing {

TFormComprasRecepcionesFichaInfo::TFormComprasRecepcionesFichaInfo(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("FormComprasRecepcionesFichaInfo"));
    lbInstrucciones = new QLabel(this);
    lbInstrucciones->setObjectName(QStringLiteral("lbInstrucciones"));
    lbInstrucciones->setWordWrap(true);
    auto *tipos = new QVBoxLayout;
    for (int i = 0; i < 4; ++i) {
        rbTipo[i] = new QRadioButton(this);
        rbTipo[i]->setObjectName(QStringLiteral("rbTipo%1").arg(i));
        connect(rbTipo[i], &QRadioButton::toggled, this, [this](bool marcado) {
            if (marcado)
                mostrarTipo();
        });
        tipos->addWidget(rbTipo[i]);
    }
    gbDescripcion = new QGroupBox(this);
    gbDescripcion->setObjectName(QStringLiteral("gbDescripcion"));
    meDescripcion = new QPlainTextEdit(gbDescripcion);
    meDescripcion->setObjectName(QStringLiteral("meDescripcion"));
    meDescripcion->setReadOnly(true);
    (new QVBoxLayout(gbDescripcion))->addWidget(meDescripcion);
    bbAceptar = new QPushButton(this);
    bbAceptar->setObjectName(QStringLiteral("bbAceptar"));
    bbAceptar->setDefault(true);
    bbAceptar->setMinimumWidth(90);
    connect(bbAceptar, &QPushButton::clicked, this, [this] {
        bbAceptar->setEnabled(false);
        accept();
    });

    auto *pie = new QHBoxLayout;
    pie->addStretch(1);
    pie->addWidget(bbAceptar);
    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(10, 10, 10, 10);
    columna->addWidget(lbInstrucciones);
    columna->addLayout(tipos);
    columna->addWidget(gbDescripcion, 1);
    columna->addLayout(pie);
    setFixedSize(520, 400);

    rbTipo[0]->setChecked(true);
    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

QString TFormComprasRecepcionesFichaInfo::Descripcion(int posicion)
{
    const QString dosLineas = QStringLiteral("\n\n");
    const QString comun = tr("Si usted no utiliza el módulo de pedidos a proveedor podrá utilizar ", "IDS_2") +
                          tr("también el módulo de movimientos de almacén para registrar ", "IDS_3");
    const QString devolucion = tr("Con este tipo de movimiento podrá registrar las devoluciones de material ", "IDS_12");
    const QString devueltas = tr("las devoluciones de material a proveedor que se vayan produciendo. ", "IDS_16");
    switch (posicion) {
    case 0:
        return tr("Con este tipo de albarán podrá registrar las entregas de material de ", "IDS_0") +
               tr("sus proveedores directamente a obra. ", "IDS_1") + dosLineas + comun +
               tr("las entradas de material que se vayan produciendo en las distintas ", "IDS_4") +
               tr("obras.", "IDS_5");
    case 1:
        return tr("Con este tipo de movimiento podrá registrar las entregas de material de ", "IDS_6") +
               tr("sus proveedores en uno de sus almacenes. ", "IDS_7") + dosLineas + comun +
               tr("las entradas de material que se vayan produciendo en los distintos ", "IDS_10") +
               tr("almacenes.", "IDS_11");
    case 2:
        return devolucion + tr("de una de sus obras a proveedor.", "IDS_13") + dosLineas + comun + devueltas;
    default:
        return devolucion + tr("de uno de sus almacenes a proveedor. ", "IDS_18") + dosLineas + comun + devueltas;
    }
}

void TFormComprasRecepcionesFichaInfo::mostrarTipo()
{
    for (int i = 0; i < 4; ++i)
        if (rbTipo[i]->isChecked())
            meDescripcion->setPlainText(Descripcion(i));
}

void TFormComprasRecepcionesFichaInfo::retraducir()
{
    setWindowTitle(tr("Tipos de Albaranes"));
    lbInstrucciones->setText(tr("Seleccione el tipo de albarán para visualizar una breve descripción"));
    gbDescripcion->setTitle(tr(" Descripción del Tipo de Albarán "));
    const QString tipos[] = {tr("De Proveedor a Obra"), tr("De Proveedor a Almacén"),
                             tr("De Obra a Proveedor (Devoluciones)"), tr("De Almacén a Proveedor (Devoluciones)")};
    for (int i = 0; i < 4; ++i)
        rbTipo[i]->setText(tipos[i]);
    bbAceptar->setText(tr("Aceptar"));
    mostrarTipo();
}

void TFormComprasRecepcionesFichaInfo::Mostrar(QWidget *parent)
{
    TFormComprasRecepcionesFichaInfo f(parent);
    ui::dialogs().execDialog(&f);
}

} // namespace kuvo::purchasing
