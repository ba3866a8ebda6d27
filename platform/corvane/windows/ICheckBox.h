#pragma once
// A check box. Each change of its state, by the user or by select(), reaches its
// ISelectHandler handlers. First thread only.

#include "platform/corvane/core/IString.h"
#include "platform/corvane/core/IWindow.h"

class QCheckBox;

class ICheckBox : public IWindow {
public:
    enum Style : unsigned long { tabStop = 0x0001 };
    static unsigned long defaultStyle() { return 0; }

    ICheckBox(unsigned long id, IWindow* parent, IWindow* owner, unsigned long style = defaultStyle());

    // "~" marks the mnemonic.
    ICheckBox& setText(const IString& text);
    IString text() const;
    ICheckBox& select(bool checked = true);
    bool isSelected() const;

private:
    QCheckBox* box_;
};
