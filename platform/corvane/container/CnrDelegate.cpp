/*
 * Draws the container's cells and runs their in-place editors for Qt's item views. Painting offers
 * an owner-draw cell to the container first, falls back on Qt's drawing, and adds separators and
 * source emphasis on top. An edit passes through createEditor, setEditorData, setModelData and
 * destroyEditor; setEditorData keeps the opening bytes and text, which setModelData compares with
 * what the editor holds at the end. That pair is shared by the whole delegate, so it describes the
 * editor filled last.
 */
#include "platform/corvane/container/CnrDelegate.h"

#include "platform/corvane/container/CnrModel.h"
#include "platform/corvane/container/ICnrCtl.h"
#include "platform/corvane/container/ICnrDrawHandler.h"
#include "platform/corvane/container/ICnrObj.h"
#include "platform/corvane/container/IContainerColumn.h"
#include "platform/corvane/container/IGraphicContext.h"
#include "platform/corvane/core/ITextCodec.h"
#include "platform/corvane/windows/KeyTranslation.h"
#include "platform/corvane/windows/WindowLink.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

#include <limits>

CnrEditWindow::CnrEditWindow(QLineEdit* editor, ICnrCtl* container) : editor_(editor)
{
    attachWidget(editor, 0, container);
}

CnrDelegate::CnrDelegate(ICnrCtl* container, QObject* parent) : QStyledItemDelegate(parent), container_(container) {}

void CnrDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    ICnrObj* record = CnrModel::recordOf(index);
    // A tree view has no columns here: its cells get neither owner drawing nor separators.
    IContainerColumn* column = container_ && !container_->isTreeView() ? container_->columnAt(index.column()) : nullptr;
    bool drawn = false;
    if (column && container_->isDrawItemEnabled() && (column->dataStyle() & IContainerColumn::ownerDraw)) {
        const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
        // The item's rectangle counts y upward from the bottom of the viewport. In a viewport 300
        // high, a cell at y 40 with height 20 has its lower edge at 300 - 60 = 240. Without a view
        // the cell's own bottom serves as the height, which puts that edge at 0.
        const long height = view ? view->viewport()->height() : option.rect.bottom() + 1;
        const QRect& cell = option.rect;
        // Keeps the clip, and whatever the handler sets on the painter, out of the drawing that
        // follows.
        painter->save();
        painter->setClipRect(cell);
        IGraphicContext context(*painter, height, container_->font());
        ICnrDrawItemEvent item(container_, record, column, context,
                               IRectangle(IPoint(cell.x(), height - (cell.y() + cell.height())),
                                          ISize(cell.width(), cell.height())));
        // True means that a handler drew the cell, and Qt's own drawing is then left out.
        drawn = container_->dispatch(item);
        painter->restore();
    }
    if (!drawn)
        QStyledItemDelegate::paint(painter, option, index);
    painter->save();
    if (column && column->separators()) {
        painter->setPen(option.palette.color(QPalette::Mid));
        const QRect& cell = option.rect;
        if (column->separators() & IContainerColumn::verticalSeparator)
            painter->drawLine(cell.topRight(), cell.bottomRight());
        if (column->separators() & IContainerColumn::horizontalSeparator)
            painter->drawLine(cell.bottomLeft(), cell.bottomRight());
    }
    if (record && record->hasSourceEmphasis()) {
        QPen pen(option.palette.color(QPalette::Text));
        pen.setStyle(Qt::DotLine);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        // A one-pixel outline reaches one pixel past the rectangle's width and height, so a cell
        // of 100 by 20 is outlined with 99 by 19 to stay inside it.
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

QWidget* CnrDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* editor = new QLineEdit(parent);
    // Qt's default limit would cut a long string that is only opened and closed.
    editor->setMaxLength(std::numeric_limits<int>::max());
    // Paired with editorClosed in destroyEditor.
    if (container_)
        container_->editorOpened(editor);
    return editor;
}

void CnrDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    ICnrObj* record = CnrModel::recordOf(index);
    // With no column, as in a tree view, the record's icon text is what gets edited.
    IContainerColumn* column = container_ && !container_->isTreeView() ? container_->columnAt(index.column()) : nullptr;
    startBytes_ = column ? column->textOf(*record) : record->iconText();
    startText_ = ITextCodec::toText(startBytes_.view());
    static_cast<QLineEdit*>(editor)->setText(startText_);
}

// Leaves the model alone: the result goes to the container's editEnded, with a null column for a
// tree view.
void CnrDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    if (!container_ || !index.isValid())
        return;
    // Compared as text, so typing something and then undoing it by hand also counts as unchanged
    // and gives back the opening bytes.
    const QString typed = static_cast<QLineEdit*>(editor)->text();
    // Text the user left alone is its bytes; an edited text keeps every byte it did
    // not touch, also those that are not UTF-8.
    const IString newText = typed == startText_ ? startBytes_ : ITextCodec::toBytes(typed);
    IContainerColumn* column = container_->isTreeView() ? nullptr : container_->columnAt(index.column());
    container_->editEnded(CnrModel::recordOf(index), column, newText);
}

void CnrDelegate::destroyEditor(QWidget* editor, const QModelIndex&) const
{
    // The edit window deletes the editor later: this may run inside the editor's
    // own key press.
    editor->hide();
    if (container_)
        container_->editorClosed();
    else
        editor->deleteLater();
}

// The view answers commitData with setModelData and closeEditor with destroyEditor, so the commit
// has to come first, while the editor is still open. NoHint keeps the view from opening an editor
// in a neighbouring cell.
void CnrDelegate::finish(QWidget* editor, bool commit)
{
    if (commit)
        emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// Handles only key presses in a line edit that belongs to a container; everything else takes Qt's
// usual path.
bool CnrDelegate::eventFilter(QObject* watched, QEvent* event)
{
    auto* editor = qobject_cast<QLineEdit*>(watched);
    if (!editor || event->type() != QEvent::KeyPress || !container_)
        return QStyledItemDelegate::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    IWindow* editWindow = WindowLink::windowOf(editor);
    // The edit window's handlers come before the keys that end the edit, so a handler that returns
    // true can keep even Enter or Tab from closing the editor.
    if (WindowLink* link = WindowLink::of(editWindow)) {
        IKeyboardEvent translated = keyboardEventOf(editWindow, *key);
        if (link->dispatch(translated))
            return true;
    }
    switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The edit ends here; it never moves on to another cell.
        finish(editor, true);
        return true;
    // Qt's filter deals with the remaining keys, among them Escape, which closes the editor
    // without a commit.
    default: return QStyledItemDelegate::eventFilter(watched, event);
    }
}
