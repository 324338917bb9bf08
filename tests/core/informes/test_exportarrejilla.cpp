#include "core/informes/exportarrejilla.h"
#include "platform/db/memdataset.h"
#include "platform/sys/desktop.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/grideditors.h"

#include "dialogscript.h"
#include "xlsxsheet.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace kuvo;
using ui::Answer;

namespace {

class ExportarRejillaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        clientes.addField("NOMBRE", db::FieldType::String, 40);
        ASSERT_TRUE(clientes.open());
        for (const char *n : {"Construcciones Pérez", "Reformas O'Neill"}) {
            clientes.append();
            clientes.field("NOMBRE").setValue(QString::fromUtf8(n));
            clientes.post();
        }
        grid.addColumn({.field = "NOMBRE", .caption = "Cliente"});
        grid.setDataset(&clientes);
        sys::setDesktopOpener([this](const QString &p) {
            opened << p;
            return opens;
        });
    }
    void TearDown() override { sys::setDesktopOpener({}); }

    QString path(const QString &name) const { return QDir(dir.path()).filePath(name); }
    static QByteArray contents(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void write(const QString &file, const QByteArray &bytes)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir dir;
    db::MemDataset clientes;
    ui::DataGrid grid;
    QStringList opened;
    bool opens = true;
};

TEST_F(ExportarRejillaTest, AnExistingFileIsReplacedOnlyOnYes)
{
    struct Case
    {
        Answer answer;
        bool replaced;
    };
    for (const Case &c : {Case{Answer::No, false}, Case{Answer::Yes, true}}) {
        SCOPED_TRACE(c.replaced ? "yes" : "no");
        opened.clear();
        const QString file = path(QStringLiteral("ListaClientes.html"));
        write(file, "anterior");
        test::DialogScript dialogs;
        dialogs.answerMessage(c.answer);
        const QString written = core::ExportarRejilla(file, &grid, false, true, false, 2);
        ASSERT_EQ(dialogs.shown().size(), 1);
        EXPECT_EQ(dialogs.shown().first().text, core::PreguntaReemplazarExportacion(file));
        if (c.replaced) {
            EXPECT_EQ(written, file);
            EXPECT_TRUE(contents(file).contains("Construcciones Pérez"));
            EXPECT_EQ(opened, QStringList({file}));
        } else {
            EXPECT_TRUE(written.isEmpty());
            EXPECT_EQ(contents(file), QByteArray("anterior"));
            EXPECT_TRUE(opened.isEmpty());
        }
    }
}

TEST_F(ExportarRejillaTest, TheQuestionQuotesThePathAndAsksOnTheNextLine)
{
    const QString q = core::PreguntaReemplazarExportacion(QStringLiteral("C:\\Programa\\Exportar\\ListaClientes.xls"));
    EXPECT_EQ(q, QStringLiteral("El fichero 'C:\\Programa\\Exportar\\ListaClientes.xls' a exportar ya existe.\n\r"
                                "¿Quiere reemplazarlo?"));
    const QStringList lines = q.split(u'\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].contains(QStringLiteral("'C:\\Programa\\Exportar\\ListaClientes.xls'")));
    EXPECT_EQ(lines[1].trimmed(), QStringLiteral("¿Quiere reemplazarlo?"));
    // Quotes inside the path are doubled.
    EXPECT_TRUE(core::PreguntaReemplazarExportacion(QStringLiteral("/obras/O'Neill.html"))
                    .startsWith(QStringLiteral("El fichero '/obras/O''Neill.html' a exportar")));
}

TEST_F(ExportarRejillaTest, EachKindWritesItsFileAndOpensIt)
{
    struct Case
    {
        int kind;
        const char *given;
        const char *written; // empty: nothing
        QByteArray start;
    };
    const Case cases[] = {
        {2, "Clientes.html", "Clientes.html", "<!DOCTYPE html>"},
        {3, "Clientes.xls", "Clientes.xlsx", "PK"},
        {3, "Clientes.XLS", "Clientes.XLSX", "PK"},
        {7, "Clientes.txt", "Clientes.txt", "Cliente"},
        {5, "Clientes.pdf", "", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.given);
        opened.clear();
        test::DialogScript dialogs; // no file there: nothing is asked
        const QString given = path(QString::fromLatin1(c.given));
        const QString written = core::ExportarRejilla(given, &grid, false, true, false, c.kind);
        EXPECT_TRUE(dialogs.shown().isEmpty());
        if (*c.written == 0) {
            EXPECT_TRUE(written.isEmpty());
            EXPECT_TRUE(opened.isEmpty());
            EXPECT_FALSE(QFileInfo::exists(given));
            continue;
        }
        const QString expected = path(QString::fromLatin1(c.written));
        EXPECT_EQ(written, expected);
        EXPECT_TRUE(contents(expected).startsWith(c.start));
        EXPECT_EQ(opened, QStringList({expected}));
        if (c.kind == 3) {
            EXPECT_FALSE(QFileInfo::exists(given));
        }
        QFile::remove(expected);
    }
}

TEST_F(ExportarRejillaTest, AFileTheDesktopCannotOpenIsStillWrittenAndTheUserToldWhere)
{
    opens = false;
    const QString file = path(QStringLiteral("Clientes.html"));
    test::DialogScript dialogs;
    dialogs.answerMessage(Answer::Ok, file);
    EXPECT_EQ(core::ExportarRejilla(file, &grid, false, true, false, 2), file);
    EXPECT_EQ(opened, QStringList({file}));
    EXPECT_TRUE(contents(file).contains("Construcciones Pérez"));
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown().first().messageKind, ui::MessageKind::Warning);
    EXPECT_TRUE(dialogs.shown().first().text.startsWith(QStringLiteral("El archivo se ha guardado en «%1»").arg(file)));
}

TEST_F(ExportarRejillaTest, ExportErrorsReachTheCallerAndNothingOpens)
{
    test::DialogScript dialogs;
    EXPECT_THROW(core::ExportarRejilla(path(QStringLiteral("falta/Clientes.xls")), &grid, false, true, false, 3),
                 std::runtime_error);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(ExportarRejillaTest, AnExcelExportCarriesNumbersAndDatesAsValuesWithTheirFormats)
{
    // As the windows export their grids.
    db::MemDataset obras;
    obras.addField("IMPORTE", db::FieldType::Money);
    obras.addField("FECHA", db::FieldType::Date);
    obras.addField("NOMBRE", db::FieldType::String, 40);
    ASSERT_TRUE(obras.open());
    obras.append();
    obras.field("IMPORTE").setValue(450.5);
    obras.field("FECHA").setValue(QDate(2025, 3, 15));
    obras.field("NOMBRE").setValue(QStringLiteral("Nave 2"));
    obras.post();
    ui::DataGrid rejilla;
    rejilla.addColumn({.field = "IMPORTE", .caption = "Importe",
                       .editor = std::make_shared<ui::CurrencyEditor>(QStringLiteral("#,##0.00"), 2)});
    rejilla.addColumn({.field = "FECHA", .caption = "Fecha"});
    rejilla.addColumn({.field = "NOMBRE", .caption = "Obra"});
    rejilla.setDataset(&obras);
    ASSERT_EQ(rejilla.displayText(0, QStringLiteral("IMPORTE")), QStringLiteral("450,50"));
    ASSERT_EQ(rejilla.displayText(0, QStringLiteral("FECHA")), QStringLiteral("15/03/2025"));

    test::DialogScript dialogs;
    const QString written = core::ExportarRejilla(path(QStringLiteral("Obras.xls")), &rejilla, false, true, true, 3);
    const test::XSheet hoja = test::readXlsx(written);
    struct Case { int column; bool number; QString value, format; };
    const Case cases[] = {
        {0, true, QStringLiteral("450.5"), QStringLiteral("#,##0.00")},
        {1, true, QString::number(QDate(1899, 12, 30).daysTo(QDate(2025, 3, 15))), QStringLiteral("dd/mm/yyyy")},
        {2, false, QStringLiteral("Nave 2"), QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.column);
        const test::XCell *cell = hoja.at(1, c.column);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->number, c.number);
        EXPECT_EQ(cell->text, c.value);
        EXPECT_EQ(cell->format, c.format);
    }
}

TEST(ExportarRejillaRutas, FixedPathsGoToTheSystemTemporaryFolder)
{
    const QDir tmp(QDir::tempPath());
    const std::pair<const char *, QString> cases[] = {
        {"c:\\temp\\grid.xls", tmp.filePath(QStringLiteral("grid.xls"))},
        {"C:\\TEMP\\excel.xls", tmp.filePath(QStringLiteral("excel.xls"))},
        {"c:/temp/grid.xls", tmp.filePath(QStringLiteral("grid.xls"))},
        {"c:\\temp\\sub\\grid.xls", QStringLiteral("c:\\temp\\sub\\grid.xls")},
        {"/kuvo/Exportar/Planificacion.xls", QStringLiteral("/kuvo/Exportar/Planificacion.xls")},
    };
    for (const auto &[given, expected] : cases)
        EXPECT_EQ(core::RutaTemporalExportacion(QString::fromUtf8(given)), expected) << given;
}

} // namespace
