#pragma once

#include <QDoubleSpinBox>

#include <initializer_list>
#include <optional>

namespace kuvo::ui {

// A decimal spin box that reads what is typed as every number editor does (readTypedNumber):
// "1.234,5", "1234,5" and "1234.5" alike, with ',' shown for decimals in every language. A text
// that is not one number within the box's range is refused with a message when the box is left
// or Return is pressed, and stays in the box, selected, for correction; nothing is taken from it.
// A cleared box reads 0, or its lowest value when that one shows a special text.
class NumberSpinBox : public QDoubleSpinBox
{
public:
    explicit NumberSpinBox(QWidget *parent = nullptr);

    // A grid cell refuses the text itself: the box then only leaves it as it is.
    void setRefusesItself(bool refuses) { m_refuses = refuses; }
    // The value the typed text stands for; nothing when it is not one number within range.
    std::optional<double> typedValue() const { return readBoxText(text()); }
    // Whether the text now in the box is one the box would refuse.
    bool holdsRefusedText() const { return !typedValue(); }
    // Before an action uses value(): true when the text is read (value() then holds it); else the
    // text is refused as on leaving the box, and the action must not go on.
    bool takeTypedValue();

    QValidator::State validate(QString &input, int &pos) const override;
    double valueFromText(const QString &text) const override;
    // Thousands grouped by three with '.', as readTypedNumber reads them back.
    QString textFromValue(double value) const override;
    void fixup(QString &) const override {}

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    std::optional<double> readBoxText(const QString &text) const;
    void refuse();

    bool m_refuses = true;
    bool m_refusing = false;
};

// Before an action uses the boxes' values: false, with the first refused box's text refused,
// when one of them holds a text that is not a number it takes.
bool takeTypedValues(std::initializer_list<NumberSpinBox *> boxes);

// What an out-of-range number is refused with, in the interface language.
QString outOfRangeMessage(const QString &text, const QString &lowest, const QString &highest);

} // namespace kuvo::ui
