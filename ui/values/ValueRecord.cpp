/*
 * Keeps a value's row and its stored data in step. Every write goes to the store first, and the
 * record's copy, type and text change only once the store has accepted it. The string, DWORD and
 * binary setters all pass through writeValue, which finds the owning key, opens it for writing and
 * takes the new copy; each setter then updates displayText. A rename works on the store's data
 * alone and leaves the copy untouched.
 */
#include "ui/values/ValueRecord.h"

#include "resources/ResourceIds.h"
#include "store/RegistryStore.h"
#include "store/ScopedKey.h"
#include "store/StoreNames.h"
#include "store/ValueType.h"
#include "ui/tree/KeyRecord.h"
#include "ui/values/ValueList.h"

#include <cstring>
#include <string>

namespace {

// The text the Data column edits: the string itself, or a DWORD's decimal number.
IString editableText(std::uint8_t type, const std::uint8_t* data, std::uint32_t dword)
{
    switch (type) {
    case ValueTypeString: return data ? IString(reinterpret_cast<const char*>(data)) : IString();
    case ValueTypeDword:
    case ValueTypeDwordAlternate: return IString(std::to_string(dword));
    default: return IString();
    }
}

// Asks for the size alone, with no type or data buffer, so a value of any length can be tested.
bool valueExists(RegistryStore& store, const KeyHandle& key, const char* name)
{
    std::uint32_t size = 0;
    return store.queryValue(key, name, nullptr, nullptr, &size) != 0;
}

// A name below key that no value has, for a rename that passes through it.
std::string freeValueName(RegistryStore& store, const KeyHandle& key, const IString& base)
{
    // Counts up until a name is unused: for "PATH" it tries "PATH (renaming 1)", then "PATH
    // (renaming 2)".
    for (unsigned long n = 1;; ++n) {
        std::string name = base.text() + " (renaming " + std::to_string(n) + ")";
        if (!valueExists(store, key, name.c_str()))
            return name;
    }
}

} // namespace

unsigned long ValueRecord::iconForValueType(std::uint8_t type)
{
    switch (type) {
    case ValueTypeString:
    case ValueTypeExpandString:
    case ValueTypeMultiString: return IconId::stringValue;
    case ValueTypeDword:
    case ValueTypeDwordAlternate: return IconId::numberValue;
    case ValueTypeBinary: return IconId::binaryValue;
    default: return IconId::otherValue;
    }
}

// A null ownerKey gives serial 0, which ownerKey() reads as no key, so writes and renames on such
// a record return 0.
ValueRecord::ValueRecord(KeyRecord* ownerKey, const IString& name, std::uint8_t type, const std::uint8_t* data,
                         std::uint32_t length, bool isDefault)
    : ICnrObj(name, iconForValueType(type)),
      ownerSerial_(ownerKey ? ownerKey->serial() : 0),
      type_(type),
      isDefault_(isDefault)
{
    keepCopy(data, length);
    // Must follow keepCopy: both arguments read the copy, and the string case relies on its added
    // zero byte.
    displayText = editableText(type_, data_.get(), dwordValue());
}

ValueRecord::~ValueRecord() = default;

KeyRecord* ValueRecord::ownerKey() const
{
    return ownerSerial_ ? KeyRecord::find(ownerSerial_) : nullptr;
}

void ValueRecord::keepCopy(const std::uint8_t* data, std::uint32_t length)
{
    // Null data count as length 0 whatever length says, so length_ and data_ always agree.
    length_ = data ? length : 0;
    if (length_ == 0) {
        data_.reset();
        return;
    }
    // One byte more, zero, so that a string's copy always ends.
    data_ = std::make_unique<std::uint8_t[]>(std::size_t{length_} + 1);
    std::memcpy(data_.get(), data, length_);
    data_[length_] = 0;
}

std::uint32_t ValueRecord::dwordValue() const
{
    std::uint32_t value = 0;
    // Stops at length_, so short data are not read past their end: the bytes 01 02 give 0x0201,
    // which is 513.
    for (std::uint32_t i = 0; i < 4 && i < length_; ++i)
        value |= std::uint32_t{data_[i]} << (8 * i);
    return value;
}

int ValueRecord::writeValue(RegistryStore& store, const std::uint8_t* data, std::uint32_t length, std::uint8_t type)
{
    KeyRecord* owner = ownerKey();
    if (!owner)
        return 0;
    IString path;
    ScopedKey key(store);
    if (!key.openSubKey(owner->rootKey(), owner->subKeyPath(path), AccessWrite))
        return 0;
    // The default row shows a text, but its value has no name, so null is passed instead of that
    // text.
    if (!store.setValue(key.handle(), isDefault_ ? nullptr : valueName().c_str(), type, data, length))
        return 0;
    // The data may be this record's own copy.
    std::unique_ptr<std::uint8_t[]> old = std::move(data_);
    keepCopy(data, length);
    type_ = type;
    return 1;
}

int ValueRecord::setStringValue(RegistryStore& store, const IString& text)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.c_str());
    // The added 1 stores the terminating zero as part of the data: "abc" is written as 4 bytes.
    if (!writeValue(store, bytes, static_cast<std::uint32_t>(text.size() + 1), ValueTypeString))
        return 0;
    displayText = text;
    return 1;
}

int ValueRecord::setDwordValue(RegistryStore& store, std::uint32_t value)
{
    // Least significant byte first, the order in which dwordValue() puts them together again: 258
    // becomes 02 01 00 00.
    const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                                   static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
    if (!writeValue(store, bytes, sizeof bytes, ValueTypeDword))
        return 0;
    displayText = IString(std::to_string(value));
    return 1;
}

int ValueRecord::setBinaryValue(RegistryStore& store, const std::uint8_t* bytes, std::uint32_t count)
{
    // The value keeps its type: a program that reads a multi-string must still find one.
    if (!writeValue(store, bytes, count, type_))
        return 0;
    // Worked out again from the new copy, because the type decides the text: a DWORD given the
    // bytes 0A 00 00 00 shows "10", while a binary value gets an empty text.
    displayText = editableText(type_, data_.get(), dwordValue());
    return 1;
}

// Copies the value to its new name, then deletes the old one. Where names fold case, "Path" to
// "PATH" would be a copy onto itself, so it takes two steps: copy to "PATH (renaming 1)", delete
// "Path", copy to "PATH", delete the passing name. The row's text changes only at the very end, so
// a failure leaves it as it was.
int ValueRecord::renameValue(RegistryStore& store, const IString& newName)
{
    KeyRecord* owner = ownerKey();
    if (!owner || isDefault_ || newName.isEmpty())
        return 0;
    if (newName == valueName())
        return 1;
    IString path;
    ScopedKey key(store);
    if (!key.openSubKey(owner->rootKey(), owner->subKeyPath(path), AccessRead | AccessWrite))
        return 0;
    const KeyHandle& handle = key.handle();
    const bool caseOnly = sameStoreName(handle, newName.view(), valueName().view());
    // A change of case alone must skip this test, since the new spelling would find the value
    // itself and be refused.
    if (!caseOnly && valueExists(store, handle, newName))
        return 0;

    // The old name goes only once the data stand under a name of their own. The
    // store's own copy moves, not the list's: another program may have written since.
    const std::string through = caseOnly ? freeValueName(store, handle, newName) : newName.text();
    if (!store.copyValue(handle, valueName(), handle, through.c_str()))
        return 0;
    if (!store.deleteValue(handle, valueName())) {
        // The old value still stands here, so the passing copy is removed again.
        if (caseOnly)
            store.deleteValue(handle, through.c_str());
        return 0;
    }
    if (caseOnly) {
        // At this point the passing name holds the only copy. It is deleted only after another
        // copy has succeeded, so that the data survive even if both copies fail.
        if (!store.copyValue(handle, through.c_str(), handle, newName)) {
            // The value stays under its old spelling.
            if (store.copyValue(handle, through.c_str(), handle, valueName()))
                store.deleteValue(handle, through.c_str());
            return 0;
        }
        store.deleteValue(handle, through.c_str());
    }
    setIconText(newName);
    return 1;
}

bool ValueRecord::handleOpen(ICnrCtl* container)
{
    auto* list = dynamic_cast<ValueList*>(container);
    // The cast gives null for a container that is not a ValueList; the open request is then left
    // unhandled.
    if (isReadOnly() || !list)
        return false;
    list->editObject(this, &list->dataColumn());
    return true;
}
