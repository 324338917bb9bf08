/*
 * A modal dialog that shows or edits the six causes of lost hours of one task and its finished
 * mark. Editar_Incidencias loads the task, runs the dialog and returns the values only if they
 * were stored. The storing itself happens in bbAceptarClick while the dialog is still open, so a
 * failure can be corrected on the spot. m_idTask carries the task from one to the other and
 * m_grabado carries the outcome back. The texts in the fields are the only copy of the hours, and
 * the total is always summed from them.
 */
#include "followup/evolucion/tformsegobevolucionobraficha.h"

#include "core/lib/mensajes.h"
#include "followup/horas/incidenciastarea.h"
#include "platform/db/dberror.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/displaymask.h"
#include "platform/ui/lineedits.h"
#include "platform/ui/typednumber.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kuvo::followup {
namespace {

constexpr const char *kMascara = "#,##0.00";
// The index links these names with titulos, campos and IncidenciasTarea::horas. Reordering one
// list alone would store hours under the wrong cause.
constexpr const char *kNombres[6] = {"deABS", "dePFM", "deCUT", "deEAT", "deFSE", "dePIT"};

// Gives the field the window's background. This changes the look only; whether it can be typed in
// is set apart.
void gris(QLineEdit *e)
{
    QPalette p = e->palette();
    p.setColor(QPalette::Base, p.color(QPalette::Window));
    e->setPalette(p);
}

} // namespace

// The editable flag is fixed for the life of the dialog: it chooses the title and governs the
// fields, the check box and the accept button.
TFormSegObEvolucionObraFicha::TFormSegObEvolucionObraFicha(db::Connection &c, bool editable, QWidget *parent)
    : QDialog(parent), m_c(c), m_editable(editable)
{
    setObjectName(QStringLiteral("FormSegObEvolucionObraFicha"));
    setWindowTitle(editable ? tr("Editando incidencias y estado de finalización... ")
                            : tr("Consultando incidencias y estado de finalización... "));
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(new QLabel(tr("Escriba aquí la información relacionada con las incidencias"), this));
    auto *rejilla = new QGridLayout;
    columna->addLayout(rejilla);
    auto *cabecera = new QLabel(tr("Nº de Horas"), this);
    rejilla->addWidget(cabecera, 0, 1, Qt::AlignRight);
    const QString titulos[6] = {tr("Absentismo (ABS)"),
                                tr("Paro por falta de material (PFM)"),
                                tr("Cambios de unidad de trabajo (CUT)"),
                                tr("Esperas de asignación de trabajo (EAT)"),
                                tr("Falta de suministro eléctrico (FSE)"),
                                tr("Paro por inclemencias del tiempo (PIT)")};
    for (int i = 0; i < 6; ++i) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(kNombres[i]));
        e->setAlignment(Qt::AlignRight);
        e->setMaximumWidth(ui::lineEditWidth(*e, 12));
        ui::keypadTypesDecimalSeparator(*e);
        // Absence follows the attendance cards; the others only on a chapter being edited.
        if (i == 0 || !editable) {
            gris(e);
            e->setReadOnly(!editable);
        }
        // editingFinished also comes when the user merely leaves the field, so only text that was
        // really typed is read and formatted again. If it cannot be read, the handler returns and
        // the total keeps its last value. A cleared field becomes 0 in the mask.
        connect(e, &QLineEdit::editingFinished, this, [this, e] {
            if (e->isModified()) {
                std::optional<Money> v;
                if (!ui::readNumberBox(*e, v))
                    return;
                e->setText(ui::formatWithMask(v ? v->toDouble() : 0, QString::fromLatin1(kMascara)));
                e->setModified(false);
            }
            recalcular();
        });
        campos[std::size_t(i)] = e;
        rejilla->addWidget(new QLabel(titulos[i], this), i + 1, 0);
        rejilla->addWidget(e, i + 1, 1);
    }
    // The total is display only: it cannot be typed in and the Tab key passes over it.
    deTotal = new QLineEdit(this);
    deTotal->setObjectName(QStringLiteral("deTotal"));
    deTotal->setReadOnly(true);
    deTotal->setFocusPolicy(Qt::NoFocus);
    deTotal->setAlignment(Qt::AlignRight);
    deTotal->setMaximumWidth(ui::lineEditWidth(*deTotal, 12));
    QPalette amarillo = deTotal->palette();
    amarillo.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xC0));
    deTotal->setPalette(amarillo);
    rejilla->addWidget(new QLabel(tr("Total Horas Perdidas"), this), 7, 0);
    rejilla->addWidget(deTotal, 7, 1);

    auto *grupo = new QGroupBox(this);
    auto *g = new QVBoxLayout(grupo);
    cbTareaFinalizada = new QCheckBox(tr("Tarea Finalizada"), grupo);
    cbTareaFinalizada->setObjectName(QStringLiteral("cbTareaFinalizada"));
    cbTareaFinalizada->setEnabled(editable);
    connect(cbTareaFinalizada, &QCheckBox::toggled, this, [this] { recalcular(); });
    auto *nota = new QLabel(tr("Marcar una tarea como finalizada da su velocidad de trabajo, que dice si el rendimiento "
                               "de la mano de obra es bueno (v = 100), normal (v = 75) o deficiente (v < 75)."),
                            grupo);
    nota->setWordWrap(true);
    g->addWidget(cbTareaFinalizada);
    g->addWidget(nota);
    columna->addWidget(grupo);

    auto *botones = new QDialogButtonBox(this);
    // Consulting has no OK: the box would show it again.
    bbAceptar = editable ? botones->addButton(tr("Aceptar"), QDialogButtonBox::AcceptRole) : new QPushButton(tr("Aceptar"), this);
    // The button exists in both modes, so the calls that follow need no test for null.
    bbAceptar->setObjectName(QStringLiteral("bbAceptar"));
    bbAceptar->setDefault(editable);
    bbAceptar->setVisible(editable);
    bbCancelar = botones->addButton(tr("Cancelar"), QDialogButtonBox::RejectRole);
    bbCancelar->setObjectName(QStringLiteral("bbCancelar"));
    // Accepting goes through bbAceptarClick and not straight to accept, which lets a refused or
    // failed save keep the dialog open.
    connect(bbAceptar, &QPushButton::clicked, this, &TFormSegObEvolucionObraFicha::bbAceptarClick);
    connect(bbCancelar, &QPushButton::clicked, this, &QDialog::reject);
    columna->addWidget(botones);
    // Wide enough for its caption.
    setFixedWidth(qMax(sizeHint().width(), fontMetrics().horizontalAdvance(windowTitle()) + 160));
}

Money TFormSegObEvolucionObraFicha::valor(int i) const
{
    // A cleared or unreadable field counts as 0.
    const std::optional<Money> v = ui::readTypedNumber(campos[std::size_t(i)]->text()).toMoney();
    return v.value_or(Money());
}

// Adds as Money and not as double, so that no binary rounding creeps in. With 1.50 and 0.25 in two
// fields and the rest at 0, it gives 1.75.
Money TFormSegObEvolucionObraFicha::Total() const
{
    Money t;
    for (int i = 0; i < 6; ++i)
        t += valor(i);
    return t;
}

void TFormSegObEvolucionObraFicha::recalcular()
{
    deTotal->setText(ui::formatWithMask(Total().toDouble(), QString::fromLatin1(kMascara)));
}

// Returns nothing in two cases: the task no longer exists, which the user is told, or the dialog
// closed without a save.
std::optional<TFormSegObEvolucionObraFicha::Resultado> TFormSegObEvolucionObraFicha::Editar_Incidencias(qint64 idTask)
{
    const std::optional<IncidenciasTarea> r = Leer_Incidencias(m_c, idTask);
    if (!r) {
        core::MostrarMensajeInfo(tr("Tarea no localizada. No se pueden mostrar las incidencias. "));
        return std::nullopt;
    }
    m_idTask = idTask;
    // This can fire toggled and compute a total while the fields are still unfilled. The call
    // after the loop puts it right, and is needed anyway because setText does not emit
    // editingFinished.
    cbTareaFinalizada->setChecked(r->finalizada);
    for (int i = 0; i < 6; ++i)
        campos[std::size_t(i)]->setText(ui::formatWithMask(r->horas[std::size_t(i)].toDouble(), QString::fromLatin1(kMascara)));
    recalcular();
    // Cleared before each run so that a save from an earlier run of the same dialog does not count
    // for this one.
    m_grabado = false;
    ui::dialogs().execDialog(this);
    // The flag decides, not the dialog's return code, so values are handed back only after a
    // completed write.
    if (!m_grabado)
        return std::nullopt;
    return Resultado{cbTareaFinalizada->isChecked(), Total()};
}

void TFormSegObEvolucionObraFicha::bbAceptarClick()
{
    // Brings the total up to date with the texts about to be stored, including one whose handler
    // returned early.
    recalcular();
    IncidenciasTarea x;
    x.finalizada = cbTareaFinalizada->isChecked();
    for (int i = 0; i < 6; ++i)
        x.horas[std::size_t(i)] = valor(i);
    // Checked before anything is written. The dialog stays open with the values so that they can
    // be corrected.
    if (x.Negativas()) {
        core::MostrarMensajeError(tr("No puede indicar valores negativos en ninguno de los apartados. "));
        return;
    }
    // Only database errors are reported here; other exceptions pass on to the caller.
    try {
        Grabar_Incidencias(m_c, m_idTask, x);
    } catch (const db::DbError &e) {
        // The dialog stays with the values as typed.
        core::MostrarMensajeError(tr("No se han podido guardar las incidencias: %1").arg(e.message()));
        return;
    }
    // Reached only when the write went through. After a failed attempt the flag is still false, so
    // cancelling then returns nothing.
    m_grabado = true;
    accept();
}

} // namespace kuvo::followup
