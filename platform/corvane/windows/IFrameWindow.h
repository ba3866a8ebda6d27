#pragma once
// A frame window: a top-level window with a title bar, the program icon, a menu
// bar, a client window that fills it, and extensions such as a status line below
// the client. A frame may run a modal loop that ends with a result (dialogs).

#include "platform/corvane/core/IString.h"
#include "platform/corvane/core/IWindow.h"
#include "platform/corvane/windows/IRectangle.h"

#include <memory>

class IHelpWindow;
class FrameWidget;

class IFrameWindow : public IWindow {
public:
    enum Style : unsigned long {
        // The frame takes the icon with its own resource id.
        minimizedIcon = 0x00000001,
        titleBar = 0x00000002,
        systemMenu = 0x00000004,
        minimizeButton = 0x00000010,
        maximizeButton = 0x00000020,
        // Without it the frame keeps the size it is given and the user cannot change it.
        sizingBorder = 0x00000040,
        windowList = 0x00000080,
        // The colour of dialogs; on this desktop every frame has it already.
        dialogBackground = 0x00000100,
        animated = 0x00400000,
    };
    // Title bar, system menu, minimize and maximize buttons, sizing border, an
    // entry in the window list.
    static unsigned long defaultStyle()
    {
        return titleBar | systemMenu | minimizeButton | maximizeButton | sizingBorder | windowList;
    }

    enum Location { belowClient };
    enum SeparatorType { none, thinLine };

    // A frame with window id resourceId; its title is the string with that id when
    // the table has one, its icon that id's icon with minimizedIcon. An owned frame
    // stays above its owner.
    explicit IFrameWindow(unsigned long resourceId, unsigned long style = defaultStyle());
    IFrameWindow(unsigned long resourceId, IWindow* owner, unsigned long style = defaultStyle());
    ~IFrameWindow() override;

    IFrameWindow& setTitle(const IString& title);
    IString title() const;
    // The icon with resource id; false when there is no such icon.
    bool setIcon(unsigned long iconId);

    // The window that fills the frame; the frame does not own it.
    IFrameWindow& setClient(IWindow* client);
    IWindow* client() const { return client_; }

    // A window shown below the client, height pixels high, spanning the frame.
    IFrameWindow& addExtension(IWindow* extension, Location location, unsigned long height,
                               SeparatorType separator = none);
    IFrameWindow& removeExtension(IWindow* extension);

    // Asks the frame to close: queued, so the caller returns first; the frame's
    // handlers see the close and may keep the frame open.
    virtual IFrameWindow& close();

    IRectangle rect() const;
    IFrameWindow& sizeTo(const ISize& size);
    IFrameWindow& moveTo(const IPoint& position);
    // Gives the frame the size its client and extensions ask for.
    IFrameWindow& sizeToClient();
    // Places the frame in the middle of its owner (of the screen without one), kept
    // within the screen.
    IFrameWindow& centerOnOwner();

    // Shows the frame modally, blocking its owner, until dismiss(); returns the result.
    // The owner is active again afterwards.
    unsigned long showModally();
    IFrameWindow& dismiss(unsigned long result);
    bool isModal() const { return modalLoop_ != nullptr; }

    // Shows pointer over the frame.
    virtual IFrameWindow& applyPointerShape(IPointerHandle pointer);

    // The help window that serves this frame; null when none does.
    IHelpWindow* helpWindow() const { return helpWindow_; }

    // System commands.
    enum : unsigned long { closeCommand = 0x8004, keysHelpCommand = 0x8012 };
    // What the frame does with a system command that no handler took; true when
    // the command is one the frame knows.
    bool systemCommandDefault(unsigned long command);

private:
    friend class IHelpWindow;
    void build(unsigned long resourceId, IWindow* owner, unsigned long style);

    FrameWidget* frame_ = nullptr;
    IWindow* client_ = nullptr;
    IHelpWindow* helpWindow_ = nullptr;
    class QEventLoop* modalLoop_ = nullptr;
    unsigned long result_ = 0;
    bool fixedSize_ = false;
};
