#include "platform/ui/numberspinbox.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/displaymask.h"
#include "platform/ui/typednumber.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace kuvo::ui {

NumberSpinBox::NumberSpinBox(QWidget *parent) : QDoubleSpinBox(parent)
{
    // ',' for decimals, whatever the machine's locale; readTypedNumber reads it back.
    setLocale(QLocale(QLocale::Spanish, QLocale::Spain));
    keypadTypesDecimalSeparator(*this);
}

std::optional<double> NumberSpinBox::readBoxText(const QString &text) const
{
    QString t = text;
    if (!prefix().isEmpty() && t.startsWith(prefix()))
        t.remove(0, prefix().size());
    if (!suffix().isEmpty() && t.endsWith(suffix()))
        t.chop(suffix().size());
    if (!specialValueText().isEmpty() && t == specialValueText())
        return minimum();
    const TypedNumber n = readTypedNumber(t);
    if (n.isEmpty()) {
        if (!specialValueText().isEmpty())
            return minimum();
        return minimum() <= 0.0 && maximum() >= 0.0 ? std::optional<double>(0.0) : std::nullopt;
    }
    const std::optional<double> v = n.toDouble();
    if (!v || *v < minimum() || *v > maximum())
        return std::nullopt;
    return v;
}

QValidator::State NumberSpinBox::validate(QString &input, int &) const
{
    // Any text may be typed, so that one that is not a number can be refused with a word.
    return readBoxText(input) ? QValidator::Acceptable : QValidator::Intermediate;
}

double NumberSpinBox::valueFromText(const QString &text) const
{
    return readBoxText(text).value_or(value());
}

QString NumberSpinBox::textFromValue(double value) const
{
    QString mask = isGroupSeparatorShown() ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (decimals() > 0)
        mask += u'.' + QString(decimals(), u'0');
    return formatWithMask(value, mask);
}

void NumberSpinBox::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && holdsRefusedText()) {
        if (!m_refuses) {
            event->ignore(); // for the cell to refuse it
            return;
        }
        // Taken here, so that no default button acts on the value before.
        event->accept();
        refuse();
        return;
    }
    QDoubleSpinBox::keyPressEvent(event);
}

void NumberSpinBox::focusOutEvent(QFocusEvent *event)
{
    if (!m_refuses || !holdsRefusedText()) {
        QDoubleSpinBox::focusOutEvent(event);
        return;
    }
    // The spin box's own handling would put the value before back without a word.
    QCoreApplication::sendEvent(lineEdit(), event);
    refuse();
}

bool NumberSpinBox::takeTypedValue()
{
    if (holdsRefusedText()) {
        refuse();
        return false;
    }
    interpretText();
    return true;
}

// Told once the focus change or key in hand is over, and once however many ask; the text stays
// for correction.
void NumberSpinBox::refuse()
{
    if (m_refusing)
        return;
    m_refusing = true;
    const QString typed = text();
    QPointer<NumberSpinBox> box(this);
    QTimer::singleShot(0, this, [box, typed] {
        if (box)
            box->m_refusing = false;
        // A window closed meanwhile (its Cancel) has nothing left to correct.
        if (!box || !box->isVisible() || box->text() != typed)
            return;
        const TypedNumber n = readTypedNumber(typed);
        if (n.isNumber()) {
            dialogs().error(QGuiApplication::applicationDisplayName(),
                            outOfRangeMessage(typed, box->textFromValue(box->minimum()),
                                              box->textFromValue(box->maximum())));
        } else {
            refuseTypedNumber(typed);
        }
        if (!box)
            return;
        box->lineEdit()->setText(typed);
        box->selectAll();
        box->setFocus();
    });
}

bool takeTypedValues(std::initializer_list<NumberSpinBox *> boxes)
{
    for (NumberSpinBox *b : boxes) {
        if (b && !b->takeTypedValue())
            return false;
    }
    return true;
}

QString outOfRangeMessage(const QString &text, const QString &lowest, const QString &highest)
{
    return QCoreApplication::translate("kuvo::ui::TypedNumber", "%1 está fuera de los valores admitidos, de %2 a %3.")
        .arg(text.trimmed(), lowest, highest);
}

} // namespace kuvo::ui
