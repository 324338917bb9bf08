#include "platform/ui/grideditors.h"

#include "platform/db/dataset.h"
#include "platform/db/money.h"
#include "platform/ui/displaymask.h"
#include "platform/ui/numberspinbox.h"
#include "platform/ui/typednumber.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QCompleter>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QToolButton>

namespace kuvo::ui {
namespace {

// Spin boxes read and write numbers with ',' for decimals, whatever the machine's locale.
QLocale gridLocale()
{
    QLocale l(QLocale::Spanish, QLocale::Spain);
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l;
}

// Any text may be typed, so that one that is not a number can be refused with a word; only
// decimals past the item's after the decimal comma are not taken.
class NumberValidator : public QValidator
{
public:
    NumberValidator(int decimals, QObject *parent) : QValidator(parent), m_decimals(decimals) {}
    State validate(QString &input, int &) const override
    {
        const qsizetype comma = input.indexOf(decimalSeparator());
        if (comma < 0)
            return Acceptable;
        qsizetype digits = 0;
        for (qsizetype i = comma + 1; i < input.size() && input.at(i).isDigit(); ++i)
            ++digits;
        return digits > m_decimals ? Invalid : Acceptable;
    }

private:
    int m_decimals;
};

bool isNullValue(const QVariant &v)
{
    return v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isNull());
}

// A date edit whose lowest date stands for "no date", shown blank.
class NullableDateEdit : public QDateEdit
{
public:
    explicit NullableDateEdit(QWidget *parent) : QDateEdit(parent)
    {
        setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        setCalendarPopup(true);
        setMinimumDate(QDate(1753, 1, 1));
        setSpecialValueText(QStringLiteral(" "));
    }
    bool isBlank() const { return date() == minimumDate(); }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
            setDate(minimumDate());
            return;
        }
        // Typing into a blank date starts from today.
        if (isBlank() && !event->text().isEmpty() && event->text().at(0).isDigit())
            setDate(QDate::currentDate());
        QDateEdit::keyPressEvent(event);
    }
};

// A read-only or editable text with a button beside it, as a cell editor.
class ButtonBox : public QWidget
{
public:
    ButtonBox(QWidget *parent, const QString &caption, const QIcon &glyph, bool editable) : QWidget(parent)
    {
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        edit = new QLineEdit(this);
        edit->setReadOnly(!editable);
        edit->setFrame(false);
        button = new QToolButton(this);
        button->setObjectName(QStringLiteral("cellButton"));
        button->setText(caption);
        button->setIcon(glyph);
        button->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(edit, 1);
        layout->addWidget(button);
        setFocusProxy(edit);
    }
    QLineEdit *edit;
    QToolButton *button;
};

QString plainText(const QVariant &v)
{
    if (isNullValue(v))
        return {};
    return v.toString();
}

} // namespace

// ---------------------------------------------------------------- base

QString yesNoText(bool on)
{
    static const char *const texts[] = {QT_TRANSLATE_NOOP("kuvo::ui::DataGrid", "No"),
                                        QT_TRANSLATE_NOOP("kuvo::ui::DataGrid", "Sí")};
    return QCoreApplication::translate("kuvo::ui::DataGrid", texts[on ? 1 : 0]);
}

ColumnEditor::~ColumnEditor() = default;

QString ColumnEditor::displayText(const QVariant &value) const
{
    if (isNullValue(value))
        return {};
    if (value.metaType() == QMetaType::fromType<Money>())
        return formatNumber(value.value<Money>().toDouble());
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return formatNumber(value.toDouble());
    case QMetaType::QDate:
        return formatDate(value.toDate());
    case QMetaType::QDateTime:
        return formatDateTime(value.toDateTime());
    case QMetaType::Bool:
        return yesNoText(value.toBool());
    case QMetaType::QString:
        return withoutTrailingLineBreaks(value.toString());
    default:
        return value.toString();
    }
}

QString withoutTrailingLineBreaks(const QString &text)
{
    qsizetype n = text.size();
    qsizetype fin = n;
    while (n > 0 && text.at(n - 1).isSpace()) {
        --n;
        if (text.at(n) == u'\n' || text.at(n) == u'\r' || text.at(n) == QChar::LineSeparator
            || text.at(n) == QChar::ParagraphSeparator)
            fin = n;
    }
    return fin == text.size() ? text : text.left(fin);
}

QWidget *ColumnEditor::createEditor(QWidget *parent) const
{
    auto *e = new QLineEdit(parent);
    e->setFrame(false);
    e->setAlignment(alignment());
    return e;
}

void ColumnEditor::setEditorValue(QWidget *editor, const QVariant &value) const
{
    if (auto *e = qobject_cast<QLineEdit *>(editor)) {
        // Numbers and dates are edited as the cell shows them.
        const int t = value.typeId();
        const bool asShown = t == QMetaType::QDate || t == QMetaType::QDateTime || t == QMetaType::Double ||
                             value.metaType() == QMetaType::fromType<Money>();
        e->setText(asShown ? displayText(value) : plainText(value));
        e->selectAll();
    }
}

std::optional<QVariant> ColumnEditor::editorValue(QWidget *editor) const
{
    if (auto *e = qobject_cast<QLineEdit *>(editor)) {
        // The grid reads typed numbers and dates by the field's type.
        const QString t = e->text();
        return t.isEmpty() ? QVariant() : QVariant(t);
    }
    return std::nullopt;
}

std::optional<QString> ColumnEditor::refusedText(QWidget *editor, bool numberField) const
{
    auto *e = qobject_cast<QLineEdit *>(editor);
    if (e && numberField && readTypedNumber(e->text()).isUnreadable())
        return e->text();
    return std::nullopt;
}

// ---------------------------------------------------------------- text

QWidget *TextEditor::createEditor(QWidget *parent) const
{
    if (m_readOnly)
        return nullptr;
    auto *e = static_cast<QLineEdit *>(ColumnEditor::createEditor(parent));
    if (m_maxLength > 0)
        e->setMaxLength(m_maxLength);
    return e;
}

// ---------------------------------------------------------------- currency

CurrencyEditor::CurrencyEditor(QString mask, int decimals, bool readOnly)
    : m_mask(std::move(mask)), m_decimals(std::clamp(decimals, 0, 4)), m_readOnly(readOnly)
{
}

QString CurrencyEditor::displayText(const QVariant &value) const
{
    if (isNullValue(value))
        return {};
    return formatWithMask(db::values::toDouble(value), m_mask);
}

QWidget *CurrencyEditor::createEditor(QWidget *parent) const
{
    if (m_readOnly)
        return nullptr;
    auto *e = new QLineEdit(parent);
    e->setFrame(false);
    e->setAlignment(alignment());
    e->setValidator(new NumberValidator(m_decimals, e));
    keypadTypesDecimalSeparator(*e);
    return e;
}

void CurrencyEditor::setEditorValue(QWidget *editor, const QVariant &value) const
{
    auto *e = qobject_cast<QLineEdit *>(editor);
    if (!e)
        return;
    if (isNullValue(value)) {
        e->clear();
    } else {
        // All the decimals the item keeps, two at least, no grouping.
        QString mask = QStringLiteral("0");
        if (m_decimals > 0)
            mask += u'.' + QString(std::min(m_decimals, 2), u'0') + QString(std::max(m_decimals - 2, 0), u'#');
        e->setText(formatWithMask(db::values::toDouble(value), mask));
    }
    e->selectAll();
}

std::optional<QVariant> CurrencyEditor::editorValue(QWidget *editor) const
{
    auto *e = qobject_cast<QLineEdit *>(editor);
    if (!e)
        return std::nullopt;
    const TypedNumber n = readTypedNumber(e->text());
    if (n.isEmpty())
        return QVariant();
    const std::optional<Money> m = n.toMoney();
    if (!m)
        return std::nullopt;
    return QVariant::fromValue(m->rounded(m_decimals));
}

std::optional<QString> CurrencyEditor::refusedText(QWidget *editor, bool) const
{
    auto *e = qobject_cast<QLineEdit *>(editor);
    if (e && !readTypedNumber(e->text()).isEmpty() && !readTypedNumber(e->text()).toMoney())
        return e->text();
    return std::nullopt;
}

// ---------------------------------------------------------------- spin

SpinEditor::SpinEditor(double minimum, double maximum, int decimals, double step, QString mask)
    : m_minimum(minimum), m_maximum(maximum), m_decimals(decimals), m_step(step), m_mask(std::move(mask))
{
}

QString SpinEditor::displayText(const QVariant &value) const
{
    if (isNullValue(value))
        return {};
    if (!m_mask.isEmpty())
        return formatWithMask(db::values::toDouble(value), m_mask);
    if (m_decimals == 0)
        return QString::number(db::values::toInt64(value));
    return formatNumber(db::values::toDouble(value));
}

QWidget *SpinEditor::createEditor(QWidget *parent) const
{
    QAbstractSpinBox *box;
    if (m_decimals == 0) {
        auto *s = new QSpinBox(parent);
        s->setRange(static_cast<int>(m_minimum), static_cast<int>(m_maximum));
        s->setSingleStep(static_cast<int>(m_step));
        box = s;
    } else {
        auto *s = new NumberSpinBox(parent);
        s->setRefusesItself(false);
        s->setDecimals(m_decimals);
        s->setRange(m_minimum, m_maximum);
        s->setSingleStep(m_step);
        box = s;
    }
    box->setLocale(gridLocale());
    box->setFrame(false);
    box->setAlignment(alignment());
    box->setKeyboardTracking(false);
    keypadTypesDecimalSeparator(*box);
    return box;
}

void SpinEditor::setEditorValue(QWidget *editor, const QVariant &value) const
{
    if (auto *s = qobject_cast<QSpinBox *>(editor))
        s->setValue(static_cast<int>(db::values::toInt64(value)));
    else if (auto *d = qobject_cast<QDoubleSpinBox *>(editor))
        d->setValue(db::values::toDouble(value));
    if (auto *box = qobject_cast<QAbstractSpinBox *>(editor))
        box->selectAll();
}

std::optional<QString> SpinEditor::refusedText(QWidget *editor, bool) const
{
    auto *d = qobject_cast<QDoubleSpinBox *>(editor);
    if (!d)
        return std::nullopt;
    if (const TypedNumber n = readTypedNumber(d->text()); n.isUnreadable())
        return d->text();
    return std::nullopt;
}

std::optional<QVariant> SpinEditor::editorValue(QWidget *editor) const
{
    if (auto *s = qobject_cast<QSpinBox *>(editor)) {
        s->interpretText();
        return QVariant(s->value());
    }
    if (auto *d = qobject_cast<QDoubleSpinBox *>(editor)) {
        d->interpretText();
        return QVariant(d->value());
    }
    return std::nullopt;
}

// ---------------------------------------------------------------- check

CheckEditor::CheckEditor(QVariant checked, QVariant unchecked)
    : m_checked(std::move(checked)), m_unchecked(std::move(unchecked))
{
}

bool CheckEditor::isChecked(const QVariant &value) const
{
    if (isNullValue(value))
        return false;
    if (m_checked.typeId() == QMetaType::QString)
        return value.toString().trimmed().compare(m_checked.toString(), Qt::CaseInsensitive) == 0;
    return db::values::equal(value, m_checked);
}

// ---------------------------------------------------------------- memo

QWidget *MemoEditor::createEditor(QWidget *parent) const
{
    if (m_readOnly)
        return nullptr;
    auto *e = new QPlainTextEdit(parent);
    e->setTabChangesFocus(true);
    e->setProperty(lineBreaksProperty, !allowsLineBreaks || allowsLineBreaks());
    return e;
}

void MemoEditor::setEditorValue(QWidget *editor, const QVariant &value) const
{
    if (auto *e = qobject_cast<QPlainTextEdit *>(editor)) {
        e->setPlainText(withoutTrailingLineBreaks(plainText(value)));
        e->moveCursor(QTextCursor::End);
    }
}

std::optional<QVariant> MemoEditor::editorValue(QWidget *editor) const
{
    if (auto *e = qobject_cast<QPlainTextEdit *>(editor)) {
        QString t = withoutTrailingLineBreaks(e->toPlainText());
        // A one-line text takes what was pasted with breaks on one line.
        if (!e->property(lineBreaksProperty).toBool()) {
            t.remove(u'\r');
            t.replace(u'\n', u' ');
        }
        return t.isEmpty() ? QVariant() : QVariant(t);
    }
    return std::nullopt;
}

// ---------------------------------------------------------------- lookup

// The list's texts by key, read when first needed and dropped whenever the list changes.
struct LookupEditor::Cache : db::DatasetObserver
{
    QPointer<db::Dataset> list;
    bool known = false;
    QList<QPair<QVariant, QString>> items; // in the list's order
    QHash<QString, QString> byKey;

    ~Cache() override
    {
        if (list)
            list->removeObserver(this);
    }
    static QString keyOf(const QVariant &v) { return db::values::toString(v).trimmed(); }
    void load(const QString &keyField, const QString &listField)
    {
        if (known)
            return;
        known = true;
        items.clear();
        byKey.clear();
        if (!list || !list->isActive())
            return;
        const int k = list->fieldIndex(keyField);
        const int t = list->fieldIndex(listField);
        if (k < 0 || t < 0)
            return;
        list->fetchAll();
        for (int r = 0; r < list->rowCount(); ++r) {
            const QVariant key = list->valueAt(r, k);
            const QString text = db::values::toString(list->valueAt(r, t));
            items.append({key, text});
            byKey.insert(keyOf(key), text);
        }
    }
    void datasetReset(db::Dataset &) override { known = false; }
    void rowsInserted(db::Dataset &, int, int) override { known = false; }
    void rowsRemoved(db::Dataset &, int, int) override { known = false; }
    void rowChanged(db::Dataset &, int) override { known = false; }
    void datasetDestroyed(db::Dataset &) override
    {
        list = nullptr;
        known = false;
    }
};

LookupEditor::LookupEditor(db::Dataset *list, QString keyField, QString listField, int dropDownRows)
    : m_keyField(std::move(keyField)), m_listField(std::move(listField)), m_rows(dropDownRows),
      m_cache(std::make_unique<Cache>())
{
    m_cache->list = list;
    if (list)
        list->addObserver(m_cache.get());
}

LookupEditor::~LookupEditor() = default;

QString LookupEditor::displayText(const QVariant &value) const
{
    if (isNullValue(value))
        return {};
    m_cache->load(m_keyField, m_listField);
    return m_cache->byKey.value(Cache::keyOf(value));
}

QWidget *LookupEditor::createEditor(QWidget *parent) const
{
    m_cache->load(m_keyField, m_listField);
    auto *c = new QComboBox(parent);
    c->setMaxVisibleItems(m_rows);
    c->addItem(QString(), QVariant());
    for (const auto &[key, text] : m_cache->items)
        c->addItem(text, key);
    return c;
}

void LookupEditor::setEditorValue(QWidget *editor, const QVariant &value) const
{
    auto *c = qobject_cast<QComboBox *>(editor);
    if (!c)
        return;
    const QString key = Cache::keyOf(value);
    for (int i = 1; i < c->count(); ++i) {
        if (Cache::keyOf(c->itemData(i)) == key) {
            c->setCurrentIndex(i);
            return;
        }
    }
    c->setCurrentIndex(0);
}

std::optional<QVariant> LookupEditor::editorValue(QWidget *editor) const
{
    if (auto *c = qobject_cast<QComboBox *>(editor))
        return c->currentData();
    return std::nullopt;
}

// ---------------------------------------------------------------- image combo

ImageComboEditor::ImageComboEditor(QList<Item> items, bool showText) : m_items(std::move(items)), m_showText(showText)
{
}

const ImageComboEditor::Item *ImageComboEditor::find(const QVariant &value) const
{
    if (isNullValue(value))
        return nullptr;
    for (const Item &i : m_items)
        if (db::values::equal(i.value, value))
            return &i;
    return nullptr;
}

QString ImageComboEditor::displayText(const QVariant &value) const
{
    const Item *i = m_showText ? find(value) : nullptr;
    return i ? i->text : QString();
}

Qt::Alignment ImageComboEditor::alignment() const
{
    return m_showText ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
}

QIcon ImageComboEditor::icon(const QVariant &value) const
{
    const Item *i = find(value);
    return i ? i->icon : QIcon();
}

QWidget *ImageComboEditor::createEditor(QWidget *parent) const
{
    auto *c = new QComboBox(parent);
    for (const Item &i : m_items)
        c->addItem(i.icon, i.text, i.value);
    return c;
}

void ImageComboEditor::setEditorValue(QWidget *editor, const QVariant &value) const
{
    if (auto *c = qobject_cast<QComboBox *>(editor)) {
        const Item *i = find(value);
        c->setCurrentIndex(i ? static_cast<int>(i - m_items.constData()) : -1);
    }
}

std::optional<QVariant> ImageComboEditor::editorValue(QWidget *editor) const
{
    if (auto *c = qobject_cast<QComboBox *>(editor))
        return c->currentIndex() < 0 ? std::nullopt : std::optional<QVariant>(c->currentData());
    return std::nullopt;
}

// ---------------------------------------------------------------- button

ButtonEditor::ButtonEditor(QString caption, Action action, bool textEditable, QIcon glyph)
    : m_caption(std::move(caption)), m_action(std::move(action)), m_textEditable(textEditable),
      m_glyph(std::move(glyph))
{
}

void ButtonEditor::run(DataGrid &grid, int row) const
{
    if (m_action)
        m_action(grid, row);
}

QWidget *ButtonEditor::createEditor(QWidget *parent) const
{
    if (!m_textEditable)
        return nullptr;
    auto *b = new ButtonBox(parent, m_caption, m_glyph, true);
    if (m_completion) {
        auto *c = new QCompleter(m_completion(), b->edit);
        c->setCaseSensitivity(Qt::CaseInsensitive);
        c->setCompletionMode(QCompleter::PopupCompletion);
        c->setFilterMode(Qt::MatchContains);
        b->edit->setCompleter(c);
    }
    return b;
}

void ButtonEditor::setEditorValue(QWidget *editor, const QVariant &value) const
{
    if (auto *b = dynamic_cast<ButtonBox *>(editor)) {
        b->edit->setText(plainText(value));
        b->edit->selectAll();
    }
}

std::optional<QVariant> ButtonEditor::editorValue(QWidget *editor) const
{
    if (auto *b = dynamic_cast<ButtonBox *>(editor)) {
        const QString t = b->edit->text();
        return t.isEmpty() ? QVariant() : QVariant(t);
    }
    return std::nullopt;
}

// ---------------------------------------------------------------- masked and regular expression

QWidget *MaskedEditor::createEditor(QWidget *parent) const
{
    auto *e = new QLineEdit(parent);
    e->setFrame(false);
    e->setInputMask(m_mask);
    return e;
}

std::optional<QVariant> MaskedEditor::editorValue(QWidget *editor) const
{
    if (auto *e = qobject_cast<QLineEdit *>(editor)) {
        if (!e->hasAcceptableInput())
            return std::nullopt;
        const QString t = e->text().trimmed();
        return t.isEmpty() ? QVariant() : QVariant(e->text());
    }
    return std::nullopt;
}

bool RegExpEditor::accepts(const QString &text) const
{
    const QRegularExpression re(QRegularExpression::anchoredPattern(pattern()));
    return re.match(text).hasMatch();
}

QWidget *RegExpEditor::createEditor(QWidget *parent) const
{
    auto *e = new QLineEdit(parent);
    e->setFrame(false);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern()), e));
    return e;
}

std::optional<QVariant> RegExpEditor::editorValue(QWidget *editor) const
{
    if (auto *e = qobject_cast<QLineEdit *>(editor)) {
        if (!accepts(e->text()))
            return std::nullopt;
        return QVariant(e->text());
    }
    return std::nullopt;
}

// ---------------------------------------------------------------- date

QWidget *DateEditor::createEditor(QWidget *parent) const
{
    auto *e = new NullableDateEdit(parent);
    e->setFrame(false);
    return e;
}

void DateEditor::setEditorValue(QWidget *editor, const QVariant &value) const
{
    if (auto *e = dynamic_cast<NullableDateEdit *>(editor)) {
        const QDate d = db::values::toDate(value);
        e->setDate(d.isValid() ? d : e->minimumDate());
    }
}

std::optional<QVariant> DateEditor::editorValue(QWidget *editor) const
{
    if (auto *e = dynamic_cast<NullableDateEdit *>(editor)) {
        e->interpretText();
        return e->isBlank() ? QVariant() : QVariant(e->date());
    }
    return std::nullopt;
}

// ---------------------------------------------------------------- combo

ComboEditor::ComboEditor(std::function<QStringList()> items, Kind kind) : m_items(std::move(items)), m_kind(kind) {}

ComboEditor::ComboEditor(QStringList items, Kind kind)
    : m_items([items = std::move(items)] { return items; }), m_kind(kind)
{
}

QWidget *ComboEditor::createEditor(QWidget *parent) const
{
    auto *c = new QComboBox(parent);
    if (m_items)
        c->addItems(m_items());
    if (m_rows > 0)
        c->setMaxVisibleItems(m_rows);
    if (m_kind == Kind::Completion) {
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->completer()->setCaseSensitivity(Qt::CaseInsensitive);
        c->completer()->setCompletionMode(QCompleter::PopupCompletion);
        c->completer()->setFilterMode(Qt::MatchContains);
    }
    return c;
}

void ComboEditor::setEditorValue(QWidget *editor, const QVariant &value) const
{
    auto *c = qobject_cast<QComboBox *>(editor);
    if (!c)
        return;
    const QString t = plainText(value);
    const int i = c->findText(t, Qt::MatchFixedString);
    if (m_kind == Kind::FixedList) {
        c->setCurrentIndex(i);
    } else {
        c->setCurrentIndex(i);
        c->setEditText(t);
        if (c->lineEdit())
            c->lineEdit()->selectAll();
    }
}

std::optional<QVariant> ComboEditor::editorValue(QWidget *editor) const
{
    auto *c = qobject_cast<QComboBox *>(editor);
    if (!c)
        return std::nullopt;
    if (m_kind == Kind::FixedList && c->currentIndex() < 0)
        return QVariant();
    const QString t = c->currentText();
    return t.isEmpty() ? QVariant() : QVariant(t);
}

// ---------------------------------------------------------------- repository

EditorRepository &EditorRepository::instance()
{
    static EditorRepository repository;
    return repository;
}

void EditorRepository::add(const QString &name, std::shared_ptr<const ColumnEditor> editor)
{
    m_items.insert(name.toUpper(), std::move(editor));
}

std::shared_ptr<const ColumnEditor> EditorRepository::find(const QString &name) const
{
    return m_items.value(name.toUpper());
}

} // namespace kuvo::ui
