/*
 * Starts each printout test from one open certification with a single certified line, and gives
 * helpers to change the project or certification row by SQL and to read a printed document back.
 * The setters also reload the changed row, so a test can print straight after them. The pages
 * become one flat list of texts, which is matched item by item.
 */
#pragma once

#include "dialogscript.h"
#include "lineasfixture.h"
#include "previewguardado.h"

#include "core/informes/tfrm_preview.h"
#include "core/lineas/tdmconversornumeros.h"
#include "platform/report/document.h"

#include <QDialog>

#include <memory>

namespace kuvo::test {

// The small certified budget of the lines tests, with the print reading its pages back.
//
//   certification 1: line 1 (1.1.1) 4 × 100 = 400; PC_IVA 21
class InformesCertTest : public LineasCertTest {
protected:
    void SetUp() override
    {
        LineasCertTest::SetUp();
        conversor = std::make_unique<core::TDMConversorNumeros>();
        certificacion(1);
        // The line goes in before abrir, so the certification opens with it.
        certificar(1, 1, 4, 100);
        ASSERT_NO_FATAL_FAILURE(abrir(1));
    }

    void TearDown() override
    {
        conversor.reset();
        LineasCertTest::TearDown();
    }

    void proyecto(const char *asignacion)
    {
        // The text is pasted into SET as it is, so one call can change several columns.
        dm->Ejecutar_SQL(db::SqlStatement(QStringLiteral("UPDATE PROYECT SET %1 WHERE IDPROYECT = 1")
                                              .arg(QString::fromUtf8(asignacion))));
        // After the refresh the cursor must stand on project 1 again.
        dm->perfilTb().refresh();
        ASSERT_TRUE(dm->perfilTb().locate("idProyect", {1}));
    }
    void certificacionSet(int id, const char *asignacion)
    {
        db::SqlStatement s(QStringLiteral("UPDATE CERTMASTER SET %1 WHERE IDCERTIFICACIO = :i").arg(QString::fromUtf8(asignacion)));
        dm->Ejecutar_SQL(s.bind("i", id));
        ASSERT_NO_FATAL_FAILURE(abrir(id));
    }

    static QStringList textos(const report::Document &d)
    {
        QStringList r;
        for (int i = 0; i < d.pageCount(); ++i)
            r << d.pageTexts(i);
        return r;
    }
    // Whole items only: "Importe" does not match "T.Importe".
    static bool tiene(const QStringList &t, const char *texto) { return t.contains(QString::fromUtf8(texto)); }
    static bool empieza(const QStringList &t, const char *texto)
    {
        for (const QString &s : t)
            if (s.startsWith(QString::fromUtf8(texto)))
                return true;
        return false;
    }


    std::unique_ptr<core::TDMConversorNumeros> conversor;
};

} // namespace kuvo::test
