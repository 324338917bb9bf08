// The certification printouts read back from their pages: column sets, totals block, invoice
// line, due dates, A Origen summary, words, clause and signatures.
#include "informesfixture.h"

#include "certification/informes/informescertificacion.h"
#include "certification/informes/piezascertificacion.h"

namespace kuvo::test {
namespace {

using namespace certification;

// Generates the reports directly, without chooser or preview, so the print kind and the options
// are plain arguments. Options are given by their index, counted from 0.
class InformeCertificacion : public InformesCertTest {
protected:
    std::shared_ptr<report::Document> generar(int tipo, std::initializer_list<int> marcadas = {})
    {
        // Every option starts off, and only the listed indexes are turned on.
        OpcionesPresupuesto o{};
        for (int i : marcadas)
            o[static_cast<std::size_t>(i)] = true;
        auto doc = InformesCertificacion::Presupuesto(*cert, tipo, o);
        // Checked on every print these tests make: a report has to close both of its queries
        // before it hands over the document.
        EXPECT_FALSE(cert->RenProyBaseRptQu().isActive());
        EXPECT_FALSE(cert->RenProyPendentRptQu().isActive());
        return doc;
    }
    // For tests that need only the texts. Those that look at the document itself call generar.
    QStringList imprimir(int tipo, std::initializer_list<int> marcadas = {}) { return textos(*generar(tipo, marcadas)); }
};

TEST_F(InformeCertificacion, EachPrintKindPrintsItsColumnSetBySystemAndMode)
{
    struct Caso {
        int tipo, sistema;
        bool todas;
        // Texts that must appear as whole items, and texts that must not appear as such.
        std::vector<const char *> estan, faltan;
        std::vector<const char *> prefijos = {}; // captions that begin so
        // Whether some item begins with "%". Unlike the two lists, this is checked by prefix.
        bool conPorcentaje = false;
    };
    // Each row ties a kind, a certification system and the show-all mode to its column groups. In
    // these cases the percentage columns come only with system 1, and only for the comparative,
    // previous and cumulative kinds. The current and A Origen prints have plain quantity, price
    // and total: 4,00 × 100,0000 = 400,00.
    const Caso casos[] = {
        {Actual, 1, false, {"Certificación: 1", "Medición", "Precio/Ud", "Total", "4,00", "100,0000", "400,00"},
         {"Presupuesto", "Pendiente"}},
        {AOrigen, 1, false, {"Medición", "Precio/Ud", "400,00"}, {"Presupuesto"}},
        {Comparativa, 1, false, {"Presupuesto", "Pendiente", "Certificación", "Med.", "P/Ud", "400,00", "1.000,00"},
         {"Anteriores", "Acumuladas"}, {}, true},
        {Comparativa, 2, false, {"Presupuesto", "Pendiente", "Certificación", "400,00"}, {"Anteriores"}, {}, false},
        {Anterior, 1, false, {"Presupuesto", "Anteriores", "Certificación"}, {"Pendiente", "Acumuladas"}, {}, true},
        {Acumulada, 1, false, {"Acumuladas", "Anteriores", "Certificación", "400,00"}, {"Presupuesto", "Pendiente"}, {}, true},
        {Acumulada, 2, true, {"Acumuladas", "Anteriores", "Certificación"}, {"Presupuesto"}, {}, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.tipo << " S" << c.sistema << " todas " << c.todas);
        // System and show-all mode are both set before the certification is opened again, so that
        // it loads under them.
        ASSERT_NO_FATAL_FAILURE(proyecto(c.sistema == 1 ? "SistemaCertif = 1" : "SistemaCertif = 2"));
        cert->Mostrar_Todas_Partidas(c.todas);
        ASSERT_NO_FATAL_FAILURE(abrir(1));
        const QStringList t = imprimir(c.tipo);
        for (const char *e : c.estan)
            EXPECT_TRUE(tiene(t, e)) << e << "\n" << t.join(u'|').toStdString();
        for (const char *e : c.faltan)
            EXPECT_FALSE(tiene(t, e)) << e;
        EXPECT_EQ(empieza(t, "%"), c.conPorcentaje) << t.join(u'|').toStdString();
    }
    // The last case leaves the mode on.
    cert->Mostrar_Todas_Partidas(false);
}

TEST_F(InformeCertificacion, WithoutMeasurementTheCurrentSetIsTheTotalAlone)
{
    for (int tipo : {Actual, AOrigen}) {
        // Option 8 drops quantity and price, and the amount alone is left. The current and the A
        // Origen print must agree on this.
        const QStringList t = imprimir(tipo, {8});
        EXPECT_TRUE(tiene(t, "Total"));
        EXPECT_TRUE(tiene(t, "400,00"));
        EXPECT_FALSE(tiene(t, "Medición"));
        EXPECT_FALSE(tiene(t, "Precio/Ud"));
    }
}

TEST_F(InformeCertificacion, TheComparativeStatementPrintsGroupsWithoutTotalsBlockOrDateLine)
{
    ASSERT_NO_FATAL_FAILURE(proyecto("SistemaCertif = 1"));
    ASSERT_NO_FATAL_FAILURE(certificacionSet(1, "OBS = 'Nota'"));
    // Options 0 to 3 do not apply to it.
    const QStringList t = imprimir(EstadoComparativo, {0, 1, 2, 3});
    EXPECT_TRUE(tiene(t, "Estado Comparativo"));
    EXPECT_TRUE(tiene(t, "Presupuesto"));
    EXPECT_TRUE(tiene(t, "Certificado"));
    EXPECT_TRUE(tiene(t, "Pendiente"));
    // The statement goes down to a group level and stops there. The line's own description,
    // "Excavación", is therefore missing although its amounts are counted in.
    EXPECT_TRUE(tiene(t, "Zanjas")) << "numbering per work unit: the work-unit level";
    EXPECT_FALSE(tiene(t, "Excavación")) << "no line of its own";
    EXPECT_FALSE(tiene(t, "T. Factura"));
    EXPECT_FALSE(tiene(t, "Nº Factura: 1"));
    EXPECT_FALSE(tiene(t, "Factura Repaso"));

    // With both settings changed, the groups are one level up, at "Cimentación", and neither the
    // pending group nor the percentages print.
    ASSERT_NO_FATAL_FAILURE(proyecto("SistemaCertif = 2, ModoNumeraPartida = 1"));
    const QStringList dos = imprimir(EstadoComparativo);
    EXPECT_TRUE(tiene(dos, "Cimentación"));
    EXPECT_FALSE(tiene(dos, "Zanjas"));
    EXPECT_FALSE(tiene(dos, "Pendiente"));
    EXPECT_FALSE(empieza(dos, "%"));
}

TEST_F(InformeCertificacion, TheTotalsBlockPrintsTheRowsItsFiguresCallFor)
{
    // Worked through from the 400,00 of the line: 6% is 24,00 and 13% is 52,00, both taken on the
    // 400,00 and not one on top of the other. That gives 476,00. The 21% tax on it is 99,96, and
    // the invoice total is 575,96.
    ASSERT_NO_FATAL_FAILURE(proyecto("PC_GG = 6, PC_BFO = 13"));
    ASSERT_NO_FATAL_FAILURE(certificacionSet(1, "PC_IVA = 21"));
    const QStringList t = imprimir(Actual);
    for (const char *e : {"Valor", "6% G.G.", "13% B.Ind.", "T.Importe", "21% IVA/IGIC", "T. Factura", "24,00", "52,00",
                          "476,00", "99,96", "575,96"})
        EXPECT_TRUE(tiene(t, e)) << e << "\n" << t.join(u'|').toStdString();
    EXPECT_FALSE(tiene(t, "T.Certificación")) << "no advance nor retention";
    // The item "T.Importe" is there, but no item that is "Importe" alone.
    EXPECT_FALSE(tiene(t, "Importe"));

    // The 6 and 13 per cent set on the project still apply, so retention and advance bring the
    // count of rates to four, and the caption is shortened to fit.
    ASSERT_NO_FATAL_FAILURE(certificacionSet(1, "TPCRET = 5, TPCANT = 10"));
    const QStringList conRet = imprimir(Actual);
    EXPECT_TRUE(tiene(conRet, "T.Certif.")) << "four rates set: the short caption";
    EXPECT_TRUE(tiene(conRet, "10% Antici."));
    EXPECT_TRUE(tiene(conRet, "5% Reten"));
    // Option 6 takes the certification number away, and here the first caption changes from
    // "Valor" to "T. Valor".
    EXPECT_TRUE(tiene(imprimir(Actual, {6}), "T. Valor"));

    // Totals off: "Valor" alone.
    const QStringList sin = imprimir(Actual, {5});
    // Option 5 removes the block even though all four rates are still set.
    EXPECT_TRUE(tiene(sin, "Valor"));
    EXPECT_TRUE(tiene(sin, "400,00"));
    EXPECT_FALSE(tiene(sin, "T. Factura"));
    EXPECT_FALSE(tiene(sin, "6% G.G."));
}

TEST_F(InformeCertificacion, TheInvoiceLineNamesAnInvoiceARectifyingInvoiceOrACreditNote)
{
    struct Caso {
        bool abono;
        const char *factura;
        std::initializer_list<int> opciones;
        // A null linea means that no invoice line may print under the title.
        const char *titulo, *linea;
    };
    // The cases fix which wording wins. A negative certification is a credit note even with the
    // rectifying option (4). Proforma (3) wins over Repaso (2) when both are on. Option 6 moves
    // the wording into the title and leaves no line below it, and an empty invoice number gives no
    // line at all.
    const Caso casos[] = {
        {false, "F-7", {}, "Certificación: 1", "Nº Factura: F-7"},
        {false, "F-7", {4}, "Certificación: 1", "Nº Factura Rectificativa: F-7"},
        {false, "F-7", {6}, "Nº Factura: F-7", nullptr},
        {false, "", {}, "Certificación: 1", nullptr},
        {true, "A-2", {4}, "Certificación: 1", "Nº Abono: A-2"},
        {true, "A-2", {4, 6}, "Nº Abono: A-2", nullptr},
        {false, "F-7", {2}, "Certificación: 1", "Factura Repaso"},
        {false, "F-7", {2, 3}, "Certificación: 1", "Factura Proforma"},
        {false, "F-7", {3, 6}, "Factura Proforma", nullptr},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.factura << " abono " << c.abono << " " << c.titulo);
        dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM CERTLINEES"));
        certificar(1, 1, c.abono ? -4 : 4, 100);
        // The values are bound, so an empty invoice number is stored as an empty text.
        db::SqlStatement s("UPDATE CERTMASTER SET NUMFACTURA = :f, FECHA = :d WHERE IDCERTIFICACIO = 1");
        dm->Ejecutar_SQL(s.bind("f", QString::fromLatin1(c.factura)).bind("d", QDate(2026, 4, 30)));
        ASSERT_NO_FATAL_FAILURE(abrir(1));
        const QStringList t = textos(*generar(Actual, c.opciones));
        EXPECT_TRUE(tiene(t, c.titulo)) << t.join(u'|').toStdString();
        EXPECT_TRUE(tiene(t, "Fecha: 30/04/2026"));
        if (c.linea) {
            EXPECT_TRUE(tiene(t, c.linea)) << t.join(u'|').toStdString();
        } else {
            // The number went to the title, or there is none: no line under the title (the
            // number column's caption is the other "Nº ").
            EXPECT_EQ(t.filter(QStringLiteral("Nº ")).size(), QString::fromUtf8(c.titulo).startsWith(u"Nº") ? 2 : 1);
        }
    }
}

TEST_F(InformeCertificacion, TheFirstThreeDueDatesByDatePrintUnderThePayment)
{
    // The 7 ties the certification to the due dates below through their IdFactura.
    ASSERT_NO_FATAL_FAILURE(certificacionSet(1, "DOCUMENTID = 7, FPAGO = 'Transferencia', DOCPAGO = ''"));
    struct Vto {
        int id;
        QDate dia;
        double cobrar, pagar;
    };
    // Inserted out of date order on purpose. By date they run 30/05, 29/06, 30/07 and 29/08, so
    // the first three print and the August one is dropped, although by id it is the 30/07 one that
    // comes first.
    for (const Vto &v : {Vto{1, QDate(2026, 7, 30), 100, 0}, Vto{2, QDate(2026, 5, 30), 121, 0},
                         Vto{3, QDate(2026, 6, 29), 0, 15}, Vto{4, QDate(2026, 8, 29), 300, 0}}) {
        db::SqlStatement s("INSERT INTO BD_VTOS (IdVencimiento, IdTipo, IdFactura, FechaVencimiento, ImporteACobrar, "
                           "ImporteAPagar, FlagPagado, IdProyecto) VALUES (:v, 'C', 7, :d, :c, :p, FALSE, 1)");
        dm->Ejecutar_SQL(s.bind("v", v.id).bind("d", v.dia).bind("c", v.cobrar).bind("p", v.pagar));
    }
    // Another kind's due date of the same invoice number is not this invoice's.
    dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO BD_VTOS (IdVencimiento, IdTipo, IdFactura, FechaVencimiento, "
                                      "ImporteACobrar, FlagPagado) VALUES (5, 'P', 7, '2026-05-01', 999, FALSE)"));
    // Loads the payment data again now that the due dates exist.
    ASSERT_NO_FATAL_FAILURE(abrir(1));
    const QStringList t = imprimir(Actual);
    EXPECT_TRUE(tiene(t, "Forma de Pago:"));
    EXPECT_TRUE(tiene(t, "Transferencia"));
    EXPECT_FALSE(tiene(t, "Doc. de Pago:")) << "no payment document";
    EXPECT_TRUE(tiene(t, "Vencimientos:"));
    EXPECT_TRUE(tiene(t, "30/05/2026    121,00"));
    // The printed amount is what is to be collected less what is to be paid: 0 - 15 gives -15,00.
    EXPECT_TRUE(tiene(t, "29/06/2026    -15,00")) << t.join(u'|').toStdString();
    EXPECT_TRUE(tiene(t, "30/07/2026    100,00"));
    EXPECT_FALSE(empieza(t, "29/08/2026")) << "a fourth one is not printed";
    // The row of kind 'P' has the earliest date of all, so it would head the list if the kind were
    // not part of the selection.
    EXPECT_FALSE(empieza(t, "01/05/2026"));

    // Totals off: read, but printed blank.
    const QStringList sin = imprimir(Actual, {5});
    // Option 5 hides the due dates together with the totals, but the payment method stays.
    EXPECT_FALSE(tiene(sin, "Vencimientos:"));
    EXPECT_FALSE(empieza(sin, "30/05/2026"));
    EXPECT_TRUE(tiene(sin, "Transferencia"));
}

TEST_F(InformeCertificacion, WithoutInvoiceNoDueDatePrints)
{
    // A due date stored with invoice 0 must not be taken for one of a certification that has no
    // invoice.
    dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO BD_VTOS (IdVencimiento, IdTipo, IdFactura, FechaVencimiento, "
                                      "ImporteACobrar, FlagPagado) VALUES (1, 'C', 0, '2026-05-01', 50, FALSE)"));
    const QStringList t = imprimir(Actual);
    EXPECT_FALSE(tiene(t, "Vencimientos:"));
    EXPECT_FALSE(empieza(t, "01/05/2026"));
}

TEST_F(InformeCertificacion, TheAOrigenSummaryListsTheEarlierCertificationsAndTheWhole)
{
    cert->Mostrar_A_Origen(true);
    EXPECT_TRUE(tiene(imprimir(AOrigen), "Certificación a Origen"));
    // The summary numbers the earlier certifications from 1ª, so any entry at all would begin like
    // this.
    EXPECT_FALSE(empieza(imprimir(AOrigen), "1ª ")) << "the first certification has no earlier one";

    // Certification 1 has 400, certification 2 adds 2 × 100 = 200 and certification 3 adds 1 × 100
    // = 100, which makes 700 in all.
    certificacion(2);
    certificar(2, 2, 2, 100);
    certificacion(3);
    certificar(3, 1, 1, 100);
    ASSERT_NO_FATAL_FAILURE(abrir(3));
    cert->Mostrar_A_Origen(true);
    // Joined with a bar so that the checks can see which texts follow each other, not just that
    // they exist.
    const QString t = imprimir(AOrigen).join(u'|');
    // The names form one text and the amounts another, both split by line breaks in the same
    // order. The certification being printed is not among them, but its 100 is in the whole.
    EXPECT_TRUE(t.contains(QStringLiteral("1ª Certificación\n2ª Certificación"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("400,00\n200,00")));
    EXPECT_FALSE(t.contains(QStringLiteral("3ª Certificación")));
    EXPECT_TRUE(t.contains(QStringLiteral("Certificación a Origen|700,00"))) << t.toStdString();

    cert->Mostrar_A_Origen(false);
    EXPECT_FALSE(tiene(imprimir(Actual), "Certificación a Origen"));
}

// Two line amounts that round down: the printouts add them rounded, as both screen views do.
TEST_F(InformeCertificacion, ActualAndAOrigenPrintTheSameChapterTotalOfRoundedLines)
{
    // Sets up the lines used here. What is certified on them is then replaced by two amounts of
    // this test's own.
    lineasDelCentimo();
    dm->Ejecutar_SQL(db::SqlStatement("DELETE FROM CERTLINEES WHERE IDPROYECT = 1"));
    // 100.254 rounds to 100,25 and 412.244 to 412,24, which add up to 512,49. Adding first would
    // give 512.498, printed as 512,50, a cent more than the lines on the page.
    certificar(1, 1, 1, 100.254);
    certificar(1, 5, 1, 412.244);
    for (int tipo : {Actual, AOrigen}) {
        SCOPED_TRACE(tipo);
        // The mode is set before the certification is opened again, so each print kind is checked
        // with its own view of the data.
        cert->Mostrar_A_Origen(tipo == AOrigen);
        ASSERT_NO_FATAL_FAILURE(abrir(1));
        const QStringList t = imprimir(tipo);
        const QString todo = t.join(u'|');
        EXPECT_TRUE(tiene(t, "100,25") && tiene(t, "412,24")) << todo.toStdString();
        EXPECT_TRUE(tiene(t, "512,49")) << todo.toStdString();
        EXPECT_FALSE(todo.contains(QStringLiteral("512,50"))) << todo.toStdString();
    }
    cert->Mostrar_A_Origen(false);
}

TEST_F(InformeCertificacion, WordsClauseAndSignaturesPrintOnlyWithTheirOptions)
{
    dm->Ejecutar_SQL(db::SqlStatement("INSERT INTO BD_CFG_COMPARTIDA (Empresa, UserDir, UserCP, UserPob, UserPrv) "
                                      "VALUES ('Obras Norte', 'Calle Mayor 1', '28001', 'Madrid', 'Madrid')"));
    ASSERT_NO_FATAL_FAILURE(proyecto("PROPIEDAD = 'Ayuntamiento', NOM_ARQUIT = 'Ana Arquitecta', NOM_ARQTEC = 'Luis Aparejador'"));
    ASSERT_NO_FATAL_FAILURE(certificacionSet(1, "OBS = 'Según acta'"));
    // With no option on, the observations print all the same, while clause and signatures do not.
    const QString ninguna = imprimir(Actual).join(u'|');
    EXPECT_FALSE(ninguna.contains(QStringLiteral("Ley Orgánica")));
    EXPECT_FALSE(ninguna.contains(QStringLiteral("Ana Arquitecta")));
    EXPECT_TRUE(ninguna.contains(QStringLiteral("Según acta")));

    const QString todas = imprimir(Actual, {7, 9, 10, 11}).join(u'|');
    // 484 is the 400 of the line plus 21% tax, the total that is written out in words.
    const QString letras = PiezasCertificacion::En_Letras(484);
    // A search for an empty text succeeds in any text, so without this check the next one would
    // prove nothing.
    ASSERT_FALSE(letras.isEmpty());
    EXPECT_TRUE(todas.contains(letras)) << todas.toStdString();
    // The two spaces between postcode and town belong to the expected text.
    EXPECT_TRUE(todas.contains(QStringLiteral("titularidad de Obras Norte con domicilio social en Calle Mayor 1, 28001  "
                                              "Madrid, Madrid")))
        << todas.toStdString();
    for (const char *e : {"Obras Norte", "Ayuntamiento", "Ana Arquitecta", "Luis Aparejador"})
        EXPECT_TRUE(todas.contains(QString::fromUtf8(e))) << e;

    // Option 10 alone prints the owner's name, but neither the architect's nor the amount in
    // words. Each part hangs on its own option.
    const QString partes = imprimir(Actual, {10}).join(u'|');
    EXPECT_TRUE(partes.contains(QStringLiteral("Ayuntamiento")));
    EXPECT_FALSE(partes.contains(QStringLiteral("Ana Arquitecta")));
    EXPECT_FALSE(partes.contains(letras));
}

TEST_F(InformeCertificacion, MeasurementRowsPrintExceptABareQuantity)
{
    // Adds a measurement row to the line with the given NUMREG: two equal pieces of the given
    // length, with width and height 0. A row with esMedicio false is a comment.
    const auto fila = [this](int numreg, int id, const char *desc, bool esMedicio, double largo) {
        db::SqlStatement s("INSERT INTO CERTMEDI (IdProyect, NUMREG, IDCERTIFICACIO, IdMedi, DESCRIP, ESMEDICIO, PIGUAL, "
                           "LARGO, ANCHO, ALTO, TOTAL) VALUES (1, :n, 1, :i, :d, :e, 2, :l, 0, 0, :t)");
        dm->Ejecutar_SQL(s.bind("n", numreg).bind("i", id).bind("d", QString::fromUtf8(desc)).bind("e", esMedicio)
                             .bind("l", largo).bind("t", 2 * largo));
    };
    // 2 × 1.5 gives a total of 3, with a dimension to show.
    fila(1, 1, "Zanja norte", true, 1.5);
    fila(1, 2, "Planta baja", false, 7);
    certificar(1, 2, 2, 100);
    fila(2, 3, "Pilar suelto", true, 0);
    ASSERT_NO_FATAL_FAILURE(abrir(1));
    // Option 0 asks for the measurement rows. The last check of this test prints without it and
    // finds none.
    const QStringList t = imprimir(Actual, {0});
    EXPECT_TRUE(tiene(t, "Zanja norte"));
    EXPECT_TRUE(tiene(t, "1,50"));
    EXPECT_TRUE(tiene(t, "Planta baja")) << "a comment keeps its description";
    EXPECT_FALSE(tiene(t, "7,00")) << "but not its numbers";
    EXPECT_FALSE(tiene(t, "Pilar suelto")) << "one row without dimensions is the bare quantity";

    EXPECT_FALSE(tiene(imprimir(Actual), "Zanja norte"));
}

} // namespace
} // namespace kuvo::test

namespace kuvo::test {
namespace {

// The document's description holds one KEY=value line per recipient field. A line break inside a
// value would split it and add a line that reads as another field, so breaks have to be gone by
// the time the description is built.
TEST_F(InformeCertificacion, ARecipientValueWithALineBreakStaysOneRecipientLine)
{
    db::SqlStatement s("UPDATE PROYECT SET PROPIEDAD = :p, Mail = :m WHERE IDPROYECT = 1");
    // Bound values carry the line breaks into the database as they are. The proyecto helper pastes
    // its text into the SQL, so it is not used here, and its refresh and locate are repeated.
    dm->Ejecutar_SQL(s.bind("p", QStringLiteral("Ayuntamiento\r\nEMAIL=otro@ejemplo.com"))
                         .bind("m", QStringLiteral("obra@ejemplo.com\nFAX=999")));
    dm->perfilTb().refresh();
    ASSERT_TRUE(dm->perfilTb().locate("idProyect", {1}));
    const auto doc = generar(Actual);
    // One line each, each value whole on its own line.
    QStringList claves;
    // Takes what stands before the first "=", so a second "=" inside a value does not matter.
    for (const QString &l : doc->description)
        claves << l.section(u'=', 0, 0);
    // The whole list is compared, in order: an extra FAX line from the mail value would show up
    // here.
    EXPECT_EQ(claves, (QStringList{"EMAIL", "NOM", "TEL", "FAX", "DE"}));
    // The break is removed and nothing is put in its place, so the two halves of the value run
    // together.
    EXPECT_EQ(doc->description.value(0), QStringLiteral("EMAIL=obra@ejemplo.comFAX=999"));
    EXPECT_EQ(doc->description.value(1), QStringLiteral("NOM=AyuntamientoEMAIL=otro@ejemplo.com"));
    for (const QString &l : doc->description)
        EXPECT_FALSE(l.contains(u'\n') || l.contains(u'\r')) << l.toStdString();
}

} // namespace
} // namespace kuvo::test
