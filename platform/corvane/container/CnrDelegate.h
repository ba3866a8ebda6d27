#pragma once
// Draws and edits the cells of a container: owner-drawn cells go to the draw
// handlers, separators and source emphasis are drawn over the default, and the
// in-place edit window is a plain line edit that reports to the edit handlers.

#include "platform/corvane/core/IString.h"
#include "platform/corvane/core/IWindow.h"

#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>

class ICnrCtl;

// The edit window of an in-place edit, as a window of the class library, so that
// handlers can be attached to it.
class CnrEditWindow : public IWindow {
public:
    CnrEditWindow(QLineEdit* editor, ICnrCtl* container);
    QLineEdit* editor() const { return editor_; }

private:
    QPointer<QLineEdit> editor_;
};

class CnrDelegate : public QStyledItemDelegate {
public:
    CnrDelegate(ICnrCtl* container, QObject* parent);
    void detach() { container_ = nullptr; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

    // Ends the edit in editor: with its text stored (commit) or dropped.
    void finish(QWidget* editor, bool commit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ICnrCtl* container_;
    // The text the edit started with, as stored and as shown.
    mutable IString startBytes_;
    mutable QString startText_;
};
