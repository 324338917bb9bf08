#pragma once

#include <QString>

#include <ostream>

// Readable texts in the failure messages.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

#include "core/informes/tfrm_preview.h"
#include "platform/db/querydataset.h"
#include "platform/report/document.h"
#include "platform/sys/mail.h"
#include "projects/maestros/fichas/subcuentasmaestros.h"

#include "dialogscript.h"
#include "maestrosfixture.h"
#include "proyectofixture.h"

#include <QMap>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace kuvo::test {

// The desktop's mail program as a recorder: what it was given, and whether it is there at all.
class CorreoGrabado : public sys::MailService {
public:
    CorreoGrabado() { sys::setMailService(this); }
    ~CorreoGrabado() override { sys::setMailService(nullptr); }
    bool available() override { return hay; }
    bool send(const sys::MailMessage &m, QString *) override
    {
        enviados << m;
        return true;
    }
    bool hay = true;
    QList<sys::MailMessage> enviados;
};

// Master records on the test's database, and what the windows print.
class MaestrosTest : public ProyectoTest {
protected:
    // A record with its account (the kind's prefix and the key in four digits) and sub-account;
    // `campos` adds or replaces columns.
    QString fila(projects::TipoMaestro tipo, int nreg, const QString &nombre, const QVariantMap &campos = {})
    {
        return filaMaestro(db(), tipo, nreg, nombre, campos);
    }
    int contar(const QString &sql) { return db().scalar(db::SqlStatement(sql)).toInt(); }

    // The keys a list shows, in its order.
    static QList<int> claves(db::QueryDataset &q)
    {
        QList<int> ids;
        q.fetchAll();
        for (int r = 0; r < q.rowCount(); ++r)
            ids << q.valueAt(r, q.fieldIndex("NREG")).toInt();
        return ids;
    }

    // Every text of every page, in reading order, empty texts left out.
    static QStringList textos(const report::Document &doc)
    {
        QStringList out;
        for (int p = 0; p < doc.pageCount(); ++p)
            for (const QString &t : doc.pageTexts(p))
                if (!t.trimmed().isEmpty())
                    out << t;
        return out;
    }

    // Answers the next preview by keeping its pages.
    static void guardarPreview(DialogScript &guion, std::shared_ptr<const report::Document> &doc)
    {
        guion.answerDialog(
            [&doc](QDialog *d) {
                auto *p = qobject_cast<core::TFrm_Preview *>(d);
                EXPECT_TRUE(p);
                if (p && p->Vista()->documento())
                    doc = std::make_shared<report::Document>(*p->Vista()->documento());
                return int(QDialog::Rejected);
            },
            QStringLiteral("TFrm_Preview"));
    }
};

} // namespace kuvo::test
