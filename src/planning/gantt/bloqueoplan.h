#pragma once

#include <memory>

namespace kuvo::db {
class Connection;
class TableDataset;
} // namespace kuvo::db

namespace kuvo::planning {

// The row lock of a Gantt chart (its GANTT_PROYECTOS rows) that a window holds while it works
// on the chart, so that no other workstation opens it meanwhile. A change of chart tries the
// new one on a table of its own and lets the old one go only once the new one is held.
class BloqueoPlan {
public:
    explicit BloqueoPlan(db::Connection &c);
    ~BloqueoPlan();
    BloqueoPlan(const BloqueoPlan &) = delete;
    BloqueoPlan &operator=(const BloqueoPlan &) = delete;

    // True when the chart is held now (already, or taken now, the one before then released);
    // false when another workstation holds it or it has no row: the chart held so far stays held.
    bool Tomar(int plan);
    // Whether the chart's lock is still held (a lost connection loses it).
    bool Vigente() const;
    // The chart held, 0 for none.
    int Plan() const { return m_plan; }
    void Soltar();

private:
    db::Connection &m_c;
    std::unique_ptr<db::TableDataset> m_tabla;
    int m_plan = 0;
};

} // namespace kuvo::planning
