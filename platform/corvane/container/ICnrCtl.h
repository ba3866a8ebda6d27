#pragma once
// The container control: records (ICnrObj) shown as a tree (tree view) or as rows
// with columns (details view: no root decoration, one row per top-level record).
// It holds very many records cheaply: each record is a plain object, and a block
// of them (ICnrAllocator) is added in one step.
//
// The container tells its handlers what the user does: ICnrHandler (emphasis,
// expansion, open and help requests), ICnrEditHandler (in-place editing),
// ICnrMenuHandler (pop-up menu requests), ICnrDrawHandler (owner drawing),
// IKeyboardHandler, IFocusHandler, IResizeHandler and ControlPointerHandler, all
// attached to the container itself with handleEventsFor.
//
// Only the first thread may use a container and its records.

#include "platform/corvane/core/IString.h"
#include "platform/corvane/core/IWindow.h"
#include "platform/corvane/windows/IFont.h"
#include "platform/corvane/windows/IPoint.h"
#include "platform/corvane/windows/IRectangle.h"

#include <atomic>
#include <memory>
#include <vector>

class CnrDelegate;
class CnrEditWindow;
class CnrHeader;
class CnrModel;
class CnrView;
class ICnrAllocator;
class IColor;
class ICnrObj;
class IContainerColumn;
class QLineEdit;
class IWindowEvent;
class QItemSelection;
class QModelIndex;

class ICnrCtl : public IWindow {
public:
    enum Style : unsigned long {
        group = 0x00010000,   // starts a group of windows
        tabStop = 0x00020000, // the Tab key stops at the container
    };
    // The style given to containers made without one; settable before they are made.
    static unsigned long defaultStyle();
    static void setDefaultStyle(unsigned long style);

    ICnrCtl(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rect = IRectangle(),
            unsigned long style = defaultStyle());
    // Deletes every record still in the container.
    ~ICnrCtl() override;

    // Records. A record added to one container must not be in another. parent null
    // means the top level.

    // Adds object as the last child of parent.
    virtual ICnrCtl& addObject(ICnrObj* object, ICnrObj* parent = nullptr);
    // Adds object right after the child after of parent; after null: as the first.
    ICnrCtl& addObjectAfter(ICnrObj* object, ICnrObj* after, ICnrObj* parent = nullptr);
    // Adds the records of block, in their order, as the last children of parent
    // (addObjects) or right after after (addObjectsAfter; null: at the front).
    ICnrCtl& addObjects(ICnrAllocator& block, ICnrObj* parent = nullptr);
    ICnrCtl& addObjectsAfter(ICnrAllocator& block, ICnrObj* after, ICnrObj* parent = nullptr);
    // Takes object, with the records below it, out of the container; the caller
    // then owns it.
    ICnrCtl& removeObject(ICnrObj* object);
    // Removes object and deletes it with the records below it.
    ICnrCtl& deleteObject(ICnrObj* object);
    ICnrCtl& deleteAllObjects();
    // The number of records in the container, at every level.
    unsigned long objectCount() const;

    // The record that holds the cursor, and the selected record; null when none.
    ICnrObj* cursoredObject() const;
    ICnrObj* selectedObject() const;
    // Selects object (a single selection: any other record is deselected) or
    // deselects it.
    ICnrCtl& setSelected(ICnrObj* object, bool select = true);
    // Moves the cursor to object without changing the selection.
    ICnrCtl& setCursor(ICnrObj* object);
    // Source emphasis: the record that a pop-up menu acts on. It is taken away when
    // that menu closes, or at the next pop-up request.
    ICnrCtl& setSourceEmphasis(ICnrObj* object, bool on = true);

    // Opens or closes object's branch; the handlers hear of it as of the user's.
    ICnrCtl& expand(ICnrObj* object);
    ICnrCtl& collapse(ICnrObj* object);
    // Scrolls object into view.
    virtual ICnrCtl& makeVisible(ICnrObj* object);

    // Sorting: the children of every parent are put in order, at every level.
    class CompareFn {
    public:
        virtual ~CompareFn() = default;
        // -1, 0 or 1 as first sorts before, with or after second.
        virtual int compare(ICnrObj* first, ICnrObj* second) = 0;
    };
    ICnrCtl& sort(CompareFn& compareFn);
    // Sorts by the records' texts in national collation (ICollation).
    ICnrCtl& sortByIconText(bool ascending = true);

    // Redrawing: off until refresh; refresh switches it on again and redraws, at
    // once or at the next paint.
    ICnrCtl& disableUpdate();
    ICnrCtl& enableUpdate() { return refresh(); }
    ICnrCtl& refresh(bool immediate = false);
    bool isUpdateEnabled() const;

    // Views.
    ICnrCtl& showTreeIconView();
    ICnrCtl& showDetailsView();
    bool isTreeView() const { return !details_; }
    // Icons of 16 pixels (mini icons) instead of 32.
    ICnrCtl& showMiniIcons(bool mini = true);
    // Indentation of each level of the tree, in pixels.
    ICnrCtl& setTreeViewIndent(unsigned long pixels);
    // Shows the column headings of the details view.
    ICnrCtl& showDetailsViewTitles(bool show = true);
    ICnrCtl& enableTabStop(bool enable = true);
    bool isTabStop() const;
    // Qt has no focus groups: the style is kept for the program to read.
    ICnrCtl& enableGroup(bool enable = true);
    bool isGroup() const { return group_; }
    IFont font() const;
    // The colour behind the records.
    ICnrCtl& setBackgroundColor(const IColor& color);
    // Attribute bits that have no visual effect here (title and heading looks,
    // target emphasis): kept for the program to read.
    ICnrCtl& keepAttributes(unsigned long attributes);
    unsigned long keptAttributes() const { return keptAttributes_; }

    // Details-view columns, left to right.
    ICnrCtl& addColumn(IContainerColumn* column, IContainerColumn* after = nullptr);
    ICnrCtl& removeColumn(IContainerColumn* column);
    // The column at point (in the container window's coordinates, as
    // ICnrMenuEvent::mousePosition gives it); null over no column.
    IContainerColumn* columnUnderPoint(const IPoint& point) const;
    // Widens each details-view column to what its heading and the texts of its
    // records need in the current font; never narrows one.
    ICnrCtl& fitColumnsToContents();
    // In the details view, as wide as all its columns, so that a canvas gives it
    // room to show them; otherwise no minimum of its own.
    ISize calcMinimumSize() const override;
    // Offers the owner-drawn headings and cells to the draw handlers.
    ICnrCtl& enableDrawItem(bool enable = true);
    bool isDrawItemEnabled() const { return drawItem_; }

    // In-place editing of object's text (column null) or of its cell in column.
    // Nothing opens for a read-only record or a column without data update.
    virtual ICnrCtl& editObject(ICnrObj* object, IContainerColumn* column = nullptr);
    // Ends the open edit as if the user had finished it; nothing when none is open.
    ICnrCtl& closeEdit();
    bool isEditing() const;

    // A walk over records in pre-order (a record, then its children, then its next
    // sibling), over the whole container or below one record. A cursor is valid
    // while it stands on a record and no record was added to or removed from the
    // container since it was placed; isValid never touches a record, so it is
    // safe to ask after any change.
    class ObjectCursor {
    public:
        // parent null: every record; immediateOnly: only parent's children.
        explicit ObjectCursor(const ICnrCtl& container, ICnrObj* parent = nullptr, bool immediateOnly = false);
        bool setToFirst();
        bool setToNext();
        // Places the cursor on object, which must be a live record or null; invalid
        // when object is not in the walk.
        bool setCurrent(ICnrObj* object);
        bool isValid() const;
        void invalidate() { current_ = nullptr; }
        // The record the cursor stands on; null when it is not valid.
        ICnrObj* current() const { return isValid() ? current_ : nullptr; }
        ICnrObj* first()
        {
            setToFirst();
            return current();
        }
        ICnrObj* next()
        {
            setToNext();
            return current();
        }

    private:
        bool inScope(const ICnrObj* object) const;
        const ICnrCtl* container_;
        ICnrObj* parent_;
        bool immediateOnly_;
        ICnrObj* current_ = nullptr;
        unsigned long changes_ = 0;
    };

private:
    friend class CnrDelegate;
    friend class CnrHeader;
    friend class CnrModel;
    friend class CnrView;
    friend class ICnrObj;
    friend class IContainerColumn;
    // The tree of records: the children of a parent (the top level for null), the
    // position of a record among its siblings, the next record after it.
    const std::vector<ICnrObj*>& childrenOf(const ICnrObj* parent) const;
    static std::size_t rowOf(const ICnrObj* object);
    static ICnrObj* nextSibling(const ICnrObj* object);
    void insert(std::vector<ICnrObj*> objects, ICnrObj* after, ICnrObj* parent, bool atEnd);
    void objectChanged(ICnrObj* object);
    void columnChanged(IContainerColumn* column);
    void columnsReset();
    QModelIndex indexOf(ICnrObj* object, int column = 0) const;
    IContainerColumn* columnAt(int section) const;
    // The section that shows a record's own text.
    int textSection() const;
    int sectionOf(const IContainerColumn* column) const;
    bool dispatch(IWindowEvent& event);
    void emphasisChanged(ICnrObj* object, int attribute);
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void currentChanged(const QModelIndex& current, const QModelIndex& previous);
    void expansionChanged(const QModelIndex& index, bool expanded);
    void openRequest(ICnrObj* object);
    void helpRequest();
    void popUpRequest(ICnrObj* object, const IPoint& position, bool fromKeyboard);
    void editEnded(ICnrObj* object, IContainerColumn* column, const IString& newText);
    void editorOpened(QLineEdit* editor);
    void editorClosed();

    std::unique_ptr<ICnrObj> root_;
    CnrView* view_;
    CnrModel* model_;
    CnrDelegate* delegate_;
    std::vector<IContainerColumn*> columns_;
    std::atomic<unsigned long> changes_{0};
    std::unique_ptr<CnrEditWindow> editWindow_;
    std::vector<std::unique_ptr<CnrEditWindow>> closedEditWindows_;
    ICnrObj* sourceObject_ = nullptr;
    bool details_ = false;
    bool titles_ = false;
    bool drawItem_ = false;
    bool group_ = false;
    unsigned long keptAttributes_ = 0;
};
