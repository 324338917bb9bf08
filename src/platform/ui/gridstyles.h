#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QPalette>
#include <QString>
#include <QStringList>

#include <optional>

namespace kuvo::ui {

// A colour of a style: a fixed one, or one of the desktop's (the tooltip background, the
// grey of disabled text, the selection colour) read from the palette when painted.
class StyleColor
{
public:
    StyleColor() = default;
    StyleColor(const QColor &color) : m_color(color) {}
    StyleColor(Qt::GlobalColor color) : m_color(color) {}
    static StyleColor system(QPalette::ColorRole role, QPalette::ColorGroup group = QPalette::Active);

    bool isSet() const { return m_color.isValid() || m_role.has_value(); }
    QColor resolve(const QPalette &palette) const;

private:
    QColor m_color;
    std::optional<QPalette::ColorRole> m_role;
    QPalette::ColorGroup m_group = QPalette::Active;
};

// How a cell, a row or a footer looks; what is unset is left as it was.
struct GridStyle
{
    StyleColor background{};
    StyleColor text{};
    std::optional<bool> bold{};
    std::optional<bool> italic{};

    // Applies the set properties over the ones given.
    void applyTo(const QPalette &palette, QColor &background, QColor &text, QFont &font) const;
};

// The named styles every grid of the program can use; the program registers its own at start.
// Names are compared without regard to case.
class StyleRepository
{
public:
    static StyleRepository &instance();

    void add(const QString &name, const GridStyle &style); // replaces one of the same name
    // Nothing for an empty or unknown name.
    const GridStyle *find(const QString &name) const;
    bool contains(const QString &name) const { return find(name) != nullptr; }
    QStringList names() const;

private:
    struct Entry
    {
        QString name;
        GridStyle style;
    };
    QHash<QString, Entry> m_styles; // by upper-case name
};

} // namespace kuvo::ui
