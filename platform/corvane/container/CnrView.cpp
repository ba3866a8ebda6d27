/*
 * Turns Qt's input events into calls and events of the container, and leaves to Qt what the
 * container does not claim. A key goes to the container's handlers first; if none takes it, it
 * comes back through Qt to keyPressEvent(), which maps some keys to open, help and menu requests.
 * Positions are handed over relative to the whole view, not its viewport. After detach() the
 * container pointer is null, so it is tested before use and plain Qt behaviour remains.
 */
#include "platform/corvane/container/CnrView.h"

#include "platform/corvane/container/CnrEventIds.h"
#include "platform/corvane/container/CnrModel.h"
#include "platform/corvane/container/ICnrCtl.h"
#include "platform/corvane/container/ICnrDrawHandler.h"
#include "platform/corvane/container/ICnrObj.h"
#include "platform/corvane/container/IContainerColumn.h"
#include "platform/corvane/container/IGraphicContext.h"
#include "platform/corvane/windows/IFocusHandler.h"
#include "platform/corvane/windows/IResizeHandler.h"
#include "platform/corvane/windows/KeyTranslation.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>

#include <algorithm>

CnrView::CnrView(ICnrCtl* container, QWidget* parent) : QTreeView(parent), container_(container)
{
    setHeader(new CnrHeader(container, this));
    // With equal row heights Qt need not measure the rows one by one, which matters with very many
    // records.
    setUniformRowHeights(true);
    // No click or key starts an edit by itself; ICnrCtl::editObject() calls edit() directly.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // A double click is an open request here, so it must not expand the branch as well.
    setExpandsOnDoubleClick(false);
    setAllColumnsShowFocus(true);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    // Qt sizes a column to its contents from the rows around the shown ones only:
    // after a scroll other rows are shown, and they may be wider.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (container_ && container_->isTreeView())
            QMetaObject::invokeMethod(header(), "resizeSections");
    });
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    header()->setSectionsClickable(false);
}

bool CnrView::event(QEvent* event)
{
    // Before Qt's focus chain takes Tab: the handlers hear every key first.
    if (container_ && event->type() == QEvent::KeyPress) {
        IKeyboardEvent key = keyboardEventOf(container_, *static_cast<QKeyEvent*>(event));
        // A key taken by a handler ends here and never reaches keyPressEvent() or the focus chain.
        if (container_->dispatch(key)) {
            event->accept();
            return true;
        }
    }
    const bool done = QTreeView::event(event);
    // The container's own size; resizeEvent would give the viewport's.
    if (container_ && event->type() == QEvent::Resize) {
        const auto* resize = static_cast<QResizeEvent*>(event);
        IResizeEvent resized(container_, ISize(resize->oldSize().width(), resize->oldSize().height()),
                             ISize(resize->size().width(), resize->size().height()));
        container_->dispatch(resized);
    }
    return done;
}

void CnrView::keyPressEvent(QKeyEvent* event)
{
    if (!container_)
        return QTreeView::keyPressEvent(event);
    // The keypad's Enter carries KeypadModifier, so that bit is ignored: keypad Enter opens the
    // record, while Ctrl+Enter is not plain and goes on to Qt.
    const bool plain = !(event->modifiers() & ~Qt::KeypadModifier);
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        container_->openRequest(container_->cursoredObject());
        return event->accept();
    }
    if (plain && event->key() == Qt::Key_F1) {
        container_->helpRequest();
        return event->accept();
    }
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        popUpFromKeyboard();
        return event->accept();
    }
    // Qt's own Right keeps an index taken before the expansion, which the
    // handlers' sort may have moved to another record.
    const QModelIndex current = currentIndex();
    if (plain && event->key() == Qt::Key_Right && current.isValid() && itemsExpandable() && !isExpanded(current) &&
        model()->hasChildren(current)) {
        expand(current);
        return event->accept();
    }
    QTreeView::keyPressEvent(event);
}

void CnrView::mousePressEvent(QMouseEvent* event)
{
    // A click beside the records takes the focus and keeps the selection.
    if (container_ && !indexAt(event->position().toPoint()).isValid()) {
        setFocus(Qt::MouseFocusReason);
        return event->accept();
    }
    QTreeView::mousePressEvent(event);
}

void CnrView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!container_ || event->button() != Qt::LeftButton)
        return QTreeView::mouseDoubleClickEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    // A double click beside the records is still an open request, with no record.
    container_->openRequest(index.isValid() ? CnrModel::recordOf(index) : nullptr);
    event->accept();
}

void CnrView::contextMenuEvent(QContextMenuEvent* event)
{
    if (!container_)
        return;
    event->accept();
    if (event->reason() == QContextMenuEvent::Keyboard)
        return popUpFromKeyboard();
    const QModelIndex index = indexAt(event->pos());
    // The viewport starts below the heading row, so its coordinates differ from the view's.
    // ICnrCtl::columnUnderPoint() maps the other way.
    const QPoint inContainer = viewport()->mapTo(this, event->pos());
    container_->popUpRequest(index.isValid() ? CnrModel::recordOf(index) : nullptr,
                             IPoint(inContainer.x(), inContainer.y()), false);
}

void CnrView::popUpFromKeyboard()
{
    // No pointer position: the request is for the cursored record, at the start of
    // its text (a wide column may reach far out of sight), as a click there would make it.
    ICnrObj* object = container_->cursoredObject();
    // Without a cursored record, or without a text column, the rectangle is invalid and the menu
    // is placed at the middle of the viewport.
    const QRect place = object ? visualRect(container_->indexOf(object, container_->textSection())) : QRect();
    const QRect shown = viewport()->rect();
    QPoint at = shown.center();
    // One row height in from the left edge, but not past the right one: with left 40, height 20
    // and right 300 the point is at x 60, with right 50 it is at 50.
    if (place.isValid())
        at = QPoint(std::min(place.left() + place.height(), place.right()), place.center().y());
    // A record scrolled partly or wholly out of sight would put the menu outside the window, so
    // the point is pulled to the nearest visible edge.
    at = QPoint(std::clamp(at.x(), shown.left(), shown.right()), std::clamp(at.y(), shown.top(), shown.bottom()));
    const QPoint inContainer = viewport()->mapTo(this, at);
    container_->popUpRequest(object, IPoint(inContainer.x(), inContainer.y()), true);
}

void CnrView::focusInEvent(QFocusEvent* event)
{
    // Qt updates its own focus state first, so handlers see the view as it is after the change.
    QTreeView::focusInEvent(event);
    if (container_) {
        IWindowEvent gained(container_, CnrEventIds::gotFocus);
        container_->dispatch(gained);
    }
}

void CnrView::focusOutEvent(QFocusEvent* event)
{
    QTreeView::focusOutEvent(event);
    if (container_) {
        IWindowEvent lost(container_, CnrEventIds::lostFocus);
        container_->dispatch(lost);
    }
}

bool CnrView::viewportEvent(QEvent* event)
{
    // The pointer has entered the records' area: a ControlPointerHandler can now set the cursor
    // that fits the owner. The result is ignored, as Qt needs the event too.
    if (container_ && event->type() == QEvent::Enter) {
        IWindowEvent pointer(container_, CnrEventIds::controlPointer);
        container_->dispatch(pointer);
    }
    return QTreeView::viewportEvent(event);
}

CnrHeader::CnrHeader(ICnrCtl* container, QWidget* parent) : QHeaderView(Qt::Horizontal, parent), container_(container)
{
}

void CnrHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    IContainerColumn* column = container_ ? container_->columnAt(logicalIndex) : nullptr;
    // Three things must hold for owner drawing: a column at this section, drawing enabled in the
    // container, and the ownerDraw bit in the heading's style.
    if (!column || !container_->isDrawItemEnabled() || !(column->headingStyle() & IContainerColumn::ownerDraw))
        return QHeaderView::paintSection(painter, rect, logicalIndex);
    // The section's face without its text; the handler draws the rest.
    QStyleOptionHeader face;
    initStyleOption(&face);
    face.rect = rect;
    face.section = logicalIndex;
    face.text.clear();
    painter->save();
    style()->drawControl(QStyle::CE_Header, &face, painter, this);
    // The clip keeps the handler from drawing into the neighbouring headings; restore() removes it
    // together with the handler's own painter changes.
    painter->setClipRect(rect);
    IGraphicContext context(*painter, height(), container_->font());
    // Handlers count y upwards from the bottom edge. In a header 20 high, a section with y 2 and
    // height 10 has its lower edge at 20 - 12 = 8. No record belongs to a heading, hence the null.
    ICnrDrawItemEvent item(container_, nullptr, column, context,
                           IRectangle(IPoint(rect.x(), height() - (rect.y() + rect.height())),
                                      ISize(rect.width(), rect.height())));
    const bool drawn = container_->dispatch(item);
    painter->restore();
    // No handler drew it, so the normal heading, text included, is painted over the bare face.
    if (!drawn)
        QHeaderView::paintSection(painter, rect, logicalIndex);
}
