/*
 * Gives tree records their identity, their paths and their reaction to being opened. Construction
 * assigns a growing serial and registers the record; destruction removes it, so find answers null
 * for a record that is gone. Paths are assembled by recursion through the parents, with the
 * record's kind deciding where the climb stops.
 */
#include "ui/tree/KeyRecord.h"

#include "platform/corvane/container/ICnrCtl.h"
#include "resources/ResourceIds.h"
#include "store/RegistryStore.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The live records by serial. Serials only grow, so appending keeps the table
// sorted; a deleted record leaves a gap until gaps are half of the table. Only the
// first thread makes and deletes records, so the table needs no lock.
class LiveRecords {
public:
    void add(std::uint32_t serial, KeyRecord* record) { entries_.emplace_back(serial, record); }

    void remove(std::uint32_t serial)
    {
        // An entry that is already a gap is passed over, so gaps_ counts each gap once.
        if (auto found = locate(serial); found != entries_.end() && found->second) {
            found->second = nullptr;
            // With five entries the limit is 2, so the third removal leaves three gaps and
            // triggers the sweep, which keeps two entries in their order.
            if (++gaps_ > entries_.size() / 2) {
                std::erase_if(entries_, [](const Entry& entry) { return !entry.second; });
                gaps_ = 0;
            }
        }
    }

    KeyRecord* find(std::uint32_t serial)
    {
        const auto found = locate(serial);
        return found == entries_.end() ? nullptr : found->second;
    }

private:
    using Entry = std::pair<std::uint32_t, KeyRecord*>;

    std::vector<Entry>::iterator locate(std::uint32_t serial)
    {
        const auto found = std::lower_bound(entries_.begin(), entries_.end(), serial,
                                            [](const Entry& entry, std::uint32_t key) { return entry.first < key; });
        // lower_bound may land on the next larger serial: with 1 and 4 in the table, a search for
        // 3 stops at 4 and must count as not found.
        return found != entries_.end() && found->first == serial ? found : entries_.end();
    }

    std::vector<Entry> entries_;
    std::size_t gaps_ = 0;
};

LiveRecords& liveRecords()
{
    // Created on first use, so it is ready whenever the first record registers.
    static LiveRecords records;
    return records;
}

std::uint32_t nextSerial = 0;

unsigned long iconOf(KeyRecordKind kind)
{
    switch (kind) {
    case KeyRecordComputer: return IconId::computer;
    case KeyRecordProfile: return IconId::profile;
    default: return IconId::subKey;
    }
}

} // namespace

KeyRecord::KeyRecord(const IString& name, KeyRecord* parent, RootKey rootKey, KeyRecordKind kind)
    : ICnrObj(name, iconOf(kind)),
      keyName_(name),
      rootKey_(std::move(rootKey)),
      parent_(parent),
      serial_(++nextSerial),
      kind_(kind)
{
    liveRecords().add(serial_, this);
}

KeyRecord::~KeyRecord()
{
    liveRecords().remove(serial_);
    if (kind_ == KeyRecordProfile && rootKey_) {
        // The shared handle is const, so closeKey is given a local copy.
        KeyHandle profile = *rootKey_;
        RegistryStore().closeKey(profile, 1);
    }
}

KeyRecord* KeyRecord::find(std::uint32_t serial)
{
    return liveRecords().find(serial);
}

const KeyHandle& KeyRecord::rootKey() const
{
    static const KeyHandle none;
    return rootKey_ ? *rootKey_ : none;
}

IString& KeyRecord::displayPath(IString& out) const
{
    // A profile or the computer begins the path, so neither asks its parent.
    if ((kind_ == KeyRecordRoot || kind_ == KeyRecordSubKey) && parent_) {
        parent_->displayPath(out);
        out += '\\';
    }
    // Uses the text on screen, while the other paths use keyName_, so the two can differ after an
    // edit.
    out += iconText();
    return out;
}

IString& KeyRecord::fullPath(IString& out, bool trailingSeparator) const
{
    // Returns before the separator is added, so a root's path does not begin with a backslash.
    if (kind_ == KeyRecordComputer)
        return out;
    if (kind_ != KeyRecordProfile && parent_)
        parent_->fullPath(out, true);
    out += keyName_;
    if (trailingSeparator)
        out += '\\';
    return out;
}

IString& KeyRecord::subKeyPath(IString& out, bool trailingSeparator) const
{
    // The root's own name is left out because the path is used together with the root's handle.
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
    // Stops before adding ancestor's name: for a\b\c below a root, with a as ancestor, the result
    // is "b\c".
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
    // A new record stays closed to editing until its creator calls setReadOnly(false).
    if (isReadOnly() || !container)
        return false;
    container->editObject(this);
    return true;
}
