#pragma once
// "Modify Binary Value": the value editor for every type but strings and DWORDs.
// It shows the value's bytes in a hexadecimal edit control of eight bytes per
// line; Ok puts the control's bytes, with every insertion and deletion made in
// it, into the caller's byte string, Cancel leaves that string as it was. The
// caller renders the control from its start before showing the dialog, and
// writes the bytes back itself. Lives on the caller's stack, on the first thread.

#include "dialogs/HexEditControl.h"
#include "dialogs/ValueEditDialog.h"
#include "platform/corvane/core/IString.h"

class BinaryValueDialog : public ValueEditDialog {
public:
    BinaryValueDialog(IWindow* owner, unsigned long frameId, const IString& valueName, IString* bytes);
    ~BinaryValueDialog() override;

    HexEditControl& hexControl() { return control_; }

    bool storeValue() override;
    bool isValueInvalid() override;

private:
    HexEditControl control_;
    IString* bytes_;
};
