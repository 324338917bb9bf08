// Not a check: with KUVO_VER_INFORMES set to a folder, writes each printout's pages as pictures
// there and shows the previews and the summary window for a look by eye (under a real display
// with QT_QPA_PLATFORM=xcb). Skipped otherwise.
#include "clics.h"
#include "informesfixture.h"

#include "certification/informes/imprimircertificacion.h"
#include "certification/informes/informescertificacion.h"
#include "certification/resumen/tcertificacioresumform.h"
#include "certification/resumen/tcertifresumrpt.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTabWidget>
#include <QThread>

namespace kuvo::test {
namespace {

using namespace certification;

// Seeds one project with certifications, measurement rows and due dates, then turns the printouts
// into PNG files and grabs the preview and the summary window. SetUp reads the folder into
// m_carpeta, which guardar and the window shots share. The test prints from cert, so it sets the
// view mode or stands on a certification with abrir before building each group of documents.
// Nothing compares the pictures; the assertions only guard the preparation of the data.
class VistaInformes : public InformesCertTest {
protected:
    void SetUp() override
    {
        m_carpeta = qEnvironmentVariable("KUVO_VER_INFORMES");
        // GTEST_SKIP returns from SetUp at once, so without the folder neither the base fixture's
        // SetUp nor the inserts below run.
        if (m_carpeta.isEmpty())
            GTEST_SKIP() << "KUVO_VER_INFORMES names the folder of the pictures";
        InformesCertTest::SetUp();
        dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO BD_CFG_COMPARTIDA (Empresa, UserDir, UserCP, UserPob, UserPrv) "
                                          "VALUES ('Construcciones Norte', 'Calle Mayor 1', '28001', 'Madrid', 'Madrid')"));
        ASSERT_NO_FATAL_FAILURE(proyecto("SistemaCertif = 1, PC_GG = 6, PC_BFO = 13, PROPIEDAD = 'Ayuntamiento de Lugo', "
                                         "NOM_ARQUIT = 'Ana Pérez', NOM_ARQTEC = 'Luis Gómez', PRES_NREF = 'R-12', "
                                         "OBRA = 'Centro cívico'"));
        certificar(1, 2, 1.5, 100);
        // Each TOTAL is the product of the factors that are not zero: 2 × 1.5 × 0.6 = 1.8 and 1 ×
        // 2.2 × 0.6 = 1.32. ALTO stays 0 and takes no part.
        db::SqlStatement m("INSERT INTO CERTMEDI (IdProyect, NUMREG, IDCERTIFICACIO, IdMedi, DESCRIP, ESMEDICIO, PIGUAL, "
                           "LARGO, ANCHO, ALTO, TOTAL) VALUES (1, 1, 1, 1, 'Zanja norte', TRUE, 2, 1.5, 0.6, 0, 1.8), "
                           "(1, 1, 1, 2, 'Zanja sur', TRUE, 1, 2.2, 0.6, 0, 1.32)");
        dm->Ejecutar_SQL(m);
        // DOCUMENTID 7 is the IdFactura of the due dates inserted next; the two numbers must stay
        // equal.
        ASSERT_NO_FATAL_FAILURE(certificacionSet(1, "NUMFACTURA = 'F-2026/14', FECHA = '2026-06-30', DOCUMENTID = 7, "
                                                    "FPAGO = 'Transferencia a 30 días', TPCRET = 5, OBS = 'Según acta de obra'"));
        // Due dates fall 30 days apart, on 30 July, 29 August and 28 September 2026, and only the
        // first is paid, so both states appear in the summary.
        for (int v = 1; v <= 3; ++v) {
            db::SqlStatement s("INSERT INTO BD_VTOS (IdVencimiento, IdTipo, IdFactura, FechaVencimiento, ImporteACobrar, "
                               "ImporteAPagar, FlagPagado, IdProyecto, RefFactura) VALUES (:v, 'C', 7, :d, 200, 0, :p, 1, "
                               "'F-2026/14')");
            dm->Ejecutar_SQL(s.bind("v", v).bind("d", QDate(2026, 7, 30).addDays(30 * (v - 1))).bind("p", v == 1));
        }
        ASSERT_NO_FATAL_FAILURE(abrir(1));
    }
    void guardar(const report::Document &d, const QString &nombre)
    {
        // At most two pages of a document are written, which keeps long printouts from filling the
        // folder.
        for (int i = 0; i < d.pageCount() && i < 2; ++i) {
            const QSizeF tam = d.pageSize;
            // The picture is 1.4 times the page size, cut to whole pixels: a page of 600 by 800
            // gives 840 by 1120.
            QImage img(QSize(int(tam.width() * 1.4), int(tam.height() * 1.4)), QImage::Format_RGB32);
            img.fill(Qt::white);
            QPainter p(&img);
            d.paintPage(p, i, QRectF(QPointF(0, 0), QSizeF(img.size())));
            p.end();
            img.save(QDir(m_carpeta).filePath(QStringLiteral("%1-%2.png").arg(nombre).arg(i + 1)));
        }
    }
    // Keeps the event loop turning for at least ms milliseconds, so that windows can lay out and
    // paint; the short sleep stops the wait from taking a whole processor.
    static void esperar(int ms)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            QApplication::processEvents();
            QThread::msleep(20);
        }
    }
    QString m_carpeta;
};

TEST_F(VistaInformes, EachPrintKindAndTheSummary)
{
    // Indexed by tipo, so the names must follow the order of the print kinds from Actual to
    // EstadoComparativo.
    const char *nombres[] = {"actual", "comparativa", "anterior", "acumulada", "origen", "estado"};
    for (int tipo = Actual; tipo <= EstadoComparativo; ++tipo) {
        OpcionesPresupuesto o{};
        o[0] = tipo != Actual;
        o[7] = o[9] = o[10] = o[11] = tipo == Actual;
        // The mode belongs to cert and not to the options, so it is set before each document is
        // built.
        cert->Mostrar_A_Origen(tipo == AOrigen);
        guardar(*InformesCertificacion::Presupuesto(*cert, tipo, o), QString::fromLatin1(nombres[tipo]));
    }
    cert->Mostrar_A_Origen(false);
    OpcionesPresupuesto reducido{};
    reducido[5] = reducido[6] = true;
    guardar(*InformesCertificacion::Presupuesto(*cert, Actual, reducido), QStringLiteral("sintotales"));

    // Certifications 2 and 3 arrive only now, so the printouts above were made without them.
    dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO CERTMASTER (IDPROYECT, IDCERTIFICACIO, NUMCERTIFICACIO, NUMFACTURA, "
                                      "TIPUSCERTIF, DOCUMENTID, PC_IVA, FECHA) VALUES (1, 2, '2', 'F-2026/15', 1, 0, 21, "
                                      "'2026-07-31'), (1, 3, '3', 'F-2026/16', 3, 0, 21, '2026-08-31')"));
    dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO CERTEXTRAS (IDPROYECT, IDCERTIFICACIO, Codigo, DESCRI, IMPORT, TIPUSCERTIF) "
                                      "VALUES (1, 2, 'ANT-1', 'Anticipo por acopio de materiales', 150, 1)"));
    // Amounts are quantity by price: 12 × 25.5 = 306 and 3 × 80 = 240.
    dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO CERTLIBRE (IdProyect, IDCERTIFICACIO, IDLINIA, NUM, UNIDADES, DESCRIP, "
                                      "MEDICION, PRECIOUD, TOTAL) VALUES (1, 3, 1, '1', 'm2', 'Reparación de fachada', 12, "
                                      "25.5, 306), (1, 3, 2, '2', 'ud', 'Sustitución de bajantes', 3, 80, 240)"));
    // abrir closes and reopens the master query, which is what brings in the rows just inserted.
    ASSERT_NO_FATAL_FAILURE(abrir(2));
    guardar(*InformesCertificacion::Extras(*cert), QStringLiteral("anticipo"));
    ASSERT_NO_FATAL_FAILURE(abrir(3));
    OpcionesSinPresupuesto libre{};
    libre[6] = libre[8] = libre[9] = true;
    guardar(*InformesCertificacion::SinPresupuesto(*cert, libre), QStringLiteral("libre"));

    ASSERT_NO_FATAL_FAILURE(abrir(1));
    TCertifResumRpt r(*cert);
    guardar(*r.Generar(), QStringLiteral("resumen"));

    // The windows as the user sees them.
    ASSERT_NO_FATAL_FAILURE(abrir(1));
    OpcionesPresupuesto o{};
    o[0] = true;
    core::TFrm_Preview *vista = core::MostrarPreview(InformesCertificacion::Presupuesto(*cert, Comparativa, o), false);
    esperar(2500);
    vista->grab().save(QDir(m_carpeta).filePath(QStringLiteral("preview.png")));
    vista->close();
    TCertificacioResumForm f(*cert);
    f.Abrir(1);
    f.show();
    esperar(1500);
    f.grab().save(QDir(m_carpeta).filePath(QStringLiteral("ventana-resumen-1.png")));
    // The second tab needs its own wait after the switch, or the grab could catch it before it is
    // painted.
    f.pcResumen->setCurrentWidget(f.tsVencimientos);
    esperar(1000);
    f.grab().save(QDir(m_carpeta).filePath(QStringLiteral("ventana-resumen-2.png")));
}

} // namespace
} // namespace kuvo::test
