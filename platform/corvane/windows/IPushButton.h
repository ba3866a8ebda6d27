#pragma once
// A push button. Pressing it sends its window id as a command to its owner (and
// on up the owner chain); a help button instead asks for the help of its frame,
// which the help window of the frame's owner serves. The default button is the
// one Enter presses in a dialog canvas (IMultiCellCanvas, ISetCanvas). First
// thread only.

#include "platform/corvane/core/IString.h"
#include "platform/corvane/core/IWindow.h"

class QPushButton;

class IPushButton : public IWindow {
public:
    enum Style : unsigned long {
        defaultButton = 0x0001,
        help = 0x0002,
        tabStop = 0x0004,
    };
    static unsigned long defaultStyle() { return 0; }

    IPushButton(unsigned long id, IWindow* parent, IWindow* owner, unsigned long style = defaultStyle());

    // "~" marks the mnemonic.
    IPushButton& setText(const IString& text);
    IString text() const;
    IPushButton& enableDefault(bool isDefault = true);
    bool isDefault() const;
    bool isHelpButton() const { return help_; }

    // Presses the button as the user would.
    IPushButton& click();

private:
    void pressed();

    QPushButton* button_;
    bool help_;
};
