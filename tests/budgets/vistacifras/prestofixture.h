#pragma once

#include "budgets/vistacifras/tprestoform.h"

#include "cifras/cifrasfixture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>

#include <memory>

namespace kuvo::test {

// The figures view over the small budget of the figures fixture, shown.
class PrestoTest : public CifrasTest {
protected:
    budgets::TPrestoForm &abrir(int modo = 2)
    {
        obra(modo);
        form = std::make_unique<budgets::TPrestoForm>(*cifras);
        form->show();
        return *form;
    }
    void TearDown() override
    {
        form.reset();
        CifrasTest::TearDown();
    }
    // The "Ver:" level by its value.
    void nivel(int valor) { form->cbVer->setCurrentIndex(form->cbVer->findData(valor)); }

    // The window for a look by eye, when KUVO_TEST_SHOTS names a folder.
    void foto(const QString &nombre)
    {
        const QString carpeta = qEnvironmentVariable("KUVO_TEST_SHOTS");
        if (carpeta.isEmpty())
            return;
        form->resize(1366, 740);
        QCoreApplication::processEvents();
        form->grab().save(QDir(carpeta).filePath(nombre + QStringLiteral(".png")));
    }

    std::unique_ptr<budgets::TPrestoForm> form;
};

} // namespace kuvo::test
