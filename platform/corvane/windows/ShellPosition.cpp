/*
 * Sizes a frame by its screen, or the primary one if it has none: 1920 by 1080 free pixels give
 * 1280 by 720.
 */
#include "platform/corvane/windows/ShellPosition.h"

#include "platform/corvane/windows/IFrameWindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void applyShellPosition(IFrameWindow& frame)
{
    QWidget* widget = frame.widget();
    QScreen* screen = widget && widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    frame.sizeTo(ISize(area.width() * 2 / 3, area.height() * 2 / 3));
    // Centring depends on the size, so it comes last.
    frame.centerOnOwner();
}
