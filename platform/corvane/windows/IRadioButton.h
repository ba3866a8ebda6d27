#pragma once
// A radio button. The radio buttons with the same parent window form one choice:
// selecting one deselects the others. Becoming the selected one (by the user or
// by select()) reaches its ISelectHandler handlers; mouse buttons reach its
// MouseHandlerBase handlers first. First thread only.

#include "platform/corvane/core/IString.h"
#include "platform/corvane/core/IWindow.h"

class QRadioButton;

class IRadioButton : public IWindow {
public:
    enum Style : unsigned long { tabStop = 0x0001 };
    static unsigned long defaultStyle() { return 0; }

    IRadioButton(unsigned long id, IWindow* parent, IWindow* owner, unsigned long style = defaultStyle());

    // "~" marks the mnemonic.
    IRadioButton& setText(const IString& text);
    IString text() const;
    IRadioButton& select();
    bool isSelected() const;

private:
    QRadioButton* button_;
};
