/*
 * Runs a modal chooser between the card of one record and the list of a window's rows, then
 * previews the choice. The constructor only stores the statement, caption and key it is given; no
 * report exists until the accept button is clicked. That handler has a TFormListArchivos factory
 * build the report, prepares it, hides the chooser and previews, while the cancel handler just
 * rejects the dialog.
 */
#include "projects/maestros/listados/tformarchivoslistados.h"

#include "platform/i18n/retranslate.h"
#include "platform/ui/dialogs.h"
#include "projects/maestros/listados/tformlistarchivos.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kuvo::projects {

TFormArchivosListados::TFormArchivosListados(const Clase &clase, const db::SqlStatement &lista,
                                             const QString &criterios, int nreg, QWidget *parent)
    : TFormArchivosDialogo(clase.nombreObjeto, parent), m_clase(clase), m_lista(lista), m_criterios(criterios),
      m_nreg(nreg)
{
    auto *grupo = new QGroupBox(this);
    rbFicha = new QRadioButton(grupo);
    rbFicha->setObjectName(QStringLiteral("rbFicha"));
    rbFicha->setChecked(true);
    rbRelacion = new QRadioButton(grupo);
    rbRelacion->setObjectName(QStringLiteral("rbRelacion"));
    auto *opciones = new QVBoxLayout(grupo);
    opciones->addWidget(rbFicha);
    opciones->addWidget(rbRelacion);

    connect(bbAceptar, &QPushButton::clicked, this, &TFormArchivosListados::bbAceptarClick);
    connect(bbCancelar, &QPushButton::clicked, this, &TFormArchivosListados::bbCancelarClick);
    auto *controles = new QVBoxLayout;
    controles->addWidget(grupo);
    montar(controles, false, 360, 170);

    // The first call fills the captions; the callback repeats it at each language change, which
    // works because m_clase holds the untranslated texts.
    retraducir();
    i18n::onLanguageChange(this, [this] { retraducir(); });
}

TFormArchivosListados::~TFormArchivosListados() = default;

void TFormArchivosListados::retraducir()
{
    setWindowTitle(traducir(m_clase.titulo));
    lbAyuda->setText(tr("Seleccione el listado que desee visualizar"));
    rbFicha->setText(traducir(m_clase.ficha));
    rbRelacion->setText(traducir(m_clase.relacion));
    traducirBotones();
}

void TFormArchivosListados::Mostrar()
{
    ui::dialogs().execDialog(this);
}

void TFormArchivosListados::bbAceptarClick()
{
    // Both buttons go off first, so a second click cannot start another listing while this one is
    // being prepared.
    bbAceptar->setEnabled(false);
    bbCancelar->setEnabled(false);
    std::unique_ptr<TFormListArchivos> listado;
    if (rbRelacion->isChecked()) {
        listado = TFormListArchivos::Crear_Lista(m_clase.tipo);
        listado->Preparar_Lista(m_lista, m_criterios);
    } else {
        listado = TFormListArchivos::Crear_Ficha(m_clase.tipo);
        listado->Preparar_Ficha(m_nreg);
    }
    hide();
    // The chooser closes whatever the preview does.
    struct Cerrar {
        QDialog *dialogo;
        ~Cerrar() { dialogo->accept(); }
    } cerrar{this};
    // Cerrar is declared after listado and so destroyed before it: the dialog is accepted even if
    // the preview throws, and only then is the report freed.
    listado->Previsualizar();
}

void TFormArchivosListados::bbCancelarClick()
{
    bbAceptar->setEnabled(false);
    bbCancelar->setEnabled(false);
    reject();
}

} // namespace kuvo::projects
