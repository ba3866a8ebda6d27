/*
 * Wraps a FrameWidget whose body layout holds the client on top, with separators and extensions
 * below it. Both constructors go through build(), which creates the widget that other methods
 * reach through frame_. A modal run waits in an event loop on the stack of showModally();
 * modalLoop_ points to it during the wait, and dismiss(), the onHidden callback and the destructor
 * use it to end the wait.
 */
#include "platform/corvane/windows/IFrameWindow.h"

#include "platform/corvane/core/IResourceLibrary.h"
#include "platform/corvane/windows/FrameWidget.h"
#include "platform/corvane/windows/IApplication.h"
#include "platform/corvane/windows/IHelpWindow.h"
#include "platform/corvane/windows/IWindowEvent.h"
#include "platform/corvane/windows/ProgramIcon.h"
#include "platform/corvane/windows/WindowLink.h"

#include <QEventLoop>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

IFrameWindow::IFrameWindow(unsigned long resourceId, unsigned long style)
{
    build(resourceId, nullptr, style);
}

IFrameWindow::IFrameWindow(unsigned long resourceId, IWindow* owner, unsigned long style)
{
    build(resourceId, owner, style);
}

void IFrameWindow::build(unsigned long resourceId, IWindow* owner, unsigned long style)
{
    IApplication::current().startWindowSystem();
    // The owner may be a control inside a window; its top-level window becomes the Qt parent.
    QWidget* ownerWidget = owner && owner->widget() ? owner->widget()->window() : nullptr;
    frame_ = new FrameWidget(ownerWidget);
    // Ends a modal run when the frame is hidden without dismiss(); the result is then the 0 that
    // showModally() set.
    frame_->onHidden = [this] {
        if (modalLoop_)
            modalLoop_->quit();
    };
    // CustomizeWindowHint turns off Qt's default decorations, so only the hints given here apply;
    // the close button is asked for in every style.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint;
    if (style & titleBar)
        flags |= Qt::WindowTitleHint;
    if (style & systemMenu)
        flags |= Qt::WindowSystemMenuHint;
    if (style & minimizeButton)
        flags |= Qt::WindowMinimizeButtonHint;
    if (style & maximizeButton)
        flags |= Qt::WindowMaximizeButtonHint;
    frame_->setWindowFlags(flags);
    // Only noted here: sizeToClient() fixes the size once the contents are known.
    fixedSize_ = !(style & sizingBorder);
    attachWidget(frame_, resourceId, owner);

    IResourceLibrary resources;
    if (resources.hasString(resourceId))
        setTitle(resources.loadString(resourceId));
    if (style & minimizedIcon)
        setIcon(resourceId);
}

IFrameWindow::~IFrameWindow()
{
    if (modalLoop_)
        modalLoop_->quit();
}

IFrameWindow& IFrameWindow::setTitle(const IString& title)
{
    frame_->setWindowTitle(QString::fromUtf8(title.c_str(), static_cast<qsizetype>(title.length())));
    return *this;
}

IString IFrameWindow::title() const
{
    return IString(frame_->windowTitle().toStdString());
}

bool IFrameWindow::setIcon(unsigned long iconId)
{
    const QIcon icon = programIcon(iconId);
    if (icon.isNull())
        return false;
    frame_->setWindowIcon(icon);
    return true;
}

IFrameWindow& IFrameWindow::setClient(IWindow* client)
{
    if (client_ == client)
        return *this;
    if (client_ && client_->widget())
        frame_->body()->removeWidget(client_->widget());
    client_ = client;
    if (QWidget* widget = client ? client->widget() : nullptr) {
        widget->setParent(frame_->centralWidget());
        // Index 0 keeps the client above extensions added earlier, and stretch 1 gives it the
        // height they leave over.
        frame_->body()->insertWidget(0, widget, 1);
        // Qt hides a widget when its parent changes, so it has to be shown again.
        widget->show();
    }
    return *this;
}

IFrameWindow& IFrameWindow::addExtension(IWindow* extension, Location, unsigned long height, SeparatorType separator)
{
    QWidget* widget = extension ? extension->widget() : nullptr;
    if (!widget)
        return *this;
    if (separator == thinLine) {
        auto* line = new QFrame(frame_->centralWidget());
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Plain);
        line->setFixedHeight(1);
        // The line belongs to its extension and goes when the extension goes.
        QObject::connect(widget, &QObject::destroyed, line, &QObject::deleteLater);
        // Tags the line with its extension's address, by which removeExtension() finds it; the
        // pointer is only compared, not followed.
        line->setProperty("corvaneSeparatorOf", QVariant::fromValue(static_cast<void*>(widget)));
        frame_->body()->addWidget(line);
    }
    widget->setParent(frame_->centralWidget());
    widget->setFixedHeight(static_cast<int>(height));
    frame_->body()->addWidget(widget);
    widget->show();
    return *this;
}

IFrameWindow& IFrameWindow::removeExtension(IWindow* extension)
{
    QWidget* widget = extension ? extension->widget() : nullptr;
    if (!widget)
        return *this;
    QVBoxLayout* body = frame_->body();
    // Runs backwards because removing an item moves the later ones down by one.
    for (int i = body->count() - 1; i >= 0; --i) {
        QWidget* item = body->itemAt(i)->widget();
        if (item && item->property("corvaneSeparatorOf").value<void*>() == widget) {
            body->removeWidget(item);
            item->deleteLater();
        }
    }
    body->removeWidget(widget);
    // The extension is not deleted; it stays a hidden child of the frame, and addExtension() can
    // show it again.
    widget->hide();
    return *this;
}

IFrameWindow& IFrameWindow::close()
{
    // With the frame widget as the timer's context, a request still queued when the widget is
    // destroyed is dropped.
    QTimer::singleShot(0, frame_, [frame = frame_] { frame->close(); });
    return *this;
}

IRectangle IFrameWindow::rect() const
{
    const QRect geometry = frame_->geometry();
    return IRectangle(IPoint(geometry.x(), geometry.y()), ISize(geometry.width(), geometry.height()));
}

IFrameWindow& IFrameWindow::sizeTo(const ISize& size)
{
    frame_->resize(static_cast<int>(size.width()), static_cast<int>(size.height()));
    return *this;
}

IFrameWindow& IFrameWindow::moveTo(const IPoint& position)
{
    frame_->move(static_cast<int>(position.x()), static_cast<int>(position.y()));
    return *this;
}

IFrameWindow& IFrameWindow::sizeToClient()
{
    // The size comes from the present contents, so the client and extensions have to be in place
    // before this call.
    frame_->adjustSize();
    if (fixedSize_)
        frame_->setFixedSize(frame_->size());
    return *this;
}

IFrameWindow& IFrameWindow::centerOnOwner()
{
    QRect area;
    if (QWidget* ownerWidget = owner() && owner()->widget() ? owner()->widget()->window() : nullptr)
        area = ownerWidget->frameGeometry();
    else if (QScreen* screen = frame_->screen())
        area = screen->availableGeometry();
    QRect placed = frame_->frameGeometry();
    placed.moveCenter(area.center());
    if (QScreen* screen = frame_->screen()) {
        const QRect desktop = screen->availableGeometry();
        // On a desktop with left 0 and right 1919, a frame 400 wide may start at 1520 at most, so
        // a left edge of 1600 becomes 1520. For a frame 2000 wide that limit would be -80, below
        // the lower bound, which std::clamp does not allow; std::max raises it to 0 and the frame
        // starts at the left edge.
        placed.moveLeft(
            std::clamp(placed.left(), desktop.left(), std::max(desktop.left(), desktop.right() - placed.width() + 1)));
        placed.moveTop(
            std::clamp(placed.top(), desktop.top(), std::max(desktop.top(), desktop.bottom() - placed.height() + 1)));
    }
    // move() places the outer frame, decorations included, which is why frameGeometry() was used
    // for the centring.
    frame_->move(placed.topLeft());
    return *this;
}

unsigned long IFrameWindow::showModally()
{
    QEventLoop loop;
    modalLoop_ = &loop;
    // Cleared so that a run ending without dismiss() does not return the result of an earlier one.
    result_ = 0;
    // Qt applies a change of modality when the window is next shown, so it is set before show().
    // Without an owner the whole application is blocked.
    frame_->setWindowModality(owner() ? Qt::WindowModal : Qt::ApplicationModal);
    frame_->show();
    frame_->raise();
    frame_->activateWindow();
    loop.exec();
    modalLoop_ = nullptr;
    frame_->setWindowModality(Qt::NonModal);
    // The owner takes the keys again, as it had them before; not every window
    // system hands the activation back by itself.
    if (owner() && owner()->widget() && owner()->widget()->isVisible())
        owner()->widget()->window()->activateWindow();
    return result_;
}

IFrameWindow& IFrameWindow::dismiss(unsigned long result)
{
    // Stored before hide(), which may already end the loop through onHidden; the quit() below is
    // then harmless. Outside a modal run this just hides the frame.
    result_ = result;
    frame_->hide();
    if (modalLoop_)
        modalLoop_->quit();
    return *this;
}

IFrameWindow& IFrameWindow::applyPointerShape(IPointerHandle pointer)
{
    setMousePointer(pointer);
    return *this;
}

bool IFrameWindow::systemCommandDefault(unsigned long command)
{
    if (command == closeCommand) {
        close();
        return true;
    }
    if (command == keysHelpCommand) {
        // The command counts as known even when no help window serves the frame, so the answer is
        // true either way.
        if (helpWindow_)
            helpWindow_->showKeysHelp();
        return true;
    }
    return false;
}
