#pragma once

#include <QHash>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace kuvo::db {
class Dataset;
}

namespace kuvo::ui {

class DataGrid;

// How a column shows its values and edits them in place. One item can serve many columns
// and grids (the shared items the program registers), so it keeps no state of a cell.
class ColumnEditor
{
public:
    virtual ~ColumnEditor();

    // The text a cell shows; a null value shows nothing. Numbers have ',' for decimals and
    // dates are "dd/mm/yyyy" whatever the locale; a text's trailing line breaks do not show.
    virtual QString displayText(const QVariant &value) const;
    virtual Qt::Alignment alignment() const { return Qt::AlignLeft | Qt::AlignVCenter; }
    virtual QIcon icon(const QVariant & /*value*/) const { return {}; }
    // A read-only item never edits, whatever the grid allows.
    virtual bool isReadOnly() const { return false; }

    // The editor in place; nullptr when the item edits without one (check boxes).
    virtual QWidget *createEditor(QWidget *parent) const;
    virtual void setEditorValue(QWidget *editor, const QVariant &value) const;
    // What the field is set to (an empty editor: null); nothing when the text is not a
    // value of the item (the field keeps what it had).
    virtual std::optional<QVariant> editorValue(QWidget *editor) const;
    // The text typed in the editor when it is refused as not one number (the cell then says so
    // and keeps the text for correction); nothing when it is taken. A plain text box over a
    // number field reads numbers.
    virtual std::optional<QString> refusedText(QWidget *editor, bool numberField) const;
    // An editor that needs more room than its cell (memo) opens at least this big.
    virtual QSize minimumEditorSize() const { return {}; }
};

// Plain text, optionally limited in length or read-only.
class TextEditor : public ColumnEditor
{
public:
    explicit TextEditor(int maxLength = 0, bool readOnly = false) : m_maxLength(maxLength), m_readOnly(readOnly) {}
    bool isReadOnly() const override { return m_readOnly; }
    QWidget *createEditor(QWidget *parent) const override;

private:
    int m_maxLength;
    bool m_readOnly;
};

// Amounts shown through a display mask ("#,##0.00;-#,##0.00;#" shows zero blank) and typed
// with at most `decimals` decimals, read as every number editor reads them (typednumber.h);
// the value is exact (Money).
class CurrencyEditor : public ColumnEditor
{
public:
    explicit CurrencyEditor(QString mask, int decimals = 2, bool readOnly = false);
    QString displayText(const QVariant &value) const override;
    Qt::Alignment alignment() const override { return Qt::AlignRight | Qt::AlignVCenter; }
    bool isReadOnly() const override { return m_readOnly; }
    QWidget *createEditor(QWidget *parent) const override;
    void setEditorValue(QWidget *editor, const QVariant &value) const override;
    std::optional<QVariant> editorValue(QWidget *editor) const override;
    std::optional<QString> refusedText(QWidget *editor, bool numberField) const override;

    const QString &mask() const { return m_mask; }
    int decimals() const { return m_decimals; }

private:
    QString m_mask;
    int m_decimals;
    bool m_readOnly;
};

// Whole numbers (decimals 0) or decimal numbers between bounds, with arrows.
class SpinEditor : public ColumnEditor
{
public:
    SpinEditor(double minimum, double maximum, int decimals = 0, double step = 1, QString mask = {});
    QString displayText(const QVariant &value) const override;
    Qt::Alignment alignment() const override { return Qt::AlignRight | Qt::AlignVCenter; }
    QWidget *createEditor(QWidget *parent) const override;
    void setEditorValue(QWidget *editor, const QVariant &value) const override;
    std::optional<QVariant> editorValue(QWidget *editor) const override;
    std::optional<QString> refusedText(QWidget *editor, bool numberField) const override;

private:
    double m_minimum;
    double m_maximum;
    int m_decimals;
    double m_step;
    QString m_mask;
};

// What a yes/no value reads as where it is written out (an export, a plain column), in the
// interface language.
QString yesNoText(bool on);

// A check box for a value that is one of two: booleans, or texts such as "true"/"false".
// A click or the space bar toggles it.
class CheckEditor : public ColumnEditor
{
public:
    explicit CheckEditor(QVariant checked = true, QVariant unchecked = false);
    QString displayText(const QVariant &) const override { return {}; }
    Qt::Alignment alignment() const override { return Qt::AlignCenter; }
    QWidget *createEditor(QWidget *) const override { return nullptr; }

    bool isChecked(const QVariant &value) const;
    QVariant toggled(const QVariant &value) const { return isChecked(value) ? m_unchecked : m_checked; }

private:
    QVariant m_checked;
    QVariant m_unchecked;
};

// Multi-line text, edited in a box larger than the cell. Return ends the edit; Shift+Return
// breaks the line where the row's text may hold several lines.
class MemoEditor : public ColumnEditor
{
public:
    explicit MemoEditor(QSize minimumSize = QSize(300, 120), bool readOnly = false)
        : m_size(minimumSize), m_readOnly(readOnly)
    {
    }
    // Asked when an editor opens on the current row; unset: always.
    std::function<bool()> allowsLineBreaks;
    // The property of the editor widget that says it, read by the grid's key handling.
    static constexpr const char *lineBreaksProperty = "kuvoLineBreaks";
    bool isReadOnly() const override { return m_readOnly; }
    QWidget *createEditor(QWidget *parent) const override;
    void setEditorValue(QWidget *editor, const QVariant &value) const override;
    std::optional<QVariant> editorValue(QWidget *editor) const override;
    QSize minimumEditorSize() const override { return m_size; }

private:
    QSize m_size;
    bool m_readOnly;
};

// A key shown as the text of the row of another dataset that holds it (countries by code).
// The texts are read once and again whenever that dataset changes.
class LookupEditor : public ColumnEditor
{
public:
    LookupEditor(db::Dataset *list, QString keyField, QString listField, int dropDownRows = 14);
    ~LookupEditor() override;
    QString displayText(const QVariant &value) const override;
    QWidget *createEditor(QWidget *parent) const override;
    void setEditorValue(QWidget *editor, const QVariant &value) const override;
    std::optional<QVariant> editorValue(QWidget *editor) const override;

private:
    struct Cache;
    QString m_keyField;
    QString m_listField;
    int m_rows;
    std::unique_ptr<Cache> m_cache;
};

// A picture (and optionally a text) by value: budget kinds, states.
class ImageComboEditor : public ColumnEditor
{
public:
    struct Item
    {
        QVariant value;
        QIcon icon;
        QString text;
    };
    explicit ImageComboEditor(QList<Item> items, bool showText = false);
    QString displayText(const QVariant &value) const override;
    Qt::Alignment alignment() const override;
    QIcon icon(const QVariant &value) const override;
    QWidget *createEditor(QWidget *parent) const override;
    void setEditorValue(QWidget *editor, const QVariant &value) const override;
    std::optional<QVariant> editorValue(QWidget *editor) const override;

private:
    const Item *find(const QVariant &value) const;
    QList<Item> m_items;
    bool m_showText;
};

// A button at the right of the cell that runs an action for the row (a picker, a
// calculator). The text beside it is read-only unless textEditable. The button shows on the
// focused row only, or on every row.
class ButtonEditor : public ColumnEditor
{
public:
    using Action = std::function<void(DataGrid &grid, int row)>;
    ButtonEditor(QString caption, Action action, bool textEditable = false, QIcon glyph = {});
    bool isReadOnly() const override { return !m_textEditable; }
    QWidget *createEditor(QWidget *parent) const override;
    void setEditorValue(QWidget *editor, const QVariant &value) const override;
    std::optional<QVariant> editorValue(QWidget *editor) const override;

    const QString &caption() const { return m_caption; }
    const QIcon &glyph() const { return m_glyph; }
    void run(DataGrid &grid, int row) const;
    void setShownOnEveryRow(bool every) { m_everyRow = every; }
    bool shownOnEveryRow() const { return m_everyRow; }
    // The typed text completed from these items (asked for each time the editor opens),
    // as a combo box's completion list does.
    void setCompletion(std::function<QStringList()> items) { m_completion = std::move(items); }

private:
    QString m_caption;
    Action m_action;
    bool m_textEditable;
    QIcon m_glyph;
    bool m_everyRow = false;
    std::function<QStringList()> m_completion;
};

// Text typed through Qt's input mask ("99/99/9999", "9999-9999-99-9999999999").
class MaskedEditor : public ColumnEditor
{
public:
    explicit MaskedEditor(QString inputMask) : m_mask(std::move(inputMask)) {}
    QWidget *createEditor(QWidget *parent) const override;
    std::optional<QVariant> editorValue(QWidget *editor) const override;

private:
    QString m_mask;
};

// Text that must match a regular expression as a whole: "..?.?.?.?.?" is one to six
// characters. A text that does not match leaves the field as it was.
class RegExpEditor : public ColumnEditor
{
public:
    explicit RegExpEditor(QString pattern) : m_pattern(std::move(pattern)) {}
    // The pattern asked for each time an editor opens or a text is checked: one that follows
    // the focused row.
    explicit RegExpEditor(std::function<QString()> pattern) : m_provider(std::move(pattern)) {}
    QWidget *createEditor(QWidget *parent) const override;
    std::optional<QVariant> editorValue(QWidget *editor) const override;
    bool accepts(const QString &text) const;
    QString pattern() const { return m_provider ? m_provider() : m_pattern; }

private:
    QString m_pattern;
    std::function<QString()> m_provider;
};

// A date picked from a calendar or typed "dd/mm/yyyy"; emptied with Delete.
class DateEditor : public ColumnEditor
{
public:
    QWidget *createEditor(QWidget *parent) const override;
    void setEditorValue(QWidget *editor, const QVariant &value) const override;
    std::optional<QVariant> editorValue(QWidget *editor) const override;
};

// A text chosen from a list: a fixed list (only its items), or a list that completes what
// is typed. The items are asked for each time the editor opens.
class ComboEditor : public ColumnEditor
{
public:
    enum class Kind { FixedList, Completion };
    ComboEditor(std::function<QStringList()> items, Kind kind);
    ComboEditor(QStringList items, Kind kind);
    QWidget *createEditor(QWidget *parent) const override;
    void setEditorValue(QWidget *editor, const QVariant &value) const override;
    std::optional<QVariant> editorValue(QWidget *editor) const override;
    // How many items the open list shows at once; 0: the toolkit's default.
    void setDropDownRows(int rows) { m_rows = rows; }

private:
    std::function<QStringList()> m_items;
    Kind m_kind;
    int m_rows = 0;
};

// The editor items every grid of the program can use by name; the program registers its
// own at start. Names are compared without regard to case.
// The text without the line breaks (and blanks after them) at its end.
QString withoutTrailingLineBreaks(const QString &text);

class EditorRepository
{
public:
    static EditorRepository &instance();
    void add(const QString &name, std::shared_ptr<const ColumnEditor> editor);
    // Null for an unknown name.
    std::shared_ptr<const ColumnEditor> find(const QString &name) const;

private:
    QHash<QString, std::shared_ptr<const ColumnEditor>> m_items;
};

} // namespace kuvo::ui
