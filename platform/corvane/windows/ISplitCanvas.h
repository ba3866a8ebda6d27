#pragma once
// A canvas that shows its child windows side by side or one above the other, with
// a bar between them that the user drags. The window moved into it last comes
// first (left or top). Each child's share is set and read as a percentage.

#include "platform/corvane/core/IWindow.h"

#include <map>

class QSplitter;

class ISplitCanvas : public IWindow {
public:
    // horizontalSplit: a horizontal bar, one window above the other;
    // verticalSplit: a vertical bar, the windows side by side.
    enum Orientation { horizontalSplit, verticalSplit };

    // The canvas is visible once its parent is.
    ISplitCanvas(unsigned long id, IWindow* parent, IWindow* owner, Orientation orientation = verticalSplit);

    ISplitCanvas& setOrientation(Orientation orientation);
    Orientation orientation() const;

    // The share of child, in percent of the canvas; the children's shares are meant
    // to add up to 100.
    ISplitCanvas& setSplitWindowPercentage(IWindow* child, unsigned long percentage);
    unsigned long splitWindowPercentage(IWindow* child) const;

private:
    void applyPercentages();

    QSplitter* splitter_;
    std::map<const void*, unsigned long> percentages_;
};
