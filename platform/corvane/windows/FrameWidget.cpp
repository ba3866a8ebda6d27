/*
 * Stacks the frame's content in a column without margins or gaps and reports hiding through
 * onHidden.
 */
#include "platform/corvane/windows/FrameWidget.h"

#include <QHideEvent>
#include <QVBoxLayout>

FrameWidget::FrameWidget(QWidget* ownerWidget) : QMainWindow(ownerWidget, Qt::Window)
{
    auto* central = new QWidget(this);
    body_ = new QVBoxLayout(central);
    body_->setContentsMargins(0, 0, 0, 0);
    body_->setSpacing(0);
    setCentralWidget(central);
}

void FrameWidget::hideEvent(QHideEvent* event)
{
    QMainWindow::hideEvent(event);
    // Spontaneous hides come from the window system, such as minimising, and do not count as
    // closing.
    if (onHidden && !event->spontaneous())
        onHidden();
}
