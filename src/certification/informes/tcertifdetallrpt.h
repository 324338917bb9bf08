#pragma once

#include "budgets/informes/tdadesproymediciobaserpt.h"
#include "certification/informes/piezascertificacion.h"

#include <QHash>
#include <QVariantList>

#include <memory>
#include <vector>

namespace kuvo::db {
class MemDataset;
}

namespace kuvo::certification {

class TCertificacioDm;

// The printout of a certification of budget lines: the budget printout with the
// certification's title and invoice line, its totals block with the payment and due dates, the
// A Origen summary, the certification's observations and total in words, the two signature
// bands and the clause.
class TCertifDetallRpt : public budgets::TDadesProyMedicioBaseRpt {
    Q_DECLARE_TR_FUNCTIONS(kuvo::certification::TCertifDetallRpt)
public:
    explicit TCertifDetallRpt(TCertificacioDm &dm);
    ~TCertifDetallRpt() override;

    // The totals block reduced to "Valor", its frame narrow, the due dates blank.
    void SetDesactivarVenciments(bool desactivar) { m_sinVencimientos = desactivar; }
    // The base's, then the project footer the same: both appear together or not at all.
    void Establecer_Totales(bool totales) override;
    // The totals band alone, whatever the project footer does.
    void Bloque_Totales(bool encendido) { encenderTotales(encendido); }

    // The summary of every certification up to this one, printed in the A Origen mode unless
    // switched off here.
    void Resumen_A_Origen(bool imprimir) { m_resumenOrigen = imprimir; }
    // The date line under the title (the invoice line); `activa` false prints nothing.
    void Lbl_Fecha(const QString &texto, bool activa = true);
    // The line under it (the certification's date).
    void RefLbl(const QString &texto);
    void Pago(const PagoCertificacion &pago) { m_pago = pago; }
    void Certificacion(const CifrasCertificacion &c) { m_cifras = c; }
    // The company and owner, and the architects, over their signatures.
    void Firmas_Partes(bool firmar);
    void Firmas_Facultativos(bool firmar);
    // Once the columns are laid out: the narrow frame of the reduced totals.
    void Ajustar_Columnas_Totales();
    // The certification's measurement rows read once, each line taking its own from memory
    // (instead of a statement per line); a line without rows gets the one empty row the
    // per-line statement gives.
    void Mediciones_En_Memoria(db::Connection &conexion, int idProyect, int idCertificacio);

protected:
    void QREPORTBeforePrint(report::Report &informe) override;
    void Band_TotalesBeforePrint(report::Band &banda, bool &imprimir) override;
    void SubDetailBndBeforePrint(report::Band &banda, bool &imprimir) override;
    void QRCBTotalLetrasBeforePrint(report::Band &banda, bool &imprimir) override;
    void QRCBTotalLetrasCertifBeforePrint(report::Band &banda, bool &imprimir) override;
    void QRCBObservacionesBeforePrint(report::Band &banda, bool &imprimir) override;
    void QRCBObsCertifBeforePrint(report::Band &banda, bool &imprimir) override;
    void CBLeyLOPDBeforePrint(report::Band &banda, bool &imprimir) override;
    void ChildBand1BeforePrint(report::Band &banda, bool &imprimir);

private:
    TCertificacioDm &m_dm;
    CifrasCertificacion m_cifras;
    PagoCertificacion m_pago;
    bool m_sinVencimientos = false;
    bool m_pieProyecto = false;
    QString m_fecha, m_ref;
    bool m_fechaActiva = true;
    bool m_resumenOrigen = true;
    report::Band *m_origen = nullptr;     // ChildBand1
    report::Band *m_firmas = nullptr;     // QRChildBand1
    report::Band *m_facultativos = nullptr; // QRChildBand2
    report::Band *m_ley = nullptr;        // CBLeyLOPDCertif
    std::unique_ptr<db::MemDataset> m_filasMedicion;
    QHash<int, std::vector<QVariantList>> m_porLinea;
};

} // namespace kuvo::certification
