/*
 * Shows tips one at a time from an XML data packet that is loaded into an in-memory dataset
 * whenever the dialog is shown. A show that the program itself causes runs FormShow, which reads
 * the file, builds the fields, fills the rows, sorts them and picks a random one; the matching
 * hide closes the table. The cursor of m_tabla is the shared state: NextBtnClick moves it and
 * mostrarTip copies the current row's text to the label. Mostrar_Sabia_Que runs the dialog modally
 * and hands back the state of the check box.
 */
#include "core/herramientas/ttipform.h"

#include "core/lib/mensajes.h"
#include "platform/db/dberror.h"
#include "platform/db/memdataset.h"
#include "platform/i18n/retranslate.h"
#include "platform/office/datapacket.h"
#include "platform/sys/programfolder.h"
#include "platform/ui/dialogs.h"

#include <QCheckBox>
#include <QFrame>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStyle>

namespace kuvo::core {

namespace {

// Maps packet types to dataset types without a default branch, so a compiler that checks enum
// switches can report a new type. Time has no mapping of its own and is kept as text.
db::FieldType tipoCampo(office::DataPacketType t)
{
    using office::DataPacketType;
    switch (t) {
    case DataPacketType::Integer: return db::FieldType::Integer;
    case DataPacketType::LargeInt: return db::FieldType::LargeInt;
    case DataPacketType::Float:
    case DataPacketType::Decimal: return db::FieldType::Float;
    case DataPacketType::Boolean: return db::FieldType::Boolean;
    case DataPacketType::Date: return db::FieldType::Date;
    case DataPacketType::DateTime: return db::FieldType::DateTime;
    case DataPacketType::Memo: return db::FieldType::Memo;
    case DataPacketType::Binary: return db::FieldType::Blob;
    case DataPacketType::Time:
    case DataPacketType::String: break;
    }
    return db::FieldType::String;
}

} // namespace

TTipForm::TTipForm(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("TipForm"));
    setFixedSize(423, 207);
    m_tabla = new db::MemDataset(this);
    m_tabla->setObjectName(QStringLiteral("SabiaQueTB"));

    pnlMarco = new QFrame(this);
    pnlMarco->setObjectName(QStringLiteral("pnlMarco"));
    pnlMarco->setGeometry(8, 8, 407, 134);
    pnlMarco->setFrameShape(QFrame::StyledPanel);
    pnlMarco->setFrameShadow(QFrame::Sunken);
    // Without auto fill, a plain child frame does not paint its Window colour, and the white set
    // below would not show.
    pnlMarco->setAutoFillBackground(true);
    QPalette blanco = pnlMarco->palette();
    blanco.setColor(QPalette::Window, Qt::white);
    pnlMarco->setPalette(blanco);

    imgBombilla = new QLabel(pnlMarco);
    imgBombilla->setObjectName(QStringLiteral("imgBombilla"));
    imgBombilla->setGeometry(12, 12, 32, 32);
    imgBombilla->setPixmap(style()->standardPixmap(QStyle::SP_MessageBoxInformation));

    lblTitulo = new QLabel(pnlMarco);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    lblTitulo->setGeometry(48, 14, 340, 26);
    QFont titulo = lblTitulo->font();
    titulo.setBold(true);
    // Scaled from the inherited font instead of a fixed size: a 10 point default gives a 14 point
    // title.
    titulo.setPointSizeF(titulo.pointSizeF() * 1.4);
    lblTitulo->setFont(titulo);

    lblTexto = new QLabel(pnlMarco);
    lblTexto->setObjectName(QStringLiteral("lblTexto"));
    lblTexto->setGeometry(60, 44, 336, 84);
    lblTexto->setWordWrap(true);
    lblTexto->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Plain text keeps characters such as "<" in a tip from being taken as markup, which the
    // label's default format would try to detect.
    lblTexto->setTextFormat(Qt::PlainText);

    cbNoMore = new QCheckBox(this);
    cbNoMore->setObjectName(QStringLiteral("cbNoMore"));
    cbNoMore->setGeometry(10, 146, 405, 20);

    NextBtn = new QPushButton(this);
    NextBtn->setObjectName(QStringLiteral("NextBtn"));
    NextBtn->setGeometry(262, 174, 75, 25);
    NextBtn->setDefault(true);
    connect(NextBtn, &QPushButton::clicked, this, &TTipForm::NextBtnClick);

    CancelBtn = new QPushButton(this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setGeometry(340, 174, 75, 25);
    // Without auto default this button does not take over Enter when it has the focus; Enter still
    // goes to NextBtn.
    CancelBtn->setAutoDefault(false);
    connect(CancelBtn, &QPushButton::clicked, this, &TTipForm::CancelBtnClick);

    // On creation the dataset is pointed at the tips file.
    m_ruta = RutaSabiaQue();

    // The captions are all set in this one callback, so a change of language rewrites them
    // together. The tip itself comes from the file and is not translated.
    i18n::onLanguageChange(this, [this] {
        setWindowTitle(tr("Sabia que ..."));
        lblTitulo->setText(tr("   Sabia que ..."));
        cbNoMore->setText(tr("No mostrar más ayudas al iniciar el programa"));
        NextBtn->setText(tr("Siguiente"));
        CancelBtn->setText(tr("Cerrar"));
    });
}

TTipForm::~TTipForm() = default;

QString TTipForm::RutaSabiaQue()
{
    return sys::ProgramFolder::filePath(u"Archivos/SabiaQue.xml");
}

QString TTipForm::TextoActual() const
{
    return lblTexto->text();
}

void TTipForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, for example on restoring a minimised window.
    // Loading again then would replace the tip being read with another random one.
    if (!event->spontaneous())
        FormShow();
}

void TTipForm::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // Closing the table on a spontaneous hide would leave NextBtn without effect after the window
    // comes back.
    if (!event->spontaneous())
        FormClose();
}

// Loads the table afresh on each showing. A failed load closes the table, reports the error and
// leaves the dialog up with an empty text; NextBtnClick then returns at once because the table is
// not active.
void TTipForm::FormShow()
{
    if (m_tabla->isActive())
        m_tabla->close();
    // Cleared before loading, so that a failure does not leave the tip of an earlier showing on
    // screen.
    lblTexto->clear();
    try {
        const office::DataPacket paquete = office::readDataPacketFile(m_ruta);
        // These two fields are the ones used later, id for the order and Texto for the label.
        // Throwing here sends the problem through the same handler as an unreadable file.
        if (paquete.fieldIndex(QStringLiteral("id")) < 0 || paquete.fieldIndex(QStringLiteral("Texto")) < 0)
            throw office::DataPacketError(tr("«%1» no tiene los campos id y Texto.").arg(m_ruta));
        // The dialog can be shown more than once, so the old definitions go before the fields are
        // added. They are added in packet order, which is what lets value i of a row go to field i
        // below.
        m_tabla->clearFields();
        for (const office::DataPacketField &f : paquete.fields)
            m_tabla->addField(f.name, tipoCampo(f.type), f.width);
        m_tabla->open();
        for (const QVariantList &fila : paquete.rows) {
            m_tabla->append();
            for (int i = 0; i < fila.size(); ++i)
                m_tabla->field(i).setValue(fila[i]);
            m_tabla->post();
        }
        SabiaQueTBAfterOpen();
    } catch (const office::DataPacketError &e) {
        m_tabla->close();
        MostrarMensajeError(tr("No se pueden mostrar las ayudas.") + QStringLiteral("\r\n") + e.message());
        return;
    } catch (const db::DbError &e) {
        m_tabla->close();
        MostrarMensajeError(tr("No se pueden mostrar las ayudas.") + QStringLiteral("\r\n") + e.message());
        return;
    }
    // A random tip first: from the first row, forward 0 to count − 1 rows.
    const int filas = m_tabla->recordCount();
    m_tabla->first();
    if (filas > 1)
        m_tabla->moveBy(static_cast<int>(QRandomGenerator::global()->bounded(filas)));
    mostrarTip();
}

void TTipForm::SabiaQueTBAfterOpen()
{
    m_tabla->setIndexFields(QStringLiteral("id"));
}

void TTipForm::NextBtnClick()
{
    if (!m_tabla->isActive())
        return;
    // From the last tip the first click only reaches the end; the next one wraps to the first.
    if (m_tabla->eof())
        m_tabla->first();
    else
        m_tabla->next();
    mostrarTip();
}

void TTipForm::CancelBtnClick()
{
    // The result code is not used. Closing hides the dialog, and hideEvent then closes the table.
    reject();
}

void TTipForm::FormClose()
{
    // After a failed load the table is already closed.
    if (m_tabla->isActive())
        m_tabla->close();
}

void TTipForm::mostrarTip()
{
    lblTexto->setText(m_tabla->isActive() && !m_tabla->isEmpty() ? m_tabla->field("Texto").asString() : QString());
}

bool Mostrar_Sabia_Que(bool noMostrarMas)
{
    TTipForm form;
    // Set before the dialog runs and read after it has closed, while the form is still alive on
    // the stack. The answer is the same whichever way the user closes it.
    form.cbNoMore->setChecked(noMostrarMas);
    ui::dialogs().execDialog(&form);
    return form.cbNoMore->isChecked();
}

} // namespace kuvo::core
