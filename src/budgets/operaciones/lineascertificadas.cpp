/*
 * Keeps a project's certified line numbers in memory, so that marking a line costs a set lookup
 * and no query; abrir replaces the set and cerrar empties it.
 */
#include "budgets/operaciones/lineascertificadas.h"

#include "platform/db/querydataset.h"

namespace kuvo::budgets {

LineasCertificadas::LineasCertificadas(db::Connection &conexion)
    : m_consulta(std::make_unique<db::QueryDataset>(
          conexion, db::SqlStatement("SELECT IDPROYECT, IDOPERACIO FROM CERTLINEES WHERE IDPROYECT = :IDPROYECT")))
{
    m_consulta->setObjectName(QStringLiteral("CertLinees"));
}

LineasCertificadas::~LineasCertificadas() = default;

void LineasCertificadas::abrir(int idProyect)
{
    m_consulta->close();
    m_consulta->setParam(QStringLiteral("IDPROYECT"), idProyect);
    m_consulta->open();
    // Emptied before the fill, or numbers of the project opened earlier would remain; repeated
    // IDOPERACIO values collapse into one.
    m_numeros.clear();
    for (bool hay = m_consulta->first(); hay; hay = m_consulta->next())
        m_numeros.insert(m_consulta->field("IDOPERACIO").asInt());
}

void LineasCertificadas::cerrar()
{
    m_consulta->close();
    m_numeros.clear();
}

} // namespace kuvo::budgets
