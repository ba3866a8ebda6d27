#pragma once
// A canvas that places its child windows in a grid of cells. Columns and rows
// count from 1; a column or row holds at least its width or height, 10 pixels
// (defaultCell) unless set, and only the expandable ones take room the canvas has
// beyond what its cells need. It is a dialog canvas: the keys its controls leave
// go to DialogKeyHandler. First thread only.

#include "platform/corvane/core/IWindow.h"
#include "platform/corvane/windows/DialogKeyHandler.h"
#include "platform/corvane/windows/ISize.h"

#include <map>

class QGridLayout;

class IMultiCellCanvas : public IWindow {
public:
    static ISize defaultCell() { return ISize(10, 10); }

    IMultiCellCanvas(unsigned long id, IWindow* parent, IWindow* owner);

    // Puts window (a child of the canvas) in the cells from column, row on, spanning
    // columns x rows cells; it is given at least what its widget needs and what
    // its calcMinimumSize asks for.
    IMultiCellCanvas& addToCell(IWindow* window, unsigned long column, unsigned long row, unsigned long columns = 1,
                                unsigned long rows = 1);
    IMultiCellCanvas& setColumnWidth(unsigned long column, unsigned long width, bool expandable = false);
    IMultiCellCanvas& setRowHeight(unsigned long row, unsigned long height, bool expandable = false);
    unsigned long columnWidth(unsigned long column) const;
    unsigned long rowHeight(unsigned long row) const;
    bool isColumnExpandable(unsigned long column) const;
    bool isRowExpandable(unsigned long row) const;

    // The size the canvas needs to show all its cells.
    ISize calcMinimumSize() const override;

private:
    struct Line {
        unsigned long extent;
        bool expandable;
    };
    // Gives every column and row up to the last one used its width or height.
    void layOut();

    QGridLayout* grid_;
    std::map<unsigned long, Line> columns_, rows_;
    unsigned long lastColumn_ = 0, lastRow_ = 0;
    DialogKeyHandler keys_;
};
