#include "languagecheck.h"

#include "platform/i18n/languagemanager.h"
#include "platform/i18n/languages.h"
#include "platform/ui/datagrid.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace kuvo::test {
namespace {

// What the translation file of a language makes of the Castellano texts.
struct Traducciones {
    QSet<QString> traducidas;  // sources with a finished translation that differs
    QSet<QString> iguales;     // sources some context keeps as they are
    QSet<QString> resultados;  // every translation
};

Traducciones leer(int language)
{
    Traducciones t;
    const QString ruta =
        QStringLiteral(KUVO_TRANSLATIONS_DIR "/kuvo_%1.ts").arg(i18n::languageCode(language));
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "Cannot open " << ruta.toStdString();
        return t;
    }
    QXmlStreamReader xml(&f);
    QString fuente;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"source") {
            fuente = xml.readElementText();
        } else if (xml.name() == u"translation") {
            const bool marcada = !xml.attributes().value(QLatin1String("type")).isEmpty();
            const QString traduccion = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (marcada || traduccion.isEmpty() || traduccion == fuente) {
                t.iguales.insert(fuente);
            } else {
                t.traducidas.insert(fuente);
                t.resultados.insert(traduccion);
            }
        }
    }
    EXPECT_FALSE(xml.hasError()) << ruta.toStdString() << ": " << xml.errorString().toStdString();
    return t;
}

const Traducciones &de(int language)
{
    static QHash<int, Traducciones> cache;
    auto it = cache.find(language);
    if (it == cache.end())
        it = cache.insert(language, leer(language));
    return *it;
}

// Hidden on purpose: hidden itself or under a hidden parent that is not a page behind another.
bool oculto(const QWidget *w, const QWidget *window)
{
    for (const QWidget *c = w; c && c != window; c = c->parentWidget())
        if (c->isHidden() && !qobject_cast<const QStackedWidget *>(c->parentWidget()))
            return true;
    return false;
}

QString donde(const QObject *o)
{
    return QString::fromLatin1(o->metaObject()->className()) +
           (o->objectName().isEmpty() ? QString() : QStringLiteral(" ") + o->objectName());
}

void anadir(QStringList &textos, const QObject *o, const QString &texto)
{
    if (!texto.trimmed().isEmpty())
        textos << donde(o) + QStringLiteral(": ") + texto;
}

void acciones(QStringList &textos, const QWidget *w)
{
    for (const QAction *a : w->actions()) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        anadir(textos, a, a->text());
        if (a->toolTip() != QString(a->text()).remove(u'&'))
            anadir(textos, a, a->toolTip());
    }
}

// The grid's own headers: its captions are read from the grid.
bool enRejilla(const QWidget *w)
{
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const ui::DataGrid *>(p))
            return true;
    return false;
}

QString llano(const QLabel *l)
{
    const QString t = l->text();
    if (l->textFormat() == Qt::PlainText || (l->textFormat() == Qt::AutoText && !Qt::mightBeRichText(t)))
        return t;
    return QTextDocumentFragment::fromHtml(t).toPlainText();
}

} // namespace

QStringList visibleTexts(const QWidget *window)
{
    QStringList textos;
    anadir(textos, window, window->windowTitle());
    acciones(textos, window);
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (w->isWindow() || oculto(w, window))
            continue;
        anadir(textos, w, w->toolTip());
        acciones(textos, w);
        if (const auto *l = qobject_cast<const QLabel *>(w)) {
            anadir(textos, w, llano(l));
        } else if (const auto *b = qobject_cast<const QAbstractButton *>(w)) {
            anadir(textos, w, b->text());
        } else if (const auto *g = qobject_cast<const QGroupBox *>(w)) {
            anadir(textos, w, g->title());
        } else if (const auto *t = qobject_cast<const QTabBar *>(w)) {
            for (int i = 0; i < t->count(); ++i) {
                anadir(textos, w, t->tabText(i));
                anadir(textos, w, t->tabToolTip(i));
            }
        } else if (const auto *e = qobject_cast<const QLineEdit *>(w)) {
            anadir(textos, w, e->placeholderText());
        } else if (const auto *s = qobject_cast<const QAbstractSpinBox *>(w)) {
            anadir(textos, w, s->specialValueText());
        } else if (const auto *c = qobject_cast<const QComboBox *>(w); c && !c->isEditable()) {
            for (int i = 0; i < c->count(); ++i)
                anadir(textos, w, c->itemText(i));
        } else if (const auto *g = qobject_cast<const ui::DataGrid *>(w)) {
            for (const QString &band : g->visibleBands())
                for (int b = 0; b < g->bandCount(); ++b)
                    if (g->bandAt(b).name == band)
                        anadir(textos, w, g->bandAt(b).caption);
            for (const QString &col : g->visibleColumns())
                anadir(textos, w, g->column(col).caption);
        } else if (const auto *h = qobject_cast<const QHeaderView *>(w);
                   h && h->model() && h->orientation() == Qt::Horizontal && !enRejilla(h)) {
            for (int i = 0; i < h->count(); ++i)
                if (!h->isSectionHidden(i))
                    anadir(textos, w, h->model()->headerData(i, Qt::Horizontal).toString());
        }
    }
    return textos;
}

bool isCastellanoLeftover(const QString &text, int language)
{
    if (language == i18n::Castellano)
        return false;
    const Traducciones &t = de(language);
    for (const QString &forma : {text, text.trimmed()})
        if (t.traducidas.contains(forma) && !t.iguales.contains(forma) && !t.resultados.contains(forma))
            return true;
    return false;
}

QStringList castellanoLeftovers(const QWidget *window)
{
    const int language = i18n::LanguageManager::instance().language();
    QStringList restos;
    for (const QString &t : visibleTexts(window)) {
        const QString texto = t.mid(t.indexOf(QStringLiteral(": ")) + 2);
        if (isCastellanoLeftover(texto, language))
            restos << t;
    }
    return restos;
}

} // namespace kuvo::test
