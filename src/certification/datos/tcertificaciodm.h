#pragma once

#include "certification/datos/totalescertificacion.h"
#include "certification/lineas/camposlineas.h"
#include "core/lib/formatoscodigo.h"
#include "platform/db/sqlstatement.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <memory>

namespace kuvo::core {
class TDBKUVO;
}
namespace kuvo::db {
class Connection;
class Dataset;
class QueryDataset;
class TableDataset;
} // namespace kuvo::db

namespace kuvo::certification {

// The certifications of the current project: their records with the totals chain, their
// certified lines, extras and free lines. Exactly one exists, created at start-up, only when
// the core is connected; its datasets stay closed until a screen opens CertMaster.
class TCertificacioDm : public QObject {
    Q_OBJECT
public:
    // On the one core data module; throws std::logic_error when it is missing or not connected.
    explicit TCertificacioDm(QObject *parent = nullptr);
    explicit TCertificacioDm(core::TDBKUVO &core, QObject *parent = nullptr);
    ~TCertificacioDm() override;

    static TCertificacioDm *instance() { return s_instance; }

    // The project's certifications (parameter idProyect) with the derived fields of the chain.
    db::QueryDataset &CertMaster() { return *m_master; }
    db::TableDataset &CertLinees() { return *m_lineas; }
    db::TableDataset &CertExtras() { return *m_extras; }
    db::TableDataset &CertLibre() { return *m_libre; }
    db::TableDataset &CertLibreDelete() { return *m_libreBorrar; }
    // One value per certification of the project (TotalCert by IDCERTIFICACIO).
    db::QueryDataset &TotalCertificacio() { return *m_totales; }

    // Sum of the regulated cost of the current project's lines; 0 without lines.
    double Importe_Presupuesto();
    // Collected (paid) and pending amounts of the project's customer due dates.
    double Importe_Cobrado_Proyecto(int idProyect);
    double Importe_Pendiente_Cobro_Proyecto(int idProyect);
    // The budget total read when CertMaster last opened.
    double Presupuesto() const { return m_presupuesto; }

    // The line queries. The lines view follows the current certification of CertMaster.
    db::QueryDataset &CertAcumulat() { return *m_acumulat; }
    db::QueryDataset &CertTotalAnteriors() { return *m_totalAnteriors; }
    db::QueryDataset &CertPendent() { return *m_pendent; }
    db::QueryDataset &OperacionsPendent() { return *m_opsPendent; }
    db::QueryDataset &HistorialQu() { return *m_historial; }
    db::QueryDataset &qrHistoDetalle() { return *m_histoDetalle; }
    db::QueryDataset &RenProyBaseRptQu() { return *m_rptBase; }
    db::QueryDataset &RenProyMediRptQu() { return *m_rptMedi; }
    db::QueryDataset &RenProyPendentRptQu() { return *m_rptPendent; }
    db::QueryDataset &QryTotalsAOrigen() { return *m_totalsOrigen; }

    // The all-lines mode: every budget line with the quantities certified before the
    // certification as the database holds them now. Called with the lines view closed.
    void Mostrar_Todas_Partidas(bool todas);
    bool Todas_Partidas() const { return m_todas; }
    // The A Origen mode: every certification up to the current one summed.
    void Mostrar_A_Origen(bool origen);
    bool A_Origen() const { return m_origen; }
    // Points the previous quantities of the lines view and the print rows at this
    // certification of this project.
    void Crear_Vista_Acumulado(int idProyect, int idCertificacio);
    // The level whose rows feed the pending lines' footers (2, 3 or 5).
    void Establecer_Nivel_Pendent(int nivel) { m_nivelPendent = nivel; }
    int Nivel_Pendent() const { return m_nivelPendent; }
    // The print rows bring their certified measurement rows.
    void Mostrar_Mediciones(bool con) { m_conMediciones = con; }
    // Opens the lines view again on the current certification (closed without one).
    void Abrir_Lineas();
    // Whether opening and moving through CertMaster opens the lines view on the row reached
    // (on by default). A screen that opens the list to go to another row turns it off meanwhile,
    // so that the large all-lines view is not read for a row it only passes.
    void Seguir_Lineas(bool seguir) { m_seguirLineas = seguir; }
    // The current certification's project and id, (project, 0) without one.
    std::pair<int, int> certificacionActual() const;
    db::Connection &conexion() { return m_c; }
    core::TDBKUVO &nucleo() { return m_core; }

    // Reads the values and collected amounts again, then the extras, free lines and records.
    void Refrescar_Certificaciones();
    // Posts the certification in edit. An invoice number that a registered certification of
    // another project holds is named in a question first; No posts nothing and returns false.
    // A new record's id taken meanwhile by another workstation is taken again.
    bool Grabar_Certificacion();

    // The events, in the order they run.
    void CertMasterBeforeOpen(db::Dataset &d);
    void CertMasterAfterOpen(db::Dataset &d);
    void CertMasterBeforeClose(db::Dataset &d);
    void CertMasterAfterClose(db::Dataset &d);
    void CertMasterNewRecord(db::Dataset &d);
    void CertMasterBeforeEdit(db::Dataset &d);
    void CertMasterCalcFields(db::Dataset &d);
    void CertExtrasAfterPost(db::Dataset &d);
    void CertLibreBeforePost(db::Dataset &d);

private:
    int proyectoActual() const;
    bool registrada() const;
    // Refuses a change of a registered certification with the message the screen shows.
    void rehusarSiRegistrada();
    void leerCobrado(int idProyect);
    void numerarCertificacion(db::Dataset &d);
    void crearConsultasLineas();
    void leerNumeracion();
    void leerTotalesAnteriores();

    static TCertificacioDm *s_instance;
    core::TDBKUVO &m_core;
    db::Connection &m_c;
    std::unique_ptr<db::QueryDataset> m_totales;
    std::unique_ptr<db::QueryDataset> m_master;
    std::unique_ptr<db::TableDataset> m_lineas;
    std::unique_ptr<db::TableDataset> m_extras;
    std::unique_ptr<db::TableDataset> m_libre;
    std::unique_ptr<db::TableDataset> m_libreBorrar;
    std::unique_ptr<db::QueryDataset> m_acumulat;
    std::unique_ptr<db::QueryDataset> m_totalAnteriors;
    std::unique_ptr<db::QueryDataset> m_pendent;
    std::unique_ptr<db::QueryDataset> m_opsPendent;
    std::unique_ptr<db::QueryDataset> m_historial;
    std::unique_ptr<db::QueryDataset> m_histoDetalle;
    std::unique_ptr<db::QueryDataset> m_rptBase;
    std::unique_ptr<db::QueryDataset> m_rptMedi;
    std::unique_ptr<db::QueryDataset> m_rptPendent;
    std::unique_ptr<db::QueryDataset> m_totalsOrigen;
    // The texts both modes start again from.
    QString m_baseAcumulat;
    QString m_baseInforme;
    bool m_todas = false;
    bool m_origen = false;
    bool m_conMediciones = false;
    bool m_seguirLineas = true;
    int m_nivelPendent = 5;
    std::pair<int, int> m_lineasAbiertas{-1, -1};
    core::NumeracionProyecto m_numeracion;
    campos::TotalesAnteriores m_anteriores;
    double m_presupuesto = 0;
    // Collected of each registered invoice of the open project, by IdFactura.
    QHash<int, double> m_cobrado;
};

inline TCertificacioDm *CertificacioDm() { return TCertificacioDm::instance(); }

} // namespace kuvo::certification
