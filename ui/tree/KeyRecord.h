#pragma once
// An item of the key tree: "My Computer", a root below it, an opened profile file,
// or an enumerated sub-key (a profile's application). Its text is the key's name;
// its icon comes from its kind. keyName stays the name the record was made with,
// also after its text is edited: paths and the sorted insert use it.
//
// Records live on the first thread only. Each has a serial number by which the
// results of a background scan find it again (find); a number of a deleted record
// finds nothing.
//
// The record keeps no store of its own: a tree holds hundreds of thousands of
// records, and only a profile-file record needs one, for a moment, to close its
// file when it goes.

#include "platform/corvane/container/ICnrObj.h"
#include "store/KeyHandle.h"

#include <cstdint>
#include <memory>

enum KeyRecordKind : std::uint8_t {
    KeyRecordComputer = 0, // "My Computer"
    KeyRecordProfile = 1,  // a profile file at the top level
    KeyRecordRoot = 2,     // a root below "My Computer"
    KeyRecordSubKey = 3,   // a sub-key, or an application of a profile
};

class KeyRecord : public ICnrObj {
public:
    // The root key or opened profile under which a record lies, shared by all
    // records below it.
    using RootKey = std::shared_ptr<const KeyHandle>;
    static RootKey makeRootKey(const KeyHandle& handle) { return std::make_shared<const KeyHandle>(handle); }

    // Read-only when made; the creators of sub-key records make them editable.
    KeyRecord(const IString& name, KeyRecord* parent, RootKey rootKey, KeyRecordKind kind);
    // A profile-file record closes its profile file.
    ~KeyRecord() override;

    // Each appends to out and returns it. displayPath: what the user reads
    // ("My Computer\HKEY_USERS\a\b", or a quoted profile path first), from the
    // current texts. fullPath: the key path with its root ("HKEY_USERS\a\b").
    // subKeyPath: the path below the root key ("a\b"). pathBelow: the path below
    // ancestor. trailingSeparator adds a backslash to a path that is not empty.
    virtual IString& displayPath(IString& out) const;
    virtual IString& fullPath(IString& out, bool trailingSeparator = false) const;
    virtual IString& subKeyPath(IString& out, bool trailingSeparator = false) const;
    virtual IString& pathBelow(const KeyRecord* ancestor, IString& out, bool trailingSeparator = false) const;

    // Enter or a double click: an editable record opens its text for editing.
    bool handleOpen(ICnrCtl* container) override;

    const IString& keyName() const { return keyName_; }
    // After the key was renamed in the store.
    void setKeyName(const IString& name) { keyName_ = name; }
    KeyRecordKind kind() const { return kind_; }
    KeyRecord* parentRecord() const { return parent_; }
    const KeyHandle& rootKey() const;
    const RootKey& sharedRootKey() const { return rootKey_; }

    // Set while the sub-keys of this record's children have not been enumerated.
    bool pendingScan() const { return pendingScan_; }
    void setPendingScan(bool pending) { pendingScan_ = pending; }

    std::uint32_t serial() const { return serial_; }
    // The live record with serial, or null once it is deleted.
    static KeyRecord* find(std::uint32_t serial);

private:
    IString keyName_;
    RootKey rootKey_;
    KeyRecord* parent_;
    std::uint32_t serial_;
    KeyRecordKind kind_;
    bool pendingScan_ = true;
};
