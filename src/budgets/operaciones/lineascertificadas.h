#pragma once

#include <QSet>

#include <memory>

namespace kuvo::db {
class Connection;
class QueryDataset;
} // namespace kuvo::db

namespace kuvo::budgets {

// The certified lines of the project whose budget lines are open, as every line module marks
// them: the query "CertLinees" bound to the project, read once when the lines open.
class LineasCertificadas {
public:
    explicit LineasCertificadas(db::Connection &conexion);
    ~LineasCertificadas();

    db::QueryDataset &consulta() { return *m_consulta; }
    void abrir(int idProyect);
    void cerrar();
    bool contiene(int numreg) const { return m_numeros.contains(numreg); }

private:
    std::unique_ptr<db::QueryDataset> m_consulta;
    QSet<int> m_numeros;
};

} // namespace kuvo::budgets
