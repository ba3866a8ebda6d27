/*
 * Owns the records of a container and keeps them in step with the Qt view, model and delegate that
 * show them. Records form a tree below a hidden root; calls that change it wrap the change in
 * model notifications where the records have rows, mark sibling numbers stale and count the change
 * so that cursors notice. Selection, cursor and expansion live in Qt: its signals come back here,
 * set the records' flags and then go to the handlers as events. Columns are only referenced, and
 * their stored widths are authoritative in the details view. The destructor must cut the signals
 * before it takes the records apart.
 */
#include "platform/corvane/container/ICnrCtl.h"

#include "platform/corvane/container/CnrDelegate.h"
#include "platform/corvane/container/CnrEventIds.h"
#include "platform/corvane/container/CnrModel.h"
#include "platform/corvane/container/CnrView.h"
#include "platform/corvane/container/ICnrAllocator.h"
#include "platform/corvane/container/ICnrEditHandler.h"
#include "platform/corvane/container/ICnrHandler.h"
#include "platform/corvane/container/ICnrMenuHandler.h"
#include "platform/corvane/container/ICnrObj.h"
#include "platform/corvane/container/ICollation.h"
#include "platform/corvane/container/IContainerColumn.h"
#include "platform/corvane/windows/IApplication.h"
#include "platform/corvane/windows/IColor.h"
#include "platform/corvane/windows/ISize.h"
#include "platform/corvane/windows/WindowLink.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>

#include <algorithm>

namespace {

// One value for the whole process; changing it does not touch containers that already exist.
unsigned long presetStyle = 0;

// Calls visit for every record below top (not top itself), parents before children.
template <class Visit>
void forEachBelow(ICnrObj* top, const std::vector<ICnrObj*>& (*childrenOf)(ICnrObj*), Visit visit)
{
    // The stack is filled in reverse so that the first child is on top. With A (child A1) and B
    // below top, the visits are A, A1, B. An explicit stack also keeps deep trees from using up
    // the call stack.
    std::vector<ICnrObj*> pending(childrenOf(top).rbegin(), childrenOf(top).rend());
    while (!pending.empty()) {
        ICnrObj* record = pending.back();
        pending.pop_back();
        visit(record);
        // Read after the visit: the sorts reorder a record's children during its visit, and the
        // walk then goes on in the new order.
        const auto& children = childrenOf(record);
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
}

}

// The records' links are private to ICnrObj; these reach them for the walks above.
struct CnrLinks {
    static const std::vector<ICnrObj*>& children(ICnrObj* record) { return record->children_; }
    static std::vector<ICnrObj*>& mutableChildren(ICnrObj* record) { return record->children_; }
};

unsigned long ICnrCtl::defaultStyle()
{
    return presetStyle;
}

void ICnrCtl::setDefaultStyle(unsigned long style)
{
    presetStyle = style;
}

ICnrCtl::ICnrCtl(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rect, unsigned long style)
    : root_(std::make_unique<ICnrObj>())
{
    IApplication::current().startWindowSystem();
    // The model and the delegate are created as Qt children of the view, so the view deletes them
    // with itself.
    view_ = new CnrView(this, parent ? parent->widget() : nullptr);
    model_ = new CnrModel(this, view_);
    delegate_ = new CnrDelegate(this, view_);
    view_->setItemDelegate(delegate_);
    // setModel() creates the selection model, so the connections to it below can be made only
    // after this line. It also makes the view query the model, which needs the root record to
    // exist already.
    view_->setModel(model_);
    view_->setIconSize(QSize(32, 32));
    showTreeIconView();
    // An empty rectangle leaves position and size to whoever lays the window out.
    if (!rect.isEmpty())
        view_->setGeometry(static_cast<int>(rect.position().x()), static_cast<int>(rect.position().y()),
                           static_cast<int>(rect.width()), static_cast<int>(rect.height()));
    enableTabStop(style & tabStop);
    group_ = style & group;

    QItemSelectionModel* selection = view_->selectionModel();
    // The view is the context object of these connections; the destructor disconnects them by
    // naming it as receiver.
    QObject::connect(selection, &QItemSelectionModel::selectionChanged, view_,
                     [this](const QItemSelection& selected, const QItemSelection& deselected) {
                         selectionChanged(selected, deselected);
                     });
    QObject::connect(selection, &QItemSelectionModel::currentChanged, view_,
                     [this](const QModelIndex& current, const QModelIndex& previous) {
                         currentChanged(current, previous);
                     });
    QObject::connect(view_, &QTreeView::expanded, view_,
                     [this](const QModelIndex& index) { expansionChanged(index, true); });
    QObject::connect(view_, &QTreeView::collapsed, view_,
                     [this](const QModelIndex& index) { expansionChanged(index, false); });
    QObject::connect(view_->header(), &QHeaderView::sectionResized, view_, [this](int section, int, int size) {
        // The tree view sizes its one column to the texts; the widths are the details view's.
        if (IContainerColumn* column = columnAt(section); column && details_ && size > 0)
            column->width_ = static_cast<unsigned long>(size);
    });
    attachWidget(view_, id, owner);
}

ICnrCtl::~ICnrCtl()
{
    // An open edit is dropped, not stored, and this happens while the delegate and the records
    // still work.
    if (editWindow_ && editWindow_->editor())
        delegate_->finish(editWindow_->editor(), false);
    closedEditWindows_.clear();
    // From here on Qt's signals must not reach this object: deleting the records below would
    // otherwise report selection and cursor changes of a container that is half gone.
    QObject::disconnect(view_->selectionModel(), nullptr, view_, nullptr);
    QObject::disconnect(view_, nullptr, view_, nullptr);
    QObject::disconnect(view_->header(), nullptr, view_, nullptr);
    view_->detach();
    static_cast<CnrHeader*>(view_->header())->detach();
    delegate_->detach();
    for (IContainerColumn* column : columns_)
        column->container_ = nullptr;
    columns_.clear();
    // Last, because it still uses the model and the root record.
    deleteAllObjects();
}

// Returns whether a handler took the event; without a window link nobody can, so the result is
// false.
bool ICnrCtl::dispatch(IWindowEvent& event)
{
    WindowLink* link = WindowLink::of(this);
    return link && link->dispatch(event);
}

// Records.

const std::vector<ICnrObj*>& ICnrCtl::childrenOf(const ICnrObj* parent) const
{
    // Null stands for the hidden root, so the top-level records are the children of null to
    // callers.
    return (parent ? parent : root_.get())->children_;
}

// The object must be linked into a tree, as its parent is read without a test; for a top-level
// record that parent is the hidden root. Row numbers are refreshed here on demand, so read them
// through this method and not from row_ directly.
std::size_t ICnrCtl::rowOf(const ICnrObj* object)
{
    ICnrObj* parent = object->parent_;
    if (parent->rowsStale_) {
        // Renumbered once after any number of insertions or removals.
        for (std::size_t row = 0; row < parent->children_.size(); ++row)
            parent->children_[row]->row_ = row;
        parent->rowsStale_ = false;
    }
    return object->row_;
}

ICnrObj* ICnrCtl::nextSibling(const ICnrObj* object)
{
    // Asking for the row first also refreshes stale numbers, so the next position is right even
    // just after a sort.
    const std::size_t next = rowOf(object) + 1;
    const auto& siblings = object->parent_->children_;
    return next < siblings.size() ? siblings[next] : nullptr;
}

QModelIndex ICnrCtl::indexOf(ICnrObj* object, int column) const
{
    return model_->indexOf(object, column);
}

ICnrCtl& ICnrCtl::addObject(ICnrObj* object, ICnrObj* parent)
{
    insert({object}, nullptr, parent, true);
    return *this;
}

// A null after puts the object first among its siblings, unlike addObject(), which puts it last.
ICnrCtl& ICnrCtl::addObjectAfter(ICnrObj* object, ICnrObj* after, ICnrObj* parent)
{
    insert({object}, after, parent, false);
    return *this;
}

ICnrCtl& ICnrCtl::addObjects(ICnrAllocator& block, ICnrObj* parent)
{
    insert(block.take(), nullptr, parent, true);
    return *this;
}

ICnrCtl& ICnrCtl::addObjectsAfter(ICnrAllocator& block, ICnrObj* after, ICnrObj* parent)
{
    insert(block.take(), after, parent, false);
    return *this;
}

// The one path by which records enter the tree. The order is fixed: model notice, links, row
// numbers, container pointers, end notice.
void ICnrCtl::insert(std::vector<ICnrObj*> objects, ICnrObj* after, ICnrObj* parent, bool atEnd)
{
    // A record belongs to one container at a time, so those that already have one are left out, as
    // are nulls.
    std::erase_if(objects, [](ICnrObj* object) { return !object || object->container_; });
    if (objects.empty() || (parent && parent->container_ != this))
        return;
    ICnrObj* above = parent ? parent : root_.get();
    std::size_t position = above->children_.size();
    // Behind a sibling at row 2 the position is 3. If after is not a child of the same parent, the
    // objects go to the front.
    if (!atEnd)
        position = after && after->container_ == this && after->parent_ == above ? rowOf(after) + 1 : 0;
    if (!atEnd && !after)
        position = 0;
    // In the details view nested records have no rows. They are stored all the same, but
    // announcing them would tell Qt of rows that the model does not have.
    const bool shown = isTreeView() || above == root_.get();
    const int first = static_cast<int>(position);
    if (shown)
        model_->beginInsert(parent, first, first + static_cast<int>(objects.size()) - 1);
    // Objects appended to correctly numbered siblings disturb nobody: two added behind five get
    // rows 5 and 6. Inserted at position 1 they shift the four that follow, so the numbers are
    // marked stale. This must be worked out before the list grows.
    const bool appended = position == above->children_.size() && !above->rowsStale_;
    above->children_.insert(above->children_.begin() + static_cast<std::ptrdiff_t>(position), objects.begin(),
                            objects.end());
    if (!appended)
        above->rowsStale_ = true;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        ICnrObj* object = objects[i];
        object->parent_ = above;
        object->row_ = position + i;
        object->container_ = this;
        // A removed record keeps its own children, so adding it again brings a whole branch along,
        // and the branch has to learn its container too.
        forEachBelow(object, &CnrLinks::children, [this](ICnrObj* below) { below->container_ = this; });
    }
    // Makes existing cursors invalid until they are set again.
    ++changes_;
    if (shown)
        model_->endInsert();
}

// Takes the record out with its branch intact and does not delete it; the caller has it from then
// on.
ICnrCtl& ICnrCtl::removeObject(ICnrObj* object)
{
    if (!object || object->container_ != this)
        return *this;
    // If the source record is the removed one or lies below it, it must be forgotten, or the
    // container would keep a pointer to a record it no longer holds.
    for (ICnrObj* up = sourceObject_; up && up != root_.get(); up = up->parent_)
        if (up == object)
            sourceObject_ = nullptr;
    ICnrObj* above = object->parent_;
    const std::size_t row = rowOf(object);
    const bool shown = isTreeView() || above == root_.get();
    // Qt must hear of the removal while the row still exists, because it looks at the indexes that
    // are about to go.
    if (shown)
        model_->beginRemove(above == root_.get() ? nullptr : above, static_cast<int>(row));
    above->children_.erase(above->children_.begin() + static_cast<std::ptrdiff_t>(row));
    // Removing the last sibling leaves the other numbers right: of four, row 3 goes and the new
    // size is 3. Any other row shifts those behind it.
    if (row != above->children_.size())
        above->rowsStale_ = true;
    const auto detach = [](ICnrObj* record) {
        record->container_ = nullptr;
        // Selection, cursor, expansion and source emphasis belong to the stay in this container
        // and are dropped; being read-only is the record's own property and stays.
        record->flags_ &= ICnrObj::readOnlyFlag;
    };
    detach(object);
    forEachBelow(object, &CnrLinks::children, detach);
    object->parent_ = nullptr;
    ++changes_;
    if (shown)
        model_->endRemove();
    return *this;
}

ICnrCtl& ICnrCtl::deleteObject(ICnrObj* object)
{
    // A record of another container is neither removed nor deleted.
    if (object && object->container_ == this) {
        removeObject(object);
        delete object;
    }
    return *this;
}

ICnrCtl& ICnrCtl::deleteAllObjects()
{
    // One reset replaces a notice per record, and Qt's selection model clears itself on a reset
    // without signals, so no emphasis events are sent for the records that go.
    model_->beginReset();
    std::vector<ICnrObj*> top;
    // The records are moved to a local list and unlinked first. When their destructors run after
    // the end of the reset, the container is already empty and neither the view nor a record leads
    // back into it.
    top.swap(root_->children_);
    root_->rowsStale_ = false;
    for (ICnrObj* object : top) {
        object->parent_ = nullptr;
        object->container_ = nullptr;
        forEachBelow(object, &CnrLinks::children, [](ICnrObj* below) { below->container_ = nullptr; });
    }
    sourceObject_ = nullptr;
    ++changes_;
    model_->endReset();
    for (ICnrObj* object : top)
        delete object;
    return *this;
}

unsigned long ICnrCtl::objectCount() const
{
    unsigned long count = 0;
    // Walks the whole tree on each call, so keep it out of loops over many records.
    forEachBelow(root_.get(), &CnrLinks::children, [&count](ICnrObj*) { ++count; });
    return count;
}

void ICnrCtl::objectChanged(ICnrObj* object)
{
    // A nested record in the details view has no row to repaint.
    if (object->container_ == this && (isTreeView() || object->parent_ == root_.get()))
        model_->recordChanged(object);
}

// Emphasis.

ICnrObj* ICnrCtl::cursoredObject() const
{
    // The cursor is Qt's current index and is not stored a second time here.
    const QModelIndex current = view_->selectionModel()->currentIndex();
    return current.isValid() ? CnrModel::recordOf(current) : nullptr;
}

ICnrObj* ICnrCtl::selectedObject() const
{
    const QModelIndexList selected = view_->selectionModel()->selectedIndexes();
    // In the details view a selected row yields one index per column, but they carry the same
    // record, so the first is enough.
    return selected.isEmpty() ? nullptr : CnrModel::recordOf(selected.first());
}

// Flags and events are not touched here; they follow from Qt's signals in selectionChanged() and
// currentChanged(). Deselecting leaves the cursor where it is.
ICnrCtl& ICnrCtl::setSelected(ICnrObj* object, bool select)
{
    const QModelIndex index = indexOf(object);
    if (!index.isValid())
        return *this;
    QItemSelectionModel* selection = view_->selectionModel();
    // A single selection: the selected record also holds the cursor.
    if (select)
        selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    else
        selection->select(index, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    return *this;
}

ICnrCtl& ICnrCtl::setCursor(ICnrObj* object)
{
    const QModelIndex index = indexOf(object);
    if (index.isValid())
        view_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    return *this;
}

ICnrCtl& ICnrCtl::setSourceEmphasis(ICnrObj* object, bool on)
{
    // Setting the state a record already has sends no event.
    if (!object || object->container_ != this || object->hasSourceEmphasis() == on)
        return *this;
    // At most one record has source emphasis. With it on A and now asked for B, handlers hear A
    // lose it before B gains it; the inner call passes false and so goes no deeper.
    if (on && sourceObject_ && sourceObject_ != object)
        setSourceEmphasis(sourceObject_, false);
    object->setFlag(ICnrObj::sourceFlag, on);
    sourceObject_ = on ? object : nullptr;
    objectChanged(object);
    emphasisChanged(object, ICnrEmphasisEvent::sourceEmphasis);
    return *this;
}

void ICnrCtl::emphasisChanged(ICnrObj* object, int attribute)
{
    ICnrEmphasisEvent event(this, object, static_cast<ICnrEmphasisEvent::Attribute>(attribute));
    dispatch(event);
}

void ICnrCtl::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    std::vector<ICnrObj*> lost, gained;
    // Rows are selected whole, giving one index per column; counting column 0 alone reports a
    // record once. The flag test skips records whose state already matches.
    for (const QModelIndex& index : deselected.indexes()) {
        ICnrObj* record = index.column() == 0 ? CnrModel::recordOf(index) : nullptr;
        if (record && record->container_ == this && record->isSelected()) {
            record->setFlag(ICnrObj::selectedFlag, false);
            lost.push_back(record);
        }
    }
    for (const QModelIndex& index : selected.indexes()) {
        ICnrObj* record = index.column() == 0 ? CnrModel::recordOf(index) : nullptr;
        if (record && record->container_ == this && !record->isSelected()) {
            record->setFlag(ICnrObj::selectedFlag, true);
            gained.push_back(record);
        }
    }
    // Events go out after both loops, so a handler told of a lost selection already finds the new
    // record flagged as selected.
    for (ICnrObj* record : lost)
        emphasisChanged(record, ICnrEmphasisEvent::selected);
    for (ICnrObj* record : gained)
        if (record->container_ == this)
            emphasisChanged(record, ICnrEmphasisEvent::selected);
}

void ICnrCtl::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    ICnrObj* left = previous.isValid() ? CnrModel::recordOf(previous) : nullptr;
    ICnrObj* reached = current.isValid() ? CnrModel::recordOf(current) : nullptr;
    // Moving between columns of one row changes Qt's index but not the record, so it is no cursor
    // change.
    if (left == reached)
        return;
    if (left && left->container_ == this && left->isCursored()) {
        left->setFlag(ICnrObj::cursoredFlag, false);
        // During this event neither record carries the cursor flag, though cursoredObject()
        // already gives the new one.
        emphasisChanged(left, ICnrEmphasisEvent::cursored);
    }
    if (reached && reached->container_ == this && !reached->isCursored()) {
        reached->setFlag(ICnrObj::cursoredFlag, true);
        emphasisChanged(reached, ICnrEmphasisEvent::cursored);
    }
}

// Expansion and scrolling.

ICnrCtl& ICnrCtl::expand(ICnrObj* object)
{
    const QModelIndex index = indexOf(object);
    // The tree view alone has branches. The record's flag and the event come from
    // expansionChanged(), once Qt reports that the branch really changed.
    if (index.isValid() && isTreeView())
        view_->expand(index);
    return *this;
}

ICnrCtl& ICnrCtl::collapse(ICnrObj* object)
{
    const QModelIndex index = indexOf(object);
    if (index.isValid() && isTreeView())
        view_->collapse(index);
    return *this;
}

void ICnrCtl::expansionChanged(const QModelIndex& index, bool expanded)
{
    ICnrObj* record = CnrModel::recordOf(index);
    if (!record || record->container_ != this)
        return;
    // Set before any event, so handlers and makeVisible() see the new state.
    record->setFlag(ICnrObj::expandedFlag, expanded);
    // A selection hidden in the closed branch would still be what commands act on.
    if (!expanded)
        for (ICnrObj* up = selectedObject(); up; up = up->parentObject())
            if (up->parentObject() == record) {
                setSelected(record);
                break;
            }
    ICnrEvent event(this, expanded ? CnrEventIds::expanded : CnrEventIds::collapsed, record);
    dispatch(event);
}

ICnrCtl& ICnrCtl::makeVisible(ICnrObj* object)
{
    const QModelIndex index = indexOf(object);
    if (!index.isValid())
        return *this;
    // Qt would open the branches above; a record in a closed branch stays hidden.
    for (ICnrObj* up = object->parentObject(); up; up = up->parentObject())
        if (!up->isExpanded())
            return *this;
    // Reached only when the branches above are open, so scrolling expands nothing.
    view_->scrollTo(index);
    return *this;
}

// Sorting.

ICnrCtl& ICnrCtl::sort(CompareFn& compareFn)
{
    // Opens the bracket in which Qt's kept indexes become outdated; endReorder() maps them to the
    // new rows, so selection, cursor and expansion stay with their records.
    model_->beginReorder();
    const auto order = [&compareFn](ICnrObj* parent) {
        auto& children = CnrLinks::mutableChildren(parent);
        if (children.size() < 2)
            return;
        // A negative result puts first ahead of second. Records that compare equal keep their
        // former order, so sorting by one criterion and then by another combines the two.
        std::stable_sort(children.begin(), children.end(), [&compareFn](ICnrObj* first, ICnrObj* second) {
            return compareFn.compare(first, second) < 0;
        });
        // The records still carry their old numbers; endReorder() looks up rows and must not be
        // given those.
        parent->rowsStale_ = true;
    };
    order(root_.get());
    // The hidden root was sorted just before, as the walk visits the records below it but not the
    // root itself.
    forEachBelow(root_.get(), &CnrLinks::children, order);
    model_->endReorder();
    return *this;
}

ICnrCtl& ICnrCtl::sortByIconText(bool ascending)
{
    model_->beginReorder();
    const auto order = [ascending](ICnrObj* parent) {
        auto& children = CnrLinks::mutableChildren(parent);
        if (children.size() < 2)
            return;
        // One collation key per record, instead of two per comparison.
        std::vector<std::pair<std::string, ICnrObj*>> keyed;
        keyed.reserve(children.size());
        for (ICnrObj* child : children)
            keyed.emplace_back(ICollation::sortKey(child->iconText().view()), child);
        std::stable_sort(keyed.begin(), keyed.end(), [ascending](const auto& first, const auto& second) {
            // Descending swaps the operands instead of negating the result, since a negated "less"
            // would call equal keys ordered both ways and break the sort. Equal texts keep their
            // former order in both directions.
            return ascending ? first.first < second.first : second.first < first.first;
        });
        for (std::size_t i = 0; i < keyed.size(); ++i)
            children[i] = keyed[i].second;
        parent->rowsStale_ = true;
    };
    order(root_.get());
    forEachBelow(root_.get(), &CnrLinks::children, order);
    model_->endReorder();
    return *this;
}

// Redrawing and views.

ICnrCtl& ICnrCtl::disableUpdate()
{
    view_->setUpdatesEnabled(false);
    return *this;
}

// Turns drawing on again, however often disableUpdate() was called before: the calls do not nest.
ICnrCtl& ICnrCtl::refresh(bool immediate)
{
    view_->setUpdatesEnabled(true);
    // Immediate paints before returning; otherwise the repaint waits for the event loop, where
    // several requests merge into one.
    if (immediate) {
        view_->viewport()->repaint();
        view_->header()->repaint();
    } else {
        view_->viewport()->update();
        view_->header()->update();
    }
    return *this;
}

bool ICnrCtl::isUpdateEnabled() const
{
    return view_->updatesEnabled();
}

ICnrCtl& ICnrCtl::showTreeIconView()
{
    // The switch changes the number of columns and which records have rows, so Qt must drop what
    // it knows of the model. Both are derived from details_, which therefore changes inside the
    // reset.
    if (details_) {
        model_->beginReset();
        details_ = false;
        model_->endReset();
    }
    view_->setRootIsDecorated(true);
    view_->setItemsExpandable(true);
    view_->setHeaderHidden(true);
    // As wide as the texts of the rows around the shown ones, scrolling sideways
    // when wider than the window, never cutting a name short.
    view_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return *this;
}

ICnrCtl& ICnrCtl::showDetailsView()
{
    // Interactive first: the reset below must not size the columns to their texts.
    view_->header()->setSectionResizeMode(QHeaderView::Interactive);
    if (!details_) {
        model_->beginReset();
        details_ = true;
        model_->endReset();
    }
    // Applies the widths stored in the columns to the sections, now that the model shows them.
    columnsReset();
    view_->setRootIsDecorated(false);
    // Also read by CnrView's handling of the Right key, which then leaves that key to Qt.
    view_->setItemsExpandable(false);
    view_->setHeaderHidden(!titles_);
    return *this;
}

ICnrCtl& ICnrCtl::showMiniIcons(bool mini)
{
    view_->setIconSize(mini ? QSize(16, 16) : QSize(32, 32));
    return *this;
}

ICnrCtl& ICnrCtl::setTreeViewIndent(unsigned long pixels)
{
    view_->setIndentation(static_cast<int>(pixels));
    return *this;
}

ICnrCtl& ICnrCtl::showDetailsViewTitles(bool show)
{
    // Remembered even in the tree view, whose heading stays hidden; showDetailsView() applies it
    // later.
    titles_ = show;
    if (details_)
        view_->setHeaderHidden(!show);
    return *this;
}

ICnrCtl& ICnrCtl::enableTabStop(bool enable)
{
    // A strong focus policy accepts Tab and clicks, the other clicks alone. isTabStop() reads the
    // policy back, so there is no second flag to keep in step.
    view_->setFocusPolicy(enable ? Qt::StrongFocus : Qt::ClickFocus);
    return *this;
}

bool ICnrCtl::isTabStop() const
{
    return view_->focusPolicy() == Qt::StrongFocus;
}

ICnrCtl& ICnrCtl::enableGroup(bool enable)
{
    group_ = enable;
    return *this;
}

ICnrCtl& ICnrCtl::setBackgroundColor(const IColor& color)
{
    QPalette palette = view_->palette();
    // Qt's item views paint their background with the Base colour, not with Window.
    palette.setColor(QPalette::Base, QColor(color.redMix(), color.greenMix(), color.blueMix()));
    view_->setPalette(palette);
    return *this;
}

ICnrCtl& ICnrCtl::keepAttributes(unsigned long attributes)
{
    keptAttributes_ = attributes;
    return *this;
}

IFont ICnrCtl::font() const
{
    const QFont shown = view_->font();
    IFont font(IString(shown.family().toStdString()),
               static_cast<unsigned long>(shown.pointSize() > 0 ? shown.pointSize() : 9));
    font.setBold(shown.bold());
    return font;
}

// Columns.

IContainerColumn* ICnrCtl::columnAt(int section) const
{
    return section >= 0 && static_cast<std::size_t>(section) < columns_.size()
               ? columns_[static_cast<std::size_t>(section)]
               : nullptr;
}

// Gives -1 for a column that is not in this container, and for null as well, since null columns
// are never added.
int ICnrCtl::sectionOf(const IContainerColumn* column) const
{
    auto found = std::find(columns_.begin(), columns_.end(), column);
    return found == columns_.end() ? -1 : static_cast<int>(found - columns_.begin());
}

// The first column that shows text and has no member_. With an icon column, then one with member_
// set, then a plain one, the result is 2; without a match it is -1. The tree view has just section
// 0.
int ICnrCtl::textSection() const
{
    if (!details_)
        return 0;
    auto shown = std::find_if(columns_.begin(), columns_.end(), [](IContainerColumn* candidate) {
        return !candidate->isIconColumn() && !candidate->member_;
    });
    return shown == columns_.end() ? -1 : static_cast<int>(shown - columns_.begin());
}

ICnrCtl& ICnrCtl::addColumn(IContainerColumn* column, IContainerColumn* after)
{
    if (!column || column->container_)
        return *this;
    // Behind a column at section 1 the new one becomes section 2. A null or unknown after appends
    // it, whereas addObjectAfter() would put a record first.
    const int afterSection = after ? sectionOf(after) : -1;
    model_->beginReset();
    if (afterSection < 0)
        columns_.push_back(column);
    else
        columns_.insert(columns_.begin() + afterSection + 1, column);
    column->container_ = this;
    model_->endReset();
    // Sections are numbered by position, so after an insertion the header's sizes may sit at the
    // wrong columns; they are set again from the stored widths.
    columnsReset();
    return *this;
}

ICnrCtl& ICnrCtl::removeColumn(IContainerColumn* column)
{
    const int section = sectionOf(column);
    if (section < 0)
        return *this;
    model_->beginReset();
    columns_.erase(columns_.begin() + section);
    // The column is released, not deleted, and may be added again.
    column->container_ = nullptr;
    model_->endReset();
    columnsReset();
    return *this;
}

ICnrCtl& ICnrCtl::fitColumnsToContents()
{
    if (!details_)
        return *this;
    // Applies the style's font before anything is measured; a view that was never shown may not
    // have it yet.
    view_->ensurePolished();
    for (std::size_t section = 0; section < columns_.size(); ++section) {
        const int index = static_cast<int>(section);
        // The wider of the texts and the heading counts. Columns only grow: one 80 wide that needs
        // 120 is widened, one 200 wide is left as it is.
        const int needed = std::max(view_->contentsWidth(index), view_->header()->sectionSizeHint(index));
        if (needed > static_cast<int>(columns_[section]->width_))
            columns_[section]->setDisplayWidth(static_cast<unsigned long>(needed));
    }
    return *this;
}

ISize ICnrCtl::calcMinimumSize() const
{
    if (!details_)
        return IWindow::calcMinimumSize();
    // Both frame edges plus the stored column widths: a frame of 1 with columns of 100 and 50
    // gives 152. Scroll bars are not counted and the height is left at 0.
    long width = 2 * view_->frameWidth();
    for (const IContainerColumn* column : columns_)
        width += static_cast<long>(column->width_);
    return ISize(width, 0);
}

void ICnrCtl::columnsReset()
{
    if (!details_)
        return;
    // Each resize comes back through sectionResized and stores the width that was just read.
    for (std::size_t section = 0; section < columns_.size(); ++section)
        view_->header()->resizeSection(static_cast<int>(section), static_cast<int>(columns_[section]->width_));
}

void ICnrCtl::columnChanged(IContainerColumn* column)
{
    const int section = sectionOf(column);
    if (section < 0)
        return;
    model_->columnsChanged();
    // Resized only when the header differs, so a change that did not concern the width sends no
    // resize signal.
    if (details_ && view_->header()->sectionSize(section) != static_cast<int>(column->width_))
        view_->header()->resizeSection(section, static_cast<int>(column->width_));
    view_->viewport()->update();
    view_->header()->viewport()->update();
}

IContainerColumn* ICnrCtl::columnUnderPoint(const IPoint& point) const
{
    if (!details_)
        return nullptr;
    // The point is relative to the view. The header takes the viewport's x and allows for sideways
    // scrolling itself; beside the last column it gives -1, which columnAt() turns into null.
    const QPoint inViewport =
        view_->viewport()->mapFrom(view_, QPoint(static_cast<int>(point.x()), static_cast<int>(point.y())));
    return columnAt(view_->header()->logicalIndexAt(inViewport.x()));
}

ICnrCtl& ICnrCtl::enableDrawItem(bool enable)
{
    drawItem_ = enable;
    view_->viewport()->update();
    view_->header()->viewport()->update();
    return *this;
}

// Requests from the user.

void ICnrCtl::openRequest(ICnrObj* object)
{
    // The record acts first and may take itself out of the container while doing so. Membership is
    // therefore tested again for the event, which then goes out without a record.
    if (object && object->container_ == this)
        object->handleOpen(this);
    ICnrEvent event(this, CnrEventIds::enter, object && object->container_ == this ? object : nullptr);
    dispatch(event);
}

void ICnrCtl::helpRequest()
{
    ICnrEvent event(this, CnrEventIds::help, cursoredObject());
    dispatch(event);
}

void ICnrCtl::popUpRequest(ICnrObj* object, const IPoint& position, bool fromKeyboard)
{
    // Emphasis left from an earlier menu is dropped before the handlers can set it for the new
    // one.
    if (sourceObject_)
        setSourceEmphasis(sourceObject_, false);
    ICnrMenuEvent event(this, object, position, fromKeyboard);
    dispatch(event);
    // The emphasis shows what the menu acts on, for as long as it is open.
    for (QMenu* menu : view_->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        if (menu->isVisible())
            QObject::connect(menu, &QMenu::aboutToHide, view_, [this] {
                if (sourceObject_)
                    setSourceEmphasis(sourceObject_, false);
            });
}

// In-place editing.

ICnrCtl& ICnrCtl::editObject(ICnrObj* object, IContainerColumn* column)
{
    if (!object || object->container_ != this)
        return *this;
    // An edit still open is ended with its text stored, so there is never more than one.
    closeEdit();
    int section = 0;
    if (details_) {
        // No column named: the first text column is taken. If there is none, column stays null,
        // sectionOf() gives -1 and nothing is edited.
        if (!column)
            column = columnAt(textSection());
        section = sectionOf(column);
        if (section < 0)
            return *this;
    } else {
        // The tree view edits the icon text, which editEnded() recognises by the null column.
        column = nullptr;
    }
    const QModelIndex index = indexOf(object, section);
    if (!(model_->flags(index) & Qt::ItemIsEditable))
        return *this;
    // Scrolling to a record in a closed branch would open the branches above it, so it is done
    // only when they are expanded already.
    bool shown = true;
    for (ICnrObj* up = object->parentObject(); up && shown; up = up->parentObject())
        shown = up->isExpanded();
    if (shown)
        view_->scrollTo(index);
    view_->edit(index);
    // editorOpened() sets the edit window while edit() runs; if it is still null, no editor came
    // up and no beginEdit event is due.
    if (!editWindow_)
        return *this;
    ICnrEditEvent event(this, CnrEventIds::beginEdit, object, column, editWindow_.get());
    dispatch(event);
    return *this;
}

ICnrCtl& ICnrCtl::closeEdit()
{
    // Stores the text, unlike the destructor, which drops it.
    if (editWindow_ && editWindow_->editor())
        delegate_->finish(editWindow_->editor(), true);
    return *this;
}

bool ICnrCtl::isEditing() const
{
    return editWindow_ != nullptr;
}

void ICnrCtl::editorOpened(QLineEdit* editor)
{
    if (editWindow_)
        closedEditWindows_.push_back(std::move(editWindow_));
    editWindow_ = std::make_unique<CnrEditWindow>(editor, this);
}

// Must come after editEnded(), which passes the current edit window on in its event.
void ICnrCtl::editorClosed()
{
    if (!editWindow_)
        return;
    closedEditWindows_.push_back(std::move(editWindow_));
    // The window is destroyed from the event loop, when the handlers that led to the closing have
    // returned. With the view as context the call is dropped if the view goes first.
    QMetaObject::invokeMethod(
        view_, [this] { closedEditWindows_.clear(); }, Qt::QueuedConnection);
}

void ICnrCtl::editEnded(ICnrObj* object, IContainerColumn* column, const IString& newText)
{
    ICnrEditEvent event(this, CnrEventIds::endEdit, object, column, editWindow_.get(), newText);
    // A handler that returns true has dealt with the text itself, so it is not stored here; the
    // same holds when the record has left the container during the event.
    if (dispatch(event) || object->container_ != this)
        return;
    if (column) {
        // Unchanged text is not written back, so ending an edit without typing causes no store.
        if (!(column->textOf(*object) == newText))
            column->storeText(*object, newText);
    } else if (!(object->iconText() == newText)) {
        object->setIconText(newText);
    }
}

// Cursors.

ICnrCtl::ObjectCursor::ObjectCursor(const ICnrCtl& container, ICnrObj* parent, bool immediateOnly)
    : container_(&container), parent_(parent), immediateOnly_(immediateOnly), changes_(container.changes_.load())
{
}

bool ICnrCtl::ObjectCursor::inScope(const ICnrObj* object) const
{
    if (!object || object->container_ != container_)
        return false;
    // Without a parent the scope is the whole container, or its top-level records if immediateOnly
    // is set.
    if (!parent_)
        return !immediateOnly_ || object->parent_ == container_->root_.get();
    if (immediateOnly_)
        return object->parent_ == parent_;
    // Any ancestor will do here, so a record several levels below the parent is in scope.
    for (const ICnrObj* up = object->parent_; up; up = up->parent_)
        if (up == parent_)
            return true;
    return false;
}

bool ICnrCtl::ObjectCursor::setToFirst()
{
    // Taking the present count makes a cursor usable again after records were added or removed.
    changes_ = container_->changes_.load();
    current_ = nullptr;
    if (parent_ && parent_->container_ != container_)
        return false;
    const auto& top = container_->childrenOf(parent_);
    current_ = top.empty() ? nullptr : top.front();
    return current_ != nullptr;
}

bool ICnrCtl::ObjectCursor::setToNext()
{
    if (!isValid())
        return false;
    ICnrObj* record = current_;
    // Cleared first, so a walk that finds no next record leaves the cursor invalid.
    current_ = nullptr;
    // Parents come before their children: with A (child A1) and B the walk is A, A1, B and then
    // the end.
    if (!immediateOnly_ && !record->children_.empty()) {
        current_ = record->children_.front();
        return true;
    }
    const ICnrObj* top = parent_ ? parent_ : container_->root_.get();
    // Climbs until some ancestor has a next sibling. It stops at the cursor's parent, or at the
    // hidden root, so the walk does not leave the scope.
    while (record && record != top) {
        if (ICnrObj* sibling = nextSibling(record)) {
            current_ = sibling;
            return true;
        }
        if (immediateOnly_)
            return false;
        record = record->parent_;
    }
    return false;
}

bool ICnrCtl::ObjectCursor::setCurrent(ICnrObj* object)
{
    changes_ = container_->changes_.load();
    // A record outside the scope leaves the cursor invalid instead of at its old place.
    current_ = inScope(object) ? object : nullptr;
    return current_ != nullptr;
}

bool ICnrCtl::ObjectCursor::isValid() const
{
    // Insertions and removals anywhere in the container end the validity, even outside the
    // cursor's scope, because current_ might be gone. Sorting does not count as a change; the walk
    // then goes on in the new order.
    return current_ && changes_ == container_->changes_.load();
}
