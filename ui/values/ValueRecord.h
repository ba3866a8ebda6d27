#pragma once
// One value of a key, as a row of the value list: its name (the record's text;
// "(Default)" for the unnamed value), its type, a copy of its data and the text
// that the Data column edits in place (the string, or a DWORD's decimal number).
// How the data read on screen is ValueFormat's business.
//
// The record finds its key again by the key record's serial number, so a key
// record deleted meanwhile makes every write fail instead of reaching freed memory.
//
// The writes go through the store given to them (the value list's own); each
// returns 1 when the store took it, 0 when nothing changed. First thread only.

#include "platform/corvane/container/ICnrObj.h"

#include <cstdint>
#include <memory>

class KeyRecord;
class RegistryStore;

class ValueRecord : public ICnrObj {
public:
    static unsigned long iconForValueType(std::uint8_t type);

    // name is the text shown; isDefault marks the unnamed value, which is written
    // with no name whatever the text. length bytes of data are copied.
    ValueRecord(KeyRecord* ownerKey, const IString& name, std::uint8_t type, const std::uint8_t* data,
                std::uint32_t length, bool isDefault);
    ~ValueRecord() override;

    // The key whose value this is; null once that key record is gone.
    KeyRecord* ownerKey() const;
    const IString& valueName() const { return iconText(); }
    // The data copy, followed by a zero byte; null when the length is 0.
    const std::uint8_t* valueData() const { return data_.get(); }
    std::uint32_t valueLength() const { return length_; }
    std::uint8_t valueType() const { return type_; }
    bool isDefault() const { return isDefault_; }
    // The first four data bytes, least significant first; missing bytes count as 0.
    std::uint32_t dwordValue() const;

    // Writes the data under this value's name (the unnamed value for the
    // "(Default)" row) and keeps a copy of what was written.
    int writeValue(RegistryStore& store, const std::uint8_t* data, std::uint32_t length, std::uint8_t type);
    // A string with its terminating zero, a DWORD, or bytes under the value's own
    // type (the binary editor's result); each sets displayText on success.
    int setStringValue(RegistryStore& store, const IString& text);
    int setDwordValue(RegistryStore& store, std::uint32_t value);
    int setBinaryValue(RegistryStore& store, const std::uint8_t* bytes, std::uint32_t count);
    // Moves the value to newName, its data as the store holds them. Refused (0)
    // for the unnamed value, an empty name, or a name another value of the key
    // has (registry names compare with ASCII case folded, profile names exactly).
    // A registry rename that changes only the case passes through a free name, so
    // the value ends under the new spelling. The old value is deleted only after
    // the new one is written.
    int renameValue(RegistryStore& store, const IString& newName);

    // Enter or a double click opens the value's editor (the Data column's edit).
    bool handleOpen(ICnrCtl* container) override;

    // The Data column's text: set at construction and by the writes.
    IString displayText;

private:
    void keepCopy(const std::uint8_t* data, std::uint32_t length);

    std::unique_ptr<std::uint8_t[]> data_;
    std::uint32_t ownerSerial_;
    std::uint32_t length_ = 0;
    std::uint8_t type_;
    bool isDefault_;
};
