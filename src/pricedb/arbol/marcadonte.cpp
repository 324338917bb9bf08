#include "pricedb/arbol/marcadonte.h"

#include "platform/db/connection.h"
#include "platform/db/datasetvalues.h"
#include "platform/db/memdataset.h"

#include <QSqlQuery>

#include <iterator>

namespace kuvo::pricedb {
namespace {

constexpr int kMaxCaracteresLista = 20;

const char *const kColumnas[] = {"CN", "C1", "C2", "C3", "C4", "C5", "C6", "TITULO", "DESCRI"};
constexpr int kDescri = 8;

// Codes compare as fixed-width text: trailing blanks do not count.
QString codigo(const QString &s)
{
    return db::values::trimRight(s);
}

} // namespace

QList<MarcaNTE> Marcas_Referencia(const QString &referencia)
{
    QList<MarcaNTE> marcas;
    const QString r = codigo(referencia);
    if (r.isEmpty())
        return marcas;
    const QString cn = codigo(r.left(2));
    if (r.size() < 6)
        marcas.append({cn, QString(), QString()});
    if (r.size() >= 5 && r[4] == u'=')
        marcas.append({cn, QStringLiteral("C2"), codigo(r.mid(2, 2))});
    if (r.size() >= 3 && r[2] == u'-') {
        QString token;
        for (const QChar c : QStringView(r).mid(4, kMaxCaracteresLista)) {
            if (c == u',' || c == u')') {
                marcas.append({cn, QStringLiteral("C5"), codigo(token)});
                marcas.append({cn, QStringLiteral("C4"), codigo(token)});
                token.clear();
            } else {
                token += c;
            }
        }
    }
    return marcas;
}

std::unique_ptr<db::MemDataset> Entradas_NTE_Marcadas(db::Connection &conexion, const QStringList &referencias,
                                                      QObject *parent)
{
    auto entradas = std::make_unique<db::MemDataset>(parent);
    for (const char *c : kColumnas)
        entradas->addField(QLatin1String(c), c == kColumnas[kDescri] ? db::FieldType::Memo : db::FieldType::String);
    entradas->setIndexFields(QStringLiteral("CN;C1;C2;C3;C4;C5;C6"));
    entradas->open();

    QList<MarcaNTE> marcas;
    QStringList normas;
    for (const QString &r : referencias) {
        for (const MarcaNTE &m : Marcas_Referencia(r)) {
            marcas.append(m);
            if (!normas.contains(m.CN))
                normas.append(m.CN);
        }
    }
    if (normas.isEmpty())
        return entradas;

    QStringList marcadores;
    for (qsizetype i = 0; i < normas.size(); ++i)
        marcadores << QStringLiteral(":cn%1").arg(i);
    db::SqlStatement s(QStringLiteral("SELECT CN, C1, C2, C3, C4, C5, C6, TITULO, DESCRI FROM BD_NTE WHERE CN IN (%1)")
                           .arg(marcadores.join(QStringLiteral(", "))));
    for (qsizetype i = 0; i < normas.size(); ++i)
        s.bind(QStringLiteral("cn%1").arg(i), normas[i]);

    const auto valor = [](const QSqlQuery &q, const QString &columna) {
        const int i = columna == u"C2" ? 2 : columna == u"C4" ? 4 : 5;
        return codigo(db::values::toString(q.value(i)));
    };
    QSqlQuery q = conexion.exec(s);
    while (q.next()) {
        const QString cn = codigo(db::values::toString(q.value(0)));
        bool marcada = false;
        for (const MarcaNTE &m : marcas) {
            if (m.CN == cn && (m.Columna.isEmpty() || valor(q, m.Columna) == m.Valor)) {
                marcada = true;
                break;
            }
        }
        if (!marcada)
            continue;
        entradas->append();
        for (int i = 0; i < static_cast<int>(std::size(kColumnas)); ++i)
            entradas->field(i).setValue(q.value(i));
        entradas->post();
    }
    entradas->first();
    return entradas;
}

} // namespace kuvo::pricedb
