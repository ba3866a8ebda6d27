#include "dialogs/DwordValueDialog.h"

#include "dialogs/DwordText.h"
#include "platform/corvane/core/IResourceLibrary.h"
#include "resources/ResourceIds.h"

#include <cstdlib>

DwordValueDialog::DwordValueDialog(IWindow* owner, unsigned long frameId, const IString& valueName,
                                   std::uint32_t* value)
    : ValueEditDialog(owner, frameId, StringId::dwordEditorTitle, valueName),
      numberCanvas_(EditorId::dataControl, &canvas(), &canvas()),
      entry_(EditorId::dwordEntry, &numberCanvas_, &numberCanvas_, IEntryField::defaultStyle() | IEntryField::tabStop),
      hexadecimal_(EditorId::hexadecimalButton, &numberCanvas_, &numberCanvas_, IRadioButton::tabStop),
      decimal_(EditorId::decimalButton, &numberCanvas_, &numberCanvas_, IRadioButton::tabStop),
      base_(EditorId::baseGroup, &numberCanvas_, &numberCanvas_),
      value_(value)
{
    const IResourceLibrary strings;
    entry_.setText(DwordText::hexadecimal(*value_));
    entry_.setFocus();
    hexadecimal_.select();
    hexadecimal_.setText(strings.loadString(StringId::hexadecimalText));
    decimal_.setText(strings.loadString(StringId::decimalText));
    base_.setText(strings.loadString(StringId::baseText));

    numberCanvas_.addToCell(&entry_, 1, 3);
    numberCanvas_.addToCell(&base_, 3, 1, 3, 5);
    numberCanvas_.addToCell(&hexadecimal_, 4, 3);
    numberCanvas_.addToCell(&decimal_, 4, 4);
    numberCanvas_.setColumnWidth(1, 1, true);
    numberCanvas_.setColumnWidth(2, 30, true);

    for (IRadioButton* button : {&hexadecimal_, &decimal_}) {
        selectHandler_.handleEventsFor(button);
        clickHandler_.handleEventsFor(button);
    }
    keyHandler_.handleEventsFor(&entry_);
    focusHandler_.handleEventsFor(&entry_);
    placeDataControl(numberCanvas_);
}

DwordValueDialog::~DwordValueDialog() = default;

bool DwordValueDialog::isValueInvalid()
{
    const IString text = entry_.text();
    const IString decimal = textIsHexadecimal_ ? DwordText::decimalFromHexadecimal(text) : text;
    if (std::strtod(decimal.c_str(), nullptr) <= 4294967295.0)
        return false;
    entry_.setText(textIsHexadecimal_ ? DwordText::hexadecimal(*value_) : DwordText::decimal(*value_));
    return true;
}

void DwordValueDialog::switchBase()
{
    const bool toHexadecimal = hexadecimal_.isSelected();
    if (toHexadecimal == textIsHexadecimal_)
        return;
    isValueInvalid();
    const IString text = entry_.text();
    entry_.setText(toHexadecimal ? DwordText::hexadecimalFromDecimal(text) : DwordText::decimalFromHexadecimal(text));
    textIsHexadecimal_ = toHexadecimal;
}

bool DwordValueDialog::storeValue()
{
    // A number too large for 32 bits would be stored cut; the opening value stays instead.
    isValueInvalid();
    const IString text = entry_.text();
    const IString decimal = textIsHexadecimal_ ? DwordText::decimalFromHexadecimal(text) : text;
    *value_ = static_cast<std::uint32_t>(std::strtoul(decimal.c_str(), nullptr, 10));
    return true;
}
