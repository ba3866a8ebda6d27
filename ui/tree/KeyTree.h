#pragma once
// The left-hand view of the main window (window id 1003): the tree of KeyRecords,
// "My Computer" with its roots and every opened profile file at the top.
//
// Sub-keys are enumerated one level ahead of what the user sees: when a key
// opens, its children already know their own children, and the level below them
// is read by a background scan. The scan reads through a store of its own and
// hands the names to this tree, which applies them on the first thread to the
// records that still exist; names read before a refresh are dropped, and a
// record deleted meanwhile is simply not found.
//
// Everything here runs on the first thread.

#include "platform/corvane/container/ControlPointerHandler.h"
#include "ui/RegistryView.h"
#include "ui/ViewKeyboardHandler.h"
#include "ui/tree/KeyTreeCnrHandler.h"
#include "ui/tree/KeyTreeEditHandler.h"
#include "ui/tree/KeyTreeFocusHandler.h"
#include "ui/tree/KeyTreeMenuHandler.h"

#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

class KeyRecord;
class SubKeyScanResults;

class KeyTree : public RegistryView {
public:
    KeyTree(unsigned long id, IWindow* parent, MainWindow* mainWindow);
    // Stops running scans and waits for their threads to end.
    ~KeyTree() override;

    // Sorted insert of one record among parent's children, by national collation
    // of the key names; an equal name goes before the existing one.
    ICnrCtl& addObject(ICnrObj* object, ICnrObj* parent = nullptr) override;
    // Opens the branches above object first.
    ICnrCtl& makeVisible(ICnrObj* object) override;

    // Marks record and everything below it for enumeration again.
    virtual void invalidateSubtree(KeyRecord* record);
    // Enumerates again the children of every expanded record from record down.
    virtual void rescanExpanded(KeyRecord* record);
    // Brings record's children in line with the store: new sub-keys are added at
    // the front, vanished ones removed with everything below them. With
    // waitPointer the wait pointer shows meanwhile. 1 when a record was added.
    virtual int syncChildKeys(KeyRecord* record, bool waitPointer);
    // Appends the cursored record's display path to out; out stays as it was
    // when no record is cursored.
    virtual IString& selectedKeyPath(IString& out);
    // The cursored record; null when none.
    virtual KeyRecord* selectedKey();
    // The loaded record that a display path names, below parent (null: from the
    // top). Components match texts exactly or as patterns ("*", "?"); at each
    // level only the first match is followed. Null when nothing matches.
    virtual KeyRecord* findRecordByPath(const IString& path, KeyRecord* parent = nullptr);
    // Deletes record's key and then record, its loaded sub-keys (and their
    // records) first; parentKey is ancestor's open key. A key the store does not
    // delete keeps its record. 1 when record's key was deleted.
    virtual int deleteKeySubtree(KeyHandle& parentKey, KeyRecord* ancestor, KeyRecord* record);
    // Sets New, Delete, Rename and Close Profile for record's kind; takes Modify away.
    virtual void updateMenuBarForKey(KeyRecord* record);
    // Deletes the cursored key with its subtree once the user confirmed it.
    void deleteSelected() override;
    // Opens the cursored key's name for editing; ending it renames the key.
    void renameSelected() override;

    // Opens every branch above record, from the top down; record stays as it is.
    void expandAncestors(KeyRecord* record);
    // While record's pending scan is set: synchronises each of its children with
    // the store, then clears it. A record without children keeps it set.
    void scanGrandchildren(KeyRecord* record);
    // Starts a background scan of the level below record's children.
    void startSubKeyScan(KeyRecord* record);
    // A snapshot of parent's children (the top level for null), in tree order.
    std::vector<KeyRecord*> childrenOf(KeyRecord* parent) const;

    // True while a background scan runs or its names wait to be applied.
    bool isScanning() const;

    // Takes the names that scans delivered.
    bool dispatchHandlerEvent(IEvent& event) override;

private:
    // Adds a record for each name that no child has, removes the children whose
    // names are not among names; true when a record was added.
    bool applyChildNames(KeyRecord* record, const std::vector<IString>& names);
    void applyScanResults();
    std::size_t childCount(KeyRecord* parent) const;

    KeyTreeCnrHandler cnrHandler_;
    KeyTreeEditHandler editHandler_;
    KeyTreeMenuHandler menuHandler_;
    ControlPointerHandler pointerHandler_;
    KeyTreeFocusHandler focusHandler_;
    ViewKeyboardHandler keyboardHandler_;
    std::shared_ptr<SubKeyScanResults> scanResults_;
    // The scans' threads, joined once they are done: a thread that outlived the
    // tree would still be closing its registry connection when the program ends.
    std::vector<std::thread> scanThreads_;
    // Advanced by every invalidation: scans made before it are not applied.
    std::uint64_t generation_ = 0;
};
