/*
 * Puts a QSplitter behind a window and answers in percent what Qt keeps in pixels. The shares
 * asked for are stored by child widget, and each new share or orientation pushes the whole set to
 * the splitter again. A drag of the bar empties that store, and from then on shares are computed
 * from the sizes on screen.
 */
#include "platform/corvane/windows/ISplitCanvas.h"

#include "platform/corvane/windows/IApplication.h"

#include <QSplitter>

#include <cmath>

ISplitCanvas::ISplitCanvas(unsigned long id, IWindow* parent, IWindow* owner, Orientation orientation)
{
    // Qt allows no widget before its application object exists, so the window system is started
    // first.
    IApplication::current().startWindowSystem();
    // Orientation names the bar, Qt the direction in which the children are lined up, so
    // verticalSplit becomes Qt::Horizontal.
    splitter_ = new QSplitter(orientation == verticalSplit ? Qt::Horizontal : Qt::Vertical,
                              parent ? parent->widget() : nullptr);
    splitter_->setChildrenCollapsible(false);
    attachWidget(splitter_, id, owner);
    // Until the splitter is laid out its sizes are 0, so the shares asked for are
    // kept; once the user drags the bar, the pixels tell the shares.
    QObject::connect(splitter_, &QSplitter::splitterMoved, splitter_, [this] { percentages_.clear(); });
    splitter_->show();
}

ISplitCanvas& ISplitCanvas::setOrientation(Orientation orientation)
{
    splitter_->setOrientation(orientation == verticalSplit ? Qt::Horizontal : Qt::Vertical);
    applyPercentages();
    return *this;
}

ISplitCanvas::Orientation ISplitCanvas::orientation() const
{
    return splitter_->orientation() == Qt::Horizontal ? verticalSplit : horizontalSplit;
}

ISplitCanvas& ISplitCanvas::setSplitWindowPercentage(IWindow* child, unsigned long percentage)
{
    if (child && child->widget())
        percentages_[child->widget()] = percentage;
    applyPercentages();
    return *this;
}

unsigned long ISplitCanvas::splitWindowPercentage(IWindow* child) const
{
    QWidget* widget = child ? child->widget() : nullptr;
    const int index = widget ? splitter_->indexOf(widget) : -1;
    // A null window, or one that is not a direct child of the splitter, has share 0.
    if (index < 0)
        return 0;
    if (auto stored = percentages_.find(widget); stored != percentages_.end())
        return stored->second;
    const QList<int> sizes = splitter_->sizes();
    long total = 0;
    for (int size : sizes)
        total += size;
    if (total <= 0)
        return 0;
    // Sizes 300 and 100 give 75 and 25. Each share is rounded by itself, so three equal children
    // report 33 each, 99 in all.
    return static_cast<unsigned long>(std::lround(100.0 * sizes[index] / static_cast<double>(total)));
}

void ISplitCanvas::applyPercentages()
{
    if (percentages_.empty())
        return;
    QList<int> sizes;
    for (int i = 0; i < splitter_->count(); ++i) {
        auto stored = percentages_.find(splitter_->widget(i));
        // A child without a stored share asks for 0, but it keeps its minimum size because
        // children cannot collapse.
        const unsigned long share = stored == percentages_.end() ? 0 : stored->second;
        sizes << static_cast<int>(share) * 100;
        splitter_->setStretchFactor(i, static_cast<int>(share));
    }
    // Qt scales these to the splitter's extent, keeping their proportions.
    splitter_->setSizes(sizes);
}
