/*
 * Decides which in-place edits may go ahead and turns the finished ones into store writes.
 * beginEdit closes edits that the cell does not take; endEdit compares the new text with what the
 * record holds and writes through ValueRecord, with the list itself as the store.
 */
#include "ui/values/ValueListEditHandler.h"

#include "platform/corvane/container/ICnrCtl.h"
#include "platform/corvane/windows/ICommandEvent.h"
#include "platform/corvane/windows/WindowLink.h"
#include "resources/ResourceIds.h"
#include "store/ValueType.h"
#include "ui/values/ValueList.h"
#include "ui/values/ValueRecord.h"
#include "ui/window/MainWindow.h"

#include <limits>
#include <optional>

namespace {

bool isDword(std::uint8_t type)
{
    return type == ValueTypeDword || type == ValueTypeDwordAlternate;
}

// The leading decimal digits of text; none when there are none or they do not fit
// in 32 bits (a cut number would be a wrong value).
std::optional<std::uint32_t> leadingNumber(const IString& text)
{
    std::uint64_t value = 0;
    std::size_t digits = 0;
    for (const char ch : text.view()) {
        if (ch < '0' || ch > '9')
            break;
        value = value * 10 + static_cast<std::uint64_t>(ch - '0');
        // Tested after every digit, so the 64-bit sum cannot wrap: 4294967295 passes, 4294967296
        // gives none. A text of "12ab" gives 12, and "-5" gives none.
        if (value > std::numeric_limits<std::uint32_t>::max())
            return std::nullopt;
        ++digits;
    }
    if (digits == 0)
        return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

} // namespace

bool ValueListEditHandler::beginEdit(ICnrEditEvent& event)
{
    auto* record = static_cast<ValueRecord*>(event.object());
    IContainerColumn* column = event.column();
    if (!record)
        return false;
    if (column == &list_->nameColumn() && record->isDefault()) {
        list_->closeEdit();
    } else if (column == &list_->dataColumn() && record->valueType() != ValueTypeString) {
        list_->closeEdit();
        // After this edit has wound down: the command opens the value's editor.
        WindowLink::postCommand(list_->mainWindow(), IWindowEvent::command, CommandId::modify, ICommandEvent::menu);
    }
    return false;
}

bool ValueListEditHandler::endEdit(ICnrEditEvent& event)
{
    auto* record = static_cast<ValueRecord*>(event.object());
    IContainerColumn* column = event.column();
    if (!record)
        return true;
    const IString& text = event.newText();
    if (column == &list_->nameColumn()) {
        if (!(text == record->valueName()))
            record->renameValue(*list_, text);
    } else if (column == &list_->dataColumn()) {
        // Becomes true only when the store took a changed value, so a refused or unchanged edit
        // asks for no refit.
        bool written = false;
        if (record->valueType() == ValueTypeString) {
            if (!(text == record->displayText))
                written = record->setStringValue(*list_, text);
        } else if (isDword(record->valueType())) {
            const std::optional<std::uint32_t> number = leadingNumber(text);
            // The number is compared in its plain decimal form, so typing "007" over a shown 7
            // writes nothing.
            if (number && !(IString(std::to_string(*number)) == record->displayText))
                written = record->setDwordValue(*list_, *number);
        }
        if (written)
            list_->askForDataColumnFit();
    }
    // Refreshed after a refused edit too, since the record then still holds its old text.
    record->refresh();
    return true;
}
