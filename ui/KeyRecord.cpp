/*
 * Implements the key records and the table that finds a live one by its serial. A record enters
 * the table in its constructor and leaves it in its destructor, so a serial kept elsewhere can be
 * looked up later where a pointer might dangle. The path methods climb through parent_ first and
 * append on the way back, so the outermost name comes first.
 */
#include "ui/KeyRecord.h"

#include "platform/corvane/container/ICnrCtl.h"
#include "store/RegistryStore.h"

#include <unordered_map>

namespace {

// Only the first thread makes and deletes records, so the table needs no lock.
std::unordered_map<std::uint32_t, KeyRecord*>& liveRecords()
{
    static std::unordered_map<std::uint32_t, KeyRecord*> records;
    return records;
}

// Incremented before use, so the first record gets serial 1.
std::uint32_t nextSerial = 0;

unsigned long iconOf(KeyRecordKind kind)
{
    switch (kind) {
    case KeyRecordComputer: return KeyRecord::computerIcon;
    case KeyRecordProfile: return KeyRecord::profileIcon;
    default: return KeyRecord::subKeyIcon;
    }
}

} // namespace

KeyRecord::KeyRecord(const IString& name, KeyRecord* parent, RootKey rootKey, KeyRecordKind kind)
    : ICnrObj(name, iconOf(kind)), keyName_(name), rootKey_(std::move(rootKey)), parent_(parent),
      serial_(++nextSerial), kind_(kind)
{
    liveRecords().emplace(serial_, this);
}

KeyRecord::~KeyRecord()
{
    liveRecords().erase(serial_);
    // Records below a profile share its handle, so just the profile's own record closes it.
    if (kind_ == KeyRecordProfile && rootKey_) {
        KeyHandle profile = *rootKey_;
        RegistryStore().closeKey(profile, 1);
    }
}

KeyRecord* KeyRecord::find(std::uint32_t serial)
{
    const auto found = liveRecords().find(serial);
    return found == liveRecords().end() ? nullptr : found->second;
}

const KeyHandle& KeyRecord::rootKey() const
{
    // Lets callers get a valid reference even when the record has no root key.
    static const KeyHandle none;
    return rootKey_ ? *rootKey_ : none;
}

IString& KeyRecord::displayPath(IString& out) const
{
    if ((kind_ == KeyRecordRoot || kind_ == KeyRecordSubKey) && parent_) {
        parent_->displayPath(out);
        out += '\\';
    }
    out += iconText();
    return out;
}

IString& KeyRecord::fullPath(IString& out, bool trailingSeparator) const
{
    if (kind_ == KeyRecordComputer)
        return out;
    // For b below a below root R, the computer adds nothing, then "R\", "a\" and "b" are appended
    // in turn.
    if (kind_ != KeyRecordProfile && parent_)
        parent_->fullPath(out, true);
    out += keyName_;
    if (trailingSeparator)
        out += '\\';
    return out;
}

IString& KeyRecord::subKeyPath(IString& out, bool trailingSeparator) const
{
    if (kind_ != KeyRecordSubKey)
        return out;
    if (parent_)
        parent_->subKeyPath(out, true);
    out += keyName_;
    if (trailingSeparator)
        out += '\\';
    return out;
}

IString& KeyRecord::pathBelow(const KeyRecord* ancestor, IString& out, bool trailingSeparator) const
{
    // When ancestor is not among the parents, the climb ends at the first record that is not a
    // sub-key, and the result equals that of subKeyPath.
    if (this == ancestor || kind_ != KeyRecordSubKey)
        return out;
    if (parent_)
        parent_->pathBelow(ancestor, out, true);
    out += keyName_;
    if (trailingSeparator)
        out += '\\';
    return out;
}

bool KeyRecord::handleOpen(ICnrCtl* container)
{
    if (isReadOnly() || !container)
        return false;
    container->editObject(this);
    return true;
}
