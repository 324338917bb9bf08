#include "platform/report/report.h"

#include "platform/db/dataset.h"
#include "platform/ui/displaymask.h"

#include <QCoreApplication>

#include <algorithm>

namespace kuvo::report {

namespace {

// Its texts keep the context they have always been translated under.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(kuvo::report::Report)
};

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString defaultName(BandKind kind)
{
    switch (kind) {
    case BandKind::Title: return QStringLiteral("TitleBand");
    case BandKind::PageHeader: return QStringLiteral("PageHeader");
    case BandKind::ColumnHeader: return QStringLiteral("ColumnHeader");
    case BandKind::Detail: return QStringLiteral("Detail");
    case BandKind::Summary: return QStringLiteral("Summary");
    case BandKind::PageFooter: return QStringLiteral("PageFooter");
    default: return QString();
    }
}

bool isSingle(BandKind kind)
{
    return !defaultName(kind).isEmpty();
}

} // namespace

// ---------------------------------------------------------------- Element

void Element::setPlaceholder(const QString &key, const QString &value)
{
    for (auto &p : placeholders)
        if (p.first == key) {
            p.second = value;
            return;
        }
    placeholders.append({key, value});
}

void Element::setExpression(const ExpressionText &expression)
{
    std::unique_ptr<Expression> parsed = expression.isEmpty() ? nullptr : Expression::make(expression);
    m_expressionText = expression;
    m_expression = std::move(parsed);
}

Value Element::value() const
{
    if (m_kind == ElementKind::Expression)
        return m_expression ? m_expression->evaluate() : Value();
    if (m_kind != ElementKind::Field)
        return {};
    db::Dataset *ds = m_field.dataset;
    int index = m_field.index;
    if (!ds) {
        // Not bound yet (outside a print): the element's own dataset.
        ds = dataset.data();
        index = ds ? ds->fieldIndex(fieldName) : -1;
    } else if (index >= ds->fieldCount() || ds->fieldDef(index).name != m_field.name) {
        index = ds->fieldIndex(m_field.name);
    }
    if (!ds || index < 0 || !ds->isActive())
        return {};
    return Value::ofField(ds->field(index));
}

QString Element::currentText() const
{
    QString shown;
    switch (m_kind) {
    case ElementKind::Label:
    case ElementKind::PageNumber:
    case ElementKind::PageCount:
        shown = text;
        break;
    case ElementKind::Field:
    case ElementKind::Expression: {
        const Value v = value();
        if (v.type == Value::Type::Number && !mask.isEmpty())
            shown = ui::formatWithMask(v.number, mask);
        else
            shown = v.toText();
        break;
    }
    case ElementKind::Date:
    case ElementKind::Time: {
        const QDateTime when = band().report().printDateTime.isValid() ? band().report().printDateTime
                                                                        : QDateTime::currentDateTime();
        shown = text + (m_kind == ElementKind::Date ? ui::formatDate(when.date())
                                                    : when.time().toString(QStringLiteral("hh:mm")));
        break;
    }
    default:
        return QString();
    }
    return withPlaceholders(shown);
}

QString Element::withPlaceholders(const QString &text) const
{
    struct Hit {
        qsizetype at, size;
        const QString *value;
    };
    std::vector<Hit> hits;
    for (const auto &[key, replacement] : placeholders) {
        const qsizetype at = key.isEmpty() ? -1 : text.indexOf(key);
        if (at >= 0)
            hits.push_back({at, key.size(), &replacement});
    }
    if (hits.empty())
        return text;
    std::stable_sort(hits.begin(), hits.end(), [](const Hit &a, const Hit &b) { return a.at < b.at; });
    QString out;
    qsizetype from = 0;
    for (const Hit &h : hits) {
        if (h.at < from)
            continue; // overlaps a key already replaced
        out += QStringView(text).mid(from, h.at - from);
        out += *h.value;
        from = h.at + h.size;
    }
    out += QStringView(text).mid(from);
    return out;
}

// ---------------------------------------------------------------- Band

Band::Band(Report *report, BandKind kind, const QString &name, Band *parent)
    : font(report->font), m_kind(kind), m_name(name), m_report(report), m_parent(parent)
{
}

Element &Band::add(ElementKind kind, const QString &name)
{
    const QString named = name.isEmpty() ? m_name + u'_' + QString::number(++m_running) : name;
    m_elements.push_back(std::unique_ptr<Element>(new Element(this, kind, named)));
    Element &e = *m_elements.back();
    e.font = font;
    if (kind == ElementKind::Line)
        e.height = 1;
    return e;
}

Element &Band::addLabel(const QString &text, double left, double top, double width, double height, const QString &name)
{
    Element &e = add(ElementKind::Label, name);
    e.text = text;
    e.left = left;
    e.top = top;
    e.width = width;
    e.height = height;
    return e;
}

Element &Band::addField(db::Dataset *dataset, const QString &fieldName, double left, double top, double width,
                        double height, const QString &name)
{
    Element &e = add(ElementKind::Field, name);
    e.dataset = dataset;
    e.fieldName = fieldName;
    e.left = left;
    e.top = top;
    e.width = width;
    e.height = height;
    return e;
}

Element &Band::addExpression(const ExpressionText &expression, double left, double top, double width, double height,
                             const QString &name)
{
    // Parsed before the element exists, so a malformed text leaves the band as it was.
    std::unique_ptr<Expression> parsed = expression.isEmpty() ? nullptr : Expression::make(expression);
    Element &e = add(ElementKind::Expression, name);
    e.m_expressionText = expression;
    e.m_expression = std::move(parsed);
    e.left = left;
    e.top = top;
    e.width = width;
    e.height = height;
    return e;
}

Element *Band::element(const QString &name) const
{
    for (const auto &e : m_elements)
        if (sameName(e->name(), name))
            return e.get();
    return nullptr;
}

Band &Band::addChild(const QString &name, double height)
{
    m_children.push_back(std::unique_ptr<Band>(new Band(m_report, BandKind::Child, name, this)));
    m_children.back()->height = height;
    m_children.back()->font = font;
    return *m_children.back();
}

double Band::width() const
{
    const Band *b = this;
    while (b->m_parent)
        b = b->m_parent;
    if (b->m_kind == BandKind::Detail && m_report->columns > 1)
        return m_report->contentWidth() / m_report->columns;
    return m_report->contentWidth();
}

// ---------------------------------------------------------------- Group and SubDetail

Group::Group(Report *report, const QString &name) : m_name(name) { (void)report; }

void Group::setExpression(const ExpressionText &expression)
{
    std::unique_ptr<Expression> parsed = expression.isEmpty() ? nullptr : Expression::make(expression);
    m_expressionText = expression;
    m_expression = std::move(parsed);
}

SubDetail::SubDetail(Report *report, const QString &name, db::Dataset *ds) : dataset(ds), m_name(name)
{
    m_header.reset(new Band(report, BandKind::SubDetailHeader, name + QStringLiteral("Header"), nullptr));
    m_band.reset(new Band(report, BandKind::SubDetail, name, nullptr));
    m_footer.reset(new Band(report, BandKind::SubDetailFooter, name + QStringLiteral("Footer"), nullptr));
}

// ---------------------------------------------------------------- Report

Report::Report() : font(QStringLiteral("Liberation Sans"), 10)
{
    m_single.resize(static_cast<std::size_t>(BandKind::PageFooter) + 1);
}

Report::~Report() = default;

void Report::setPage(PageFormat, Orientation orientation)
{
    pageSizeMm = orientation == Orientation::Portrait ? QSizeF(210.0, 297.0) : QSizeF(297.0, 210.0);
}

double Report::contentWidth() const
{
    return mmToUnits(pageSizeMm.width() - leftMargin - rightMargin);
}

double Report::contentHeight() const
{
    return mmToUnits(pageSizeMm.height() - topMargin - bottomMargin);
}

void Report::addDataset(const QString &name, db::Dataset *ds)
{
    for (auto &n : m_named)
        if (sameName(n.first, name)) {
            n.second = ds;
            return;
        }
    m_named.append({name, ds});
}

db::Dataset *Report::namedDataset(const QString &name) const
{
    for (const auto &n : m_named)
        if (sameName(n.first, name))
            return n.second.data();
    for (const auto &s : m_subDetails)
        if (s->dataset && (sameName(s->name(), name) || sameName(s->dataset->objectName(), name)))
            return s->dataset.data();
    if (dataset && sameName(dataset->objectName(), name))
        return dataset.data();
    return nullptr;
}

Band &Report::band(BandKind kind)
{
    if (!isSingle(kind))
        throw ReportError(
            Tr::tr("Las bandas de grupo, de subdetalle e hijas se crean con su grupo, su subdetalle o su banda."));
    auto &slot = m_single[static_cast<std::size_t>(kind)];
    if (!slot)
        slot.reset(new Band(this, kind, defaultName(kind), nullptr));
    return *slot;
}

Band &Report::band(BandKind kind, const QString &name)
{
    Band &b = band(kind);
    b.m_name = name;
    return b;
}

Band *Report::findBand(BandKind kind) const
{
    if (!isSingle(kind))
        return nullptr;
    return m_single[static_cast<std::size_t>(kind)].get();
}

Group &Report::addGroup(const QString &name, const ExpressionText &expression, const QString &headerName,
                        const QString &footerName)
{
    std::unique_ptr<Group> g(new Group(this, name));
    g->setExpression(expression);
    g->m_header.reset(new Band(this, BandKind::GroupHeader,
                               headerName.isEmpty() ? name + QStringLiteral("Header") : headerName, nullptr));
    g->m_footer.reset(new Band(this, BandKind::GroupFooter,
                               footerName.isEmpty() ? name + QStringLiteral("Footer") : footerName, nullptr));
    m_groups.push_back(std::move(g));
    return *m_groups.back();
}

SubDetail &Report::addSubDetail(const QString &name, db::Dataset *ds, const SubDetail *before)
{
    auto at = std::find_if(m_subDetails.begin(), m_subDetails.end(),
                           [before](const std::unique_ptr<SubDetail> &s) { return s.get() == before; });
    return **m_subDetails.insert(at, std::unique_ptr<SubDetail>(new SubDetail(this, name, ds)));
}

namespace {
void withChildren(Band *b, std::vector<Band *> &out)
{
    if (!b)
        return;
    out.push_back(b);
    for (const auto &c : b->children())
        withChildren(c.get(), out);
}
} // namespace

std::vector<Band *> Report::allBands() const
{
    std::vector<Band *> out;
    withChildren(findBand(BandKind::PageHeader), out);
    withChildren(findBand(BandKind::Title), out);
    withChildren(findBand(BandKind::ColumnHeader), out);
    for (const auto &g : m_groups)
        withChildren(g->m_header.get(), out);
    withChildren(findBand(BandKind::Detail), out);
    for (const auto &s : m_subDetails) {
        withChildren(s->m_header.get(), out);
        withChildren(s->m_band.get(), out);
        withChildren(s->m_footer.get(), out);
    }
    for (auto g = m_groups.rbegin(); g != m_groups.rend(); ++g)
        withChildren((*g)->m_footer.get(), out);
    withChildren(findBand(BandKind::Summary), out);
    withChildren(findBand(BandKind::PageFooter), out);
    return out;
}

Band *Report::findBand(const QString &name) const
{
    for (Band *b : allBands())
        if (sameName(b->name(), name))
            return b;
    return nullptr;
}

Element *Report::findElement(const QString &name) const
{
    for (Band *b : allBands())
        if (Element *e = b->element(name))
            return e;
    return nullptr;
}

} // namespace kuvo::report
