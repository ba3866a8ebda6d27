#pragma once
// "Modify String Value": edits a string value's text. It opens with the whole
// text selected; Ok puts the edit's text into the caller's variable, the very
// bytes it was given when the user changed nothing. Typing and pasting stop at
// 1024 characters, or at the length of a longer string, which opens whole. First
// thread only.

#include "dialogs/StringValueEdit.h"
#include "dialogs/ValueEditDialog.h"

class StringValueDialog : public ValueEditDialog {
public:
    enum : unsigned long { textLimit = 1024 };

    StringValueDialog(IWindow* owner, unsigned long frameId, const IString& valueName, IString* text);

    bool storeValue() override;
    StringValueEdit& edit() { return edit_; }

private:
    StringValueEdit edit_;
    IString* text_;
};
