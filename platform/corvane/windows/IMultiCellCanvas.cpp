#include "platform/corvane/windows/IMultiCellCanvas.h"

#include "platform/corvane/windows/IApplication.h"
#include "platform/corvane/windows/WindowLink.h"

#include <QGridLayout>
#include <QWidget>

#include <algorithm>

IMultiCellCanvas::IMultiCellCanvas(unsigned long id, IWindow* parent, IWindow* owner)
{
    IApplication::current().startWindowSystem();
    auto* canvas = new QWidget(parent ? parent->widget() : nullptr);
    grid_ = new QGridLayout(canvas);
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setSpacing(0);
    attachWidget(canvas, id, owner);
    WindowLink::of(this)->translateInput();
    keys_.handleEventsFor(this);
}

IMultiCellCanvas& IMultiCellCanvas::addToCell(IWindow* window, unsigned long column, unsigned long row,
                                              unsigned long columns, unsigned long rows)
{
    QWidget* widget = window ? window->widget() : nullptr;
    if (!widget || column == 0 || row == 0)
        return *this;
    // A static text takes no room by its policy, so that a long status text never
    // widens its frame; in a cell it takes the room its text needs, or the grid
    // would place it across its neighbours and beyond the canvas.
    QSizePolicy policy = widget->sizePolicy();
    if (policy.horizontalPolicy() == QSizePolicy::Ignored) {
        policy.setHorizontalPolicy(QSizePolicy::Preferred);
        widget->setSizePolicy(policy);
    }
    const ISize asked = window->calcMinimumSize();
    widget->setMinimumSize(
        widget->minimumSizeHint().expandedTo(QSize(static_cast<int>(asked.width()), static_cast<int>(asked.height()))));
    grid_->addWidget(widget, static_cast<int>(row), static_cast<int>(column), static_cast<int>(std::max(rows, 1ul)),
                     static_cast<int>(std::max(columns, 1ul)));
    lastColumn_ = std::max(lastColumn_, column + std::max(columns, 1ul) - 1);
    lastRow_ = std::max(lastRow_, row + std::max(rows, 1ul) - 1);
    layOut();
    return *this;
}

IMultiCellCanvas& IMultiCellCanvas::setColumnWidth(unsigned long column, unsigned long width, bool expandable)
{
    columns_[column] = Line{width, expandable};
    lastColumn_ = std::max(lastColumn_, column);
    layOut();
    return *this;
}

IMultiCellCanvas& IMultiCellCanvas::setRowHeight(unsigned long row, unsigned long height, bool expandable)
{
    rows_[row] = Line{height, expandable};
    lastRow_ = std::max(lastRow_, row);
    layOut();
    return *this;
}

unsigned long IMultiCellCanvas::columnWidth(unsigned long column) const
{
    auto found = columns_.find(column);
    return found == columns_.end() ? static_cast<unsigned long>(defaultCell().width()) : found->second.extent;
}

unsigned long IMultiCellCanvas::rowHeight(unsigned long row) const
{
    auto found = rows_.find(row);
    return found == rows_.end() ? static_cast<unsigned long>(defaultCell().height()) : found->second.extent;
}

bool IMultiCellCanvas::isColumnExpandable(unsigned long column) const
{
    auto found = columns_.find(column);
    return found != columns_.end() && found->second.expandable;
}

bool IMultiCellCanvas::isRowExpandable(unsigned long row) const
{
    auto found = rows_.find(row);
    return found != rows_.end() && found->second.expandable;
}

void IMultiCellCanvas::layOut()
{
    for (unsigned long column = 1; column <= lastColumn_; ++column) {
        grid_->setColumnMinimumWidth(static_cast<int>(column), static_cast<int>(columnWidth(column)));
        grid_->setColumnStretch(static_cast<int>(column), isColumnExpandable(column) ? 1 : 0);
    }
    for (unsigned long row = 1; row <= lastRow_; ++row) {
        grid_->setRowMinimumHeight(static_cast<int>(row), static_cast<int>(rowHeight(row)));
        grid_->setRowStretch(static_cast<int>(row), isRowExpandable(row) ? 1 : 0);
    }
}

ISize IMultiCellCanvas::calcMinimumSize() const
{
    const QSize least = grid_->minimumSize();
    return ISize(least.width(), least.height());
}
