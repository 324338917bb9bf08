#pragma once

#include "platform/db/tabledataset.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace kuvo::purchasing {

// A document's header held for this workstation while a list changes or deletes it; the
// core's "being modified by another user" is told when another holds it. Released on every way out.
class BloqueoCompras {
public:
    BloqueoCompras(const QString &tabla, const QString &campo, const QVariant &valor);
    ~BloqueoCompras();
    BloqueoCompras(const BloqueoCompras &) = delete;
    BloqueoCompras &operator=(const BloqueoCompras &) = delete;
    bool tomado() const { return m_tomado; }

private:
    db::TableDataset m_tabla;
    bool m_tomado = false;
};

// The lists' week: Monday to Sunday of the day's week.
inline QDate Lunes_De(const QDate &dia) { return dia.addDays(1 - dia.dayOfWeek()); }

} // namespace kuvo::purchasing
