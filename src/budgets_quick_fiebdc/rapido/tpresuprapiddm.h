#pragma once

#include "budgets/operaciones/lineascertificadas.h"
#include "core/lib/formatoscodigo.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>

namespace kuvo::core {
class TDBKUVO;
}
namespace kuvo::db {
class Dataset;
class QueryDataset;
class SqlStatement;
class TableDataset;
} // namespace kuvo::db
namespace kuvo::budgets {
class TPartidesDm;
}

namespace kuvo::budgets_quick_fiebdc {

// The lines of the open quick budget: each priced by the quantity and unit price the user types,
// its labour and materials estimated by the project's coefficients. Holds the line dataset the
// quick editor shows, the rules of a new and a posted row, the manual codes carried through the
// chapters and work units that follow, and the bulk change of quick lines. Exactly one exists,
// created at start-up after the own-kind line store, only when the core is connected.
class TPresupRapidDm : public QObject {
    Q_OBJECT
public:
    // On the one core data module and chapter module; throws std::logic_error when they are
    // missing or the core is not connected.
    explicit TPresupRapidDm(QObject *parent = nullptr);
    TPresupRapidDm(core::TDBKUVO &core, budgets::TPartidesDm &partides, QObject *parent = nullptr);
    ~TPresupRapidDm() override;

    static TPresupRapidDm *instance() { return s_instance; }

    // REN_PROY of the current project in budget order, each header row ahead of what it heads;
    // opening rebuilds the header rows, closing keeps the structure they show in the chapter and
    // work-unit tables and deletes them. Rows are read as the view needs them.
    db::TableDataset &PartidesProjecteTb() { return *m_lineas; }
    // The certified lines of the project whose lines are open.
    db::QueryDataset &CertLinees() { return m_certificadas.consulta(); }
    // The rows of a bulk change.
    db::QueryDataset &OperModificacionsQu() { return *m_modificaciones; }

    static bool Es_Operacion(const db::Dataset &linea);
    // T_PRECIO_OPE of the row in edit: unit price × quantity, not rounded.
    static void Calcular_Precio_Operacion(db::Dataset &linea);
    // The chapter number after the project's highest; 1 for a project without rows.
    int Siguiente_Capitulo(int idProyect);

    // A manual chapter (work-unit) code written on its rows and their shown codes rebuilt; a code
    // that reads as a whole number carries on, one up, through the chapters (work units) that
    // follow without a gap. One transaction.
    void Propagar_Codigo_Capitulo(int idProyect, int codPartA, const QString &codigo);
    void Propagar_Codigo_UObra(int idProyect, int codPartA, int codPartB, const QString &codigo);

    // Every REN_PROY row the condition ("WHERE …" with its values) selects takes the values in the
    // named columns and its price again, then the current project is recalculated, all in one
    // transaction. Unequal lists or an unknown column are refused before anything is written.
    void Modificar_Operaciones(const QStringList &campos, const QVariantList &valores, const db::SqlStatement &donde,
                               bool progreso);

    // Runs `cambio` with the line dataset closed and opens it again afterwards (also when
    // `cambio` throws), its header rows and certified lines kept as they stand: on SQLite a
    // result still being read would otherwise be read to its end before the first write.
    void Con_Lineas_Cerradas(const std::function<void()> &cambio);

    // The line dataset's events.
    void PartidesProjecteTbBeforeOpen(db::Dataset &lineas);
    void PartidesProjecteTbBeforeClose(db::Dataset &lineas);
    void PartidesProjecteTbAfterClose(db::Dataset &lineas);
    void PartidesProjecteTbNewRecord(db::Dataset &linea);
    void PartidesProjecteTbBeforePost(db::Dataset &linea);
    void PartidesProjecteTbAfterPost(db::Dataset &linea);
    void PartidesProjecteTbCalcFields(db::Dataset &linea);

private:
    bool Numeracion_Manual() const;

    static TPresupRapidDm *s_instance;
    core::TDBKUVO &m_core;
    budgets::TPartidesDm &m_partides;
    std::unique_ptr<db::TableDataset> m_lineas;
    budgets::LineasCertificadas m_certificadas;
    std::unique_ptr<db::QueryDataset> m_modificaciones;

    // Of the open lines: their project and its numbering.
    int m_proyectoAbierto = 0;
    core::NumeracionProyecto m_numeracion;
    // A header posted under manual numbering carries its code on after the post.
    bool m_codigoCabecera = false;
};

inline TPresupRapidDm *PresupRapidDm() { return TPresupRapidDm::instance(); }

// Tells the core that the bulk change of quick lines is Modificar_Operaciones of the one
// quick line module.
void Registrar_Modulo_Lineas_Rapidas();

} // namespace kuvo::budgets_quick_fiebdc
