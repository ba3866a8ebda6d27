// The windows part of IWindow: the widget behind the window.

#include "platform/corvane/core/IWindow.h"

#include "platform/corvane/windows/IApplication.h"
#include "platform/corvane/windows/IFont.h"
#include "platform/corvane/windows/WinPointer.h"
#include "platform/corvane/windows/WindowLink.h"

#include <QApplication>
#include <QSplitter>
#include <QWidget>

#include <algorithm>

// The windows part always makes the window's widget its event receiver.
QWidget* IWindow::widget() const
{
    // The cast is unchecked, so the event receiver must be a QWidget.
    return static_cast<QWidget*>(eventReceiver());
}

// Joins a newly made widget to this window; the constructors of window classes call it once the
// widget exists. The receiver is set before parent() is asked, since parent() starts from
// widget(). The link is made before the container is told, so that windowOf() already finds this
// window from its widget.
void IWindow::attachWidget(QWidget* widget, unsigned long id, IWindow* owner)
{
    id_ = id;
    owner_ = owner;
    setEventReceiver(widget);
    // The link is a QObject child of the widget and is deleted with it.
    link_ = new WindowLink(this, widget);
    if (IWindow* container = parent())
        container->childAttached(this);
}

// The nearest window above this one. Plain Qt widgets in between carry no link and are passed
// over. A top-level window has no parent here, even when its widget has a Qt parent.
IWindow* IWindow::parent() const
{
    QWidget* own = widget();
    if (!own || own->isWindow())
        return nullptr;
    for (QWidget* up = own->parentWidget(); up; up = up->parentWidget())
        if (IWindow* window = WindowLink::windowOf(up))
            return window;
    return nullptr;
}

IWindow* IWindow::childWithId(unsigned long id) const
{
    QWidget* own = widget();
    if (!own)
        return nullptr;
    // findChildren() goes down through all levels, so the parent() test keeps out windows nested
    // deeper. If ids repeat, the first one found is returned.
    for (QWidget* child : own->findChildren<QWidget*>())
        if (IWindow* window = WindowLink::windowOf(child); window && window->id() == id && window->parent() == this)
            return window;
    return nullptr;
}

IWindow& IWindow::setParent(IWindow* parent)
{
    QWidget* own = widget();
    if (!own)
        return *this;
    // Qt hides a widget when its parent changes, so the state is saved and restored below. A child
    // that merely waits for its parent to be shown is not hidden in this sense.
    const bool wasShown = !own->isHidden();
    QWidget* into = parent ? parent->widget() : nullptr;
    if (auto* splitter = qobject_cast<QSplitter*>(into)) {
        // The window moved in last comes first, as the newest child is on top.
        splitter->insertWidget(0, own);
    } else {
        // Without a parent the widget becomes a top-level window.
        own->setParent(into, into ? Qt::Widget : Qt::Window);
    }
    own->setVisible(wasShown);
    return *this;
}

IWindow& IWindow::show(bool visible)
{
    if (QWidget* own = widget())
        own->setVisible(visible);
    return *this;
}

bool IWindow::isVisible() const
{
    QWidget* own = widget();
    return own && own->isVisible();
}

IWindow& IWindow::setFocus()
{
    if (QWidget* own = widget()) {
        // A window made of several widgets gives the focus to the one that takes it.
        QWidget* target = own->focusProxy() ? own->focusProxy() : own;
        target->setFocus(Qt::OtherFocusReason);
    }
    return *this;
}

bool IWindow::hasFocus() const
{
    QWidget* own = widget();
    QWidget* focused = QApplication::focusWidget();
    // Focus in an inner widget counts as focus of the window.
    return own && focused && (focused == own || own->isAncestorOf(focused));
}

IWindow& IWindow::setFont(const IFont& font)
{
    if (QWidget* own = widget())
        own->setFont(font.qtFont());
    return *this;
}

IWindow& IWindow::positionOnSiblings()
{
    if (QWidget* own = widget())
        own->raise();
    return *this;
}

IFont IWindow::font() const
{
    const QWidget* own = widget();
    const QFont shown = own ? own->font() : QApplication::font();
    // A font set in pixels has point size -1, which is reported as 0.
    return IFont(IString(shown.family().toStdString()), static_cast<unsigned long>(std::max(shown.pointSize(), 0)));
}

IWindow& IWindow::enableTabStop(bool tabStop)
{
    // Without the tab stop a click can still give the window the focus.
    if (QWidget* own = widget())
        own->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    return *this;
}

IWindow& IWindow::enable(bool enabled)
{
    if (QWidget* own = widget())
        own->setEnabled(enabled);
    return *this;
}

bool IWindow::isEnabled() const
{
    QWidget* own = widget();
    // Qt also reports a widget as disabled while an ancestor is disabled.
    return own && own->isEnabled();
}

IPointerHandle IWindow::mousePointer() const
{
    QWidget* own = widget();
    // Only a pointer set on this widget counts; one inherited from an ancestor is reported as the
    // arrow.
    if (!own || !own->testAttribute(Qt::WA_SetCursor))
        return SPTR_ARROW;
    switch (own->cursor().shape()) {
    case Qt::WaitCursor: return SPTR_WAIT;
    case Qt::IBeamCursor: return SPTR_TEXT;
    default: return SPTR_ARROW;
    }
}

IWindow& IWindow::setMousePointer(IPointerHandle pointer)
{
    QWidget* own = widget();
    if (!own)
        return *this;
    if (pointer == SPTR_WAIT)
        own->setCursor(Qt::WaitCursor);
    else if (pointer == SPTR_TEXT)
        own->setCursor(Qt::IBeamCursor);
    else
        own->unsetCursor();
    // For the arrow, 0 or an unknown handle the widget has dropped its own cursor and shows its
    // parent's again.
    return *this;
}
