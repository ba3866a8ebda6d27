#pragma once
// "Modify DWORD Value": edits a 32-bit unsigned number in hexadecimal (eight
// digits, the base it opens in) or in decimal. A number that does not fit 32 bits
// is replaced by the value the editor opened with when the entry loses the
// focus, when the base changes and on Ok, so Ok stores only a number that fits.
// First thread only.

#include "dialogs/DwordClickHandler.h"
#include "dialogs/DwordFocusHandler.h"
#include "dialogs/DwordKeyHandler.h"
#include "dialogs/DwordSelectHandler.h"
#include "dialogs/ValueEditDialog.h"
#include "platform/corvane/windows/IEntryField.h"
#include "platform/corvane/windows/IGroupBox.h"
#include "platform/corvane/windows/IMultiCellCanvas.h"
#include "platform/corvane/windows/IRadioButton.h"

#include <cstdint>

class DwordValueDialog : public ValueEditDialog {
public:
    DwordValueDialog(IWindow* owner, unsigned long frameId, const IString& valueName, std::uint32_t* value);
    ~DwordValueDialog() override;

    bool storeValue() override;
    // Puts the opening value back into the entry when its number does not fit 32
    // bits; true when it did.
    bool isValueInvalid() override;
    // Rewrites the entry in the base now selected.
    void switchBase();

    IEntryField& entry() { return entry_; }
    IRadioButton& hexadecimalButton() { return hexadecimal_; }
    IRadioButton& decimalButton() { return decimal_; }

private:
    IMultiCellCanvas numberCanvas_;
    IEntryField entry_;
    IRadioButton hexadecimal_;
    IRadioButton decimal_;
    IGroupBox base_;
    std::uint32_t* value_;
    // The base the entry's text is written in; it lags the buttons during a switch.
    bool textIsHexadecimal_ = true;
    DwordSelectHandler selectHandler_;
    DwordKeyHandler keyHandler_;
    DwordFocusHandler focusHandler_;
    DwordClickHandler clickHandler_;
};
