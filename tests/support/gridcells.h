#pragma once

#include "platform/ui/datagrid.h"

#include <QTableView>
#include <QWidget>

namespace kuvo::test {

// The cell's editor that the grid has open, in either of its views; nullptr when none is.
template <typename W = QWidget>
W *openEditor(ui::DataGrid &grid)
{
    // A closed editor stays, hidden, until it is deleted.
    for (QTableView *v : {grid.view(), grid.fixedView()})
        for (QWidget *w :
             v->viewport()->findChildren<QWidget *>(QStringLiteral("cellEditor"), Qt::FindDirectChildrenOnly))
            if (!w->isHidden())
                return dynamic_cast<W *>(w);
    return nullptr;
}

} // namespace kuvo::test
