/*
 * Gives each test a fresh, shown LynxGrid in a fixed font and size, and turns test steps into the
 * events a user would cause. Rows go in through fill, input is sent as synthetic key and mouse
 * events, and column and cellCentre read state back from the grid. Events are delivered
 * synchronously, so a test can check the result straight after the call. Mouse events go to the
 * viewport, whose coordinates cellCentre returns.
 */
#pragma once
// A shown grid with a known font, filled the way hosts fill theirs.
#include <gtest/gtest.h>

#include <QtGui/QFont>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <memory>
#include <vector>

#include "ui/grid/LynxGrid.h"

class GridFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid = std::make_unique<LynxGrid>();
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(12);
        grid->setGridFont(f);
        grid->setFontHeader(f);
        grid->resize(420, 260);
        grid->show();
        QApplication::processEvents();
    }
    void TearDown() override { grid.reset(); }

    // Columns Name (text), Amount (number), Date (date); rows from a table.
    void fill(const std::vector<QString> &rows, int cols = 3)
    {
        grid->setRedraw(false);
        // Columns are added only to a grid that has none, so a second call appends rows and
        // ignores cols: filling 2 rows and then 40 leaves 42.
        if (grid->Cols() == 0) {
            grid->AddColumn(QStringLiteral("Name"), 1500);
            if (cols > 1) grid->AddColumn(QStringLiteral("Amount"), 1200, 6, LynxGrid::dtNumber);
            if (cols > 2) grid->AddColumn(QStringLiteral("Date"), 1200, 4, LynxGrid::dtDate);
        }
        for (const QString &r : rows) grid->AddItem(r);
        grid->setRedraw(true);
    }
    std::vector<QString> column(int col) const
    {
        std::vector<QString> out;
        for (int r = 0; r < grid->Rows(); ++r) out.push_back(grid->CellText(r, col));
        return out;
    }
    void key(int qtKey, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString &text = QString())
    {
        // An open editor takes the keys, otherwise the grid does. The choice is made once per
        // call, so the release follows its press even when the press opens or closes the editor.
        QWidget *target = grid->EditPending() ? static_cast<QWidget *>(grid->editBox()) : static_cast<QWidget *>(grid.get());
        QKeyEvent press(QEvent::KeyPress, qtKey, mods, text);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, qtKey, mods, text);
        QApplication::sendEvent(target, &release);
    }
    void type(const QString &s)
    {
        for (QChar c : s) key(c.toUpper().unicode(), Qt::NoModifier, QString(c));
    }
    void mouse(QEvent::Type t, QPointF at, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        // A move or release reports no button held, so these helpers can hover and click but not
        // drag.
        const Qt::MouseButtons held = (t == QEvent::MouseButtonRelease || t == QEvent::MouseMove) ? Qt::MouseButtons() : Qt::MouseButtons(b);
        QMouseEvent e(t, at, grid->viewport()->mapToGlobal(at), t == QEvent::MouseMove ? Qt::NoButton : b, held, mods);
        QApplication::sendEvent(grid->viewport(), &e);
    }
    void click(QPointF at, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, mods);
        mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, mods);
    }
    // Centre of a cell on screen (display row, column display position).
    QPointF cellCentre(int row, int colPos) const
    {
        const int ci = grid->ColumnOrderAt(colPos);
        const int x = grid->RowNumberWidth() + grid->ColumnLeftPx(ci) + grid->ColumnWidthPx(ci) / 2;
        const int y = grid->RowTop(row) + grid->RowHeight(row) / 2;
        return QPointF(x, y);
    }

    std::unique_ptr<LynxGrid> grid;
};
