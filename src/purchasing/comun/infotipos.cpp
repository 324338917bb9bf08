/*
 * Shows a radio button per document type and, in a read-only box, the description of the checked
 * one. The base class builds the widgets without texts, because these come from virtual methods
 * that a derived class supplies. Once that class is built, Traducir() leads to retraducir(), which
 * fills in captions and description; later, each choice refreshes the description through
 * mostrarTipo().
 */
#include "purchasing/comun/infotipos.h"

#include "platform/i18n/retranslate.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kuvo::purchasing {

InfoTipos::InfoTipos(const char *nombre, int tipos, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QLatin1String(nombre));
    lbInstrucciones = new QLabel(this);
    lbInstrucciones->setObjectName(QStringLiteral("lbInstrucciones"));
    lbInstrucciones->setWordWrap(true);
    auto *lista = new QVBoxLayout;
    for (int i = 0; i < tipos; ++i) {
        // Radio buttons with the same parent exclude one another, so at most one type is checked.
        auto *rb = new QRadioButton(this);
        rb->setObjectName(QStringLiteral("rbTipo%1").arg(i));
        connect(rb, &QRadioButton::toggled, this, [this](bool marcado) {
            // A change of choice fires toggled twice, for the button going off and the one going
            // on; only the second refreshes the text.
            if (marcado)
                mostrarTipo();
        });
        lista->addWidget(rb);
        rbTipo << rb;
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
    columna->addLayout(lista);
    columna->addWidget(gbDescripcion, 1);
    columna->addLayout(pie);
    setFixedSize(520, 320 + 20 * tipos);

    {
        // Checking the button would otherwise run mostrarTipo() and call the pure virtual
        // descripcion() while the derived part does not exist yet. With no types, value(0) is
        // null, which the blocker accepts.
        const QSignalBlocker callado(rbTipo.value(0));
        if (!rbTipo.isEmpty())
            rbTipo[0]->setChecked(true);
    }
}

InfoTipos::~InfoTipos()
{
    // The buttons outlive the derived dialog's texts: they must not ask for them any more.
    for (QRadioButton *rb : rbTipo)
        rb->disconnect(this);
}

void InfoTipos::Traducir()
{
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

void InfoTipos::retraducir()
{
    rotular();
    bbAceptar->setText(tr("Aceptar"));
    // The description is not tied to a caption, so it must be fetched again to follow the
    // language.
    mostrarTipo();
}

void InfoTipos::mostrarTipo()
{
    // The button's index is the position given to descripcion(), so the derived texts must keep
    // the order of rbTipo.
    for (qsizetype i = 0; i < rbTipo.size(); ++i)
        if (rbTipo[i]->isChecked())
            meDescripcion->setPlainText(descripcion(int(i)));
}

} // namespace kuvo::purchasing
