#pragma once
// The widgets of a container control: the tree view that shows the records and
// its heading row. They turn the user's keys, clicks, focus and size changes
// into the container's notifications.

#include <QHeaderView>
#include <QTreeView>

class ICnrCtl;

class CnrView : public QTreeView {
public:
    CnrView(ICnrCtl* container, QWidget* parent);
    // From now on nothing reaches the container (it is being destroyed).
    void detach() { container_ = nullptr; }
    // The width the texts of column's records need.
    int contentsWidth(int column) const { return sizeHintForColumn(column); }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void popUpFromKeyboard();

    ICnrCtl* container_;
};

class CnrHeader : public QHeaderView {
public:
    CnrHeader(ICnrCtl* container, QWidget* parent);
    void detach() { container_ = nullptr; }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    ICnrCtl* container_;
};
