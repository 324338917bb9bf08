#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace kuvo::db {
class Dataset;
class TableDataset;
} // namespace kuvo::db

namespace kuvo::core {

class TDBKUVO;

// The shared tables on the core's connection that several budget and certification modules
// open directly, with the defaults of new rows. It opens nothing itself: each user opens,
// filters and closes the tables. Exactly one exists, created at start-up after the
// amounts-in-words module, only when the core is connected.
class TDatabaseDm : public QObject {
    Q_OBJECT
public:
    // On the one core data module; throws std::logic_error when it is missing or not connected.
    explicit TDatabaseDm(QObject *parent = nullptr);
    explicit TDatabaseDm(TDBKUVO &core, QObject *parent = nullptr);
    ~TDatabaseDm() override;

    static TDatabaseDm *instance() { return s_instance; }

    // REN_MEDI: measurement lines of budget lines.
    db::TableDataset &Medicions() { return *m_medicions; }
    // OPERACIOUSUARI: user operations of quick budgets.
    db::TableDataset &OperacioUsuari() { return *m_operacioUsuari; }
    // REN_PROY: budget lines.
    db::TableDataset &renProy() { return *m_renProy; }
    // PARAMDETALL: parameter values by group, family and detail.
    db::TableDataset &ParamDetall() { return *m_paramDetall; }

    static void MedicionsNewRecord(db::Dataset &medicion);
    void OperacioUsuariNewRecord(db::Dataset &operacion);

    // The description of a new user operation in the active language.
    static QString TextoNuevaOperacion();

private:
    static TDatabaseDm *s_instance;
    TDBKUVO &m_core;
    std::unique_ptr<db::TableDataset> m_medicions;
    std::unique_ptr<db::TableDataset> m_operacioUsuari;
    std::unique_ptr<db::TableDataset> m_renProy;
    std::unique_ptr<db::TableDataset> m_paramDetall;
};

// The one instance, named after its class as every module reaches it.
inline TDatabaseDm *DatabaseDm() { return TDatabaseDm::instance(); }

} // namespace kuvo::core
