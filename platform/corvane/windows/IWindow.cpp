#include "platform/corvane/core/IWindow.h"

#include <QWidget>

// The windows part always makes the window's widget its event receiver.
QWidget* IWindow::widget() const
{
    return static_cast<QWidget*>(eventReceiver());
}
