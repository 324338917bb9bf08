/*
 * Finds a style by its name in any case and lays it over colours and a font the caller already
 * has, reading desktop colours from the palette at that moment.
 */
#include "platform/ui/gridstyles.h"

namespace kuvo::ui {

StyleColor StyleColor::system(QPalette::ColorRole role, QPalette::ColorGroup group)
{
    StyleColor c;
    c.m_role = role;
    c.m_group = group;
    return c;
}

QColor StyleColor::resolve(const QPalette &palette) const
{
    // A role wins over the fixed colour, which system() leaves invalid.
    if (m_role)
        return palette.color(m_group, *m_role);
    return m_color;
}

void GridStyle::applyTo(const QPalette &palette, QColor &bg, QColor &fg, QFont &font) const
{
    if (background.isSet())
        bg = background.resolve(palette);
    if (text.isSet())
        fg = text.resolve(palette);
    if (bold)
        font.setBold(*bold);
    if (italic)
        font.setItalic(*italic);
}

StyleRepository &StyleRepository::instance()
{
    static StyleRepository repository;
    return repository;
}

void StyleRepository::add(const QString &name, const GridStyle &style)
{
    // "Total" and "TOTAL" share one key; the entry keeps the spelling last added, for names().
    m_styles.insert(name.toUpper(), Entry{name, style});
}

const GridStyle *StyleRepository::find(const QString &name) const
{
    if (name.isEmpty())
        return nullptr;
    const auto it = m_styles.constFind(name.toUpper());
    // Points into the hash, so don't keep it across an add(), which may move the entries.
    return it == m_styles.constEnd() ? nullptr : &it->style;
}

QStringList StyleRepository::names() const
{
    QStringList out;
    for (const Entry &e : m_styles)
        out.append(e.name);
    out.sort(Qt::CaseInsensitive);
    return out;
}

} // namespace kuvo::ui
