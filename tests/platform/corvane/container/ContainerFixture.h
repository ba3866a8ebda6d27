#pragma once
// What the container tests share: a record class with a field of its own, a shown
// container, and the rows as the user sees them.

#include "platform/corvane/container/ICnrCtl.h"
#include "platform/corvane/container/ICnrObj.h"

#include <QTest>
#include <QTreeView>

#include <memory>
#include <string>
#include <vector>

struct TestRecord : ICnrObj {
    explicit TestRecord(const std::string& text, int* deletions = nullptr)
        : ICnrObj(IString(text)), note("note of " + text), deletions(deletions)
    {
    }
    ~TestRecord() override
    {
        if (deletions)
            ++*deletions;
    }
    IString note;
    int* deletions;
};

inline QTreeView* viewOf(ICnrCtl& container)
{
    return static_cast<QTreeView*>(container.widget());
}

// A top-level container, shown and laid out.
inline std::unique_ptr<ICnrCtl> shownContainer(int width = 400, int height = 300)
{
    auto container = std::make_unique<ICnrCtl>(1003, nullptr, nullptr);
    container->widget()->resize(width, height);
    container->show();
    (void)QTest::qWaitForWindowExposed(container->widget());
    return container;
}

// The texts of the rows the view shows, top to bottom, indented by two blanks
// per level (only rows in open branches).
inline std::vector<std::string> shownRows(ICnrCtl& container, int column = 0)
{
    QTreeView* view = viewOf(container);
    std::vector<std::string> rows;
    for (QModelIndex index = view->model()->index(0, column); index.isValid(); index = view->indexBelow(index)) {
        int depth = 0;
        for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
            ++depth;
        rows.push_back(std::string(static_cast<std::size_t>(2 * depth), ' ') +
                       view->model()->index(index.row(), column, index.parent()).data().toString().toStdString());
    }
    return rows;
}

// Where the user sees the row whose text (in textColumn) is text: the centre of
// its cell in column, in the coordinates of the view's viewport.
inline QPoint placeOf(ICnrCtl& container, const std::string& text, int textColumn = 0, int column = -1)
{
    if (column < 0)
        column = textColumn;
    QTreeView* view = viewOf(container);
    for (QModelIndex index = view->model()->index(0, 0); index.isValid(); index = view->indexBelow(index))
        if (index.siblingAtColumn(textColumn).data().toString().toStdString() == text)
            return view->visualRect(index.siblingAtColumn(column)).center();
    return QPoint(-1, -1);
}
