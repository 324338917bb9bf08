#pragma once

#include "core/informes/rutinasinforme.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>

#include <array>

namespace kuvo::db {
class Connection;
class Dataset;
} // namespace kuvo::db
namespace kuvo::report {
class Band;
class Element;
} // namespace kuvo::report

namespace kuvo::certification {

// The current certification as its printouts label it: its own fields, the calculated totals
// of the chain and the project's two percentages.
struct CifrasCertificacion {
    int idProyect = 0, idCertificacio = 0, tipus = 0, documentId = 0;
    QString numCertificacio, numFactura, fpago, docPago, obs;
    QDate fecha;
    double TotalValor = 0, TotalGG = 0, TotalBfoInd = 0, TotalImporte = 0, TotalAnt = 0, TotalRet = 0,
           TotalCertificado = 0, TotalDto = 0, TotalBaseImp = 0, TotalIva = 0, TotalCertificacion = 0;
    double clcTpcAnt = 0, clcTpcRet = 0, clcTpcDto = 0, pcIva = 0;
    double pcGg = 0, pcBfo = 0; // of the project

    // The current row of the certifications; the project's percentages from the current project.
    static CifrasCertificacion Leer(const db::Dataset &certificaciones);
    bool abono() const { return TotalBaseImp < 0; }
};

// The payment texts of a certification and up to three of its invoice's due dates.
struct PagoCertificacion {
    QString fpago, docPago;
    std::array<QString, 3> vencimientos;
    bool hayVencimientos() const;
};

// What the three certification printouts share: the totals block, the invoice line, the
// payment and due-date lines, the signatures, the clause and the total in words.
class PiezasCertificacion {
    Q_DECLARE_TR_FUNCTIONS(kuvo::certification::PiezasCertificacion)
public:
    // The totals block as rows of fixed texts: labels and values go to the report as data,
    // never as expressions. `desactivar`: only "Valor" (after a blank spacer with `espaciador`);
    // `sinNumero`: the first subtotal reads "T. Valor".
    static void Anadir_Totales(core::TRptFieldList &lista, const CifrasCertificacion &c, bool desactivar,
                               bool sinNumero, bool espaciador = false);

    // The invoice line. Without a number nothing; an invoice "Nº Factura: " (or with `rectificativa`
    // "Nº Factura Rectificativa: "), a credit note "Nº Abono: "; with `sinNumero` the line becomes
    // the title and the date line stays empty. `sinFactura` is the number that means none.
    static void Linea_Factura(const CifrasCertificacion &c, bool rectificativa, bool sinNumero,
                              const QString &sinFactura, QString &titulo, QString &linea);
    // "Factura Repaso" and then "Factura Proforma" (the latter wins) as the title or the line.
    static void Tipo_Factura(bool repaso, bool proforma, bool sinNumero, QString &titulo, QString &linea);

    static QString Titulo(const CifrasCertificacion &c);
    static QString Fecha(const CifrasCertificacion &c);

    // The customer due dates of the certification's invoice by date, the first three.
    static PagoCertificacion Leer_Pago(db::Connection &conexion, const CifrasCertificacion &c);
    // Payment values and the due-date caption and lines on the band (the payment captions
    // "FormaPagoLbl" and "DocPagoLbl" too unless the band has them already).
    static void Anadir_Pago(report::Band &banda, double top);
    // Values, and each caption only when its value prints; `blanquear` empties the due dates.
    static void Mostrar_Pago(report::Band &banda, const PagoCertificacion &pago, bool blanquear);

    // The frame of the reduced totals: over the single "Valor" column.
    static void Marco_Estrecho(report::Element &marco);

    // A band of two signatures under `padre`, skipped while both labels are off.
    static report::Band &Anadir_Firmas(report::Band &padre, const QString &nombre, const QString &izquierda,
                                       const QString &derecha);
    // The clause band under `padre` (memo `memo`), skipped while `imprimir` says no.
    static report::Band &Anadir_Ley(report::Band &padre, const QString &nombre, const QString &memo);
    // The clause's placeholders from the shared company data.
    static void Rellenar_Ley(report::Element &memo);
    // An amount in words (masculine); empty when it has none.
    static QString En_Letras(double importe);
};

} // namespace kuvo::certification
