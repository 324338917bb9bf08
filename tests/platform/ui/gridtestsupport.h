// What the grid tests share: a budget-like table in a fresh database, and ways to reach
// the grid's cells as a user does.
#pragma once

#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "platform/db/schema.h"
#include "platform/db/sqlstatement.h"
#include "platform/db/transaction.h"
#include "platform/ui/datagrid.h"

#include "gridcells.h"
#include "testdb.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace kuvo::gridtest {

using namespace kuvo::db;

// GRX_PARTIDA: chapters (TIPUS 1) and lines (TIPUS 5) of a budget.
inline const TableDecl &partidaDecl()
{
    static const TableDecl decl = [] {
        TableDecl t;
        t.name = QStringLiteral("GRX_PARTIDA");
        t.columns = {ColumnDecl::parse("ID", "Integer"),        ColumnDecl::parse("TIPUS", "Integer"),
                     ColumnDecl::parse("CODIGO", "Char(20)"),   ColumnDecl::parse("RESUMEN", "Char(60)"),
                     ColumnDecl::parse("CANTIDAD", "Double"),   ColumnDecl::parse("PRECIO", "Money"),
                     ColumnDecl::parse("IMPORTE", "Money"),     ColumnDecl::parse("FECHA", "Date"),
                     ColumnDecl::parse("CERTIF", "Logical"),    ColumnDecl::parse("ESTADO", "Integer")};
        t.primaryKey = {QStringLiteral("ID")};
        SchemaRegistry::instance().add(t);
        return t;
    }();
    return decl;
}

struct PartidaRow
{
    int id;
    int tipus;
    const char *codigo;
    const char *resumen;
    double cantidad;
    qint64 precioUnits; // ten-thousandths
    qint64 importeUnits;
    QDate fecha;
    bool certif;
    int estado;
};

inline const std::vector<PartidaRow> &partidaRows()
{
    static const std::vector<PartidaRow> rows = {
        {1, 1, "01", "Movimiento de tierras", 0, 0, 15802500, QDate(2024, 3, 5), false, 0},
        {2, 5, "01.01", "Excavación en zanja", 12.5, 184200, 2302500, QDate(2024, 3, 6), true, 1},
        {3, 5, "01.02", "Relleno y compactado", 100, 135000, 13500000, QDate(2024, 3, 7), false, 2},
        {4, 1, "02", "Cimentación", 0, 0, 0, QDate(), false, 0},
        {5, 5, "02.01", "Hormigón HA-25", 8.75, 961234, 8410798, QDate(2024, 4, 1), false, 3},
        {6, 5, "02.02", "Acero B 500 S", 0.25, 1, 1, QDate(2024, 4, 2), true, 1},
    };
    return rows;
}

inline std::unique_ptr<Connection> partidaDatabase()
{
    auto c = test::connect(test::freshDatabase());
    schema::createTable(*c, partidaDecl());
    SqlStatement ins(
        "INSERT INTO GRX_PARTIDA (ID, TIPUS, CODIGO, RESUMEN, CANTIDAD, PRECIO, IMPORTE, FECHA, CERTIF, ESTADO) "
        "VALUES (:id, :t, :c, :r, :q, :p, :i, :f, :b, :e)");
    Transaction tx(*c);
    for (const PartidaRow &r : partidaRows()) {
        ins.bind("id", r.id)
            .bind("t", r.tipus)
            .bind("c", QString::fromUtf8(r.codigo))
            .bind("r", QString::fromUtf8(r.resumen))
            .bind("q", r.cantidad)
            .bind("p", QVariant::fromValue(Money::fromUnits(r.precioUnits)))
            .bind("i", QVariant::fromValue(Money::fromUnits(r.importeUnits)))
            .bind("f", r.fecha.isValid() ? QVariant(r.fecha) : QVariant())
            .bind("b", r.certif)
            .bind("e", r.estado);
        c->execute(ins);
    }
    return c;
}

// A shown window holding the grid, active so that keys reach it.
inline void showGrid(ui::DataGrid &grid, QSize size = QSize(900, 360))
{
    grid.resize(size);
    grid.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&grid));
    grid.activateWindow();
    QApplication::setActiveWindow(&grid);
}

// The view that shows a column, and the middle of a cell in its viewport.
inline QTableView *viewOf(ui::DataGrid &grid, const QString &column)
{
    const int c = grid.columnIndex(column);
    return grid.fixedView()->isVisible() && !grid.fixedView()->isColumnHidden(c) ? grid.fixedView() : grid.view();
}

inline QPoint cellCenter(ui::DataGrid &grid, int row, const QString &column)
{
    QTableView *v = viewOf(grid, column);
    return v->visualRect(v->model()->index(row, grid.columnIndex(column))).center();
}

inline void clickCell(ui::DataGrid &grid, int row, const QString &column,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::mouseClick(viewOf(grid, column)->viewport(), Qt::LeftButton, modifiers, cellCenter(grid, row, column));
}

// As a user double-clicks: a click, then the double click (QTest sends only the latter).
inline void doubleClick(QWidget *w, QPoint pos)
{
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, pos);
    QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, pos);
}

// Types text as keys, letters beyond ASCII too.
inline void typeText(QWidget *w, const QString &text)
{
    for (QChar ch : text) {
        if (ch.unicode() < 128)
            QTest::keyClick(w, ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

using kuvo::test::openEditor;

inline QColor pixelAt(ui::DataGrid &grid, int row, const QString &column, QPoint offset = QPoint(-1, 0))
{
    QTableView *v = viewOf(grid, column);
    const QRect r = v->visualRect(v->model()->index(row, grid.columnIndex(column)));
    const QImage img = v->viewport()->grab().toImage();
    const qreal dpr = img.devicePixelRatio();
    // Near the right edge of the cell, clear of its text.
    const QPoint p = (offset.x() < 0 ? QPoint(r.right() - 2, r.center().y()) : r.topLeft() + offset) * dpr;
    return img.pixelColor(p);
}

} // namespace kuvo::gridtest
