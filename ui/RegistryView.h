#pragma once
// The base of the main window's two views, the key tree and the value list: a
// container control that handles its own notifications and is its own store. It
// carries the operations that the main window's commands call on the view that
// has the input focus. New key and new value are done here once for both views;
// each view brings its own delete and rename.
//
// Runs on the first thread only.

#include "platform/corvane/container/ICnrCtl.h"
#include "platform/corvane/container/ICnrHandler.h"
#include "store/RegistryStore.h"

#include <cstdint>

class IMenuBar;
class IResourceLibrary;
class KeyTree;
class MainWindow;
class ValueList;

class RegistryView : public ICnrCtl, public ICnrHandler, public RegistryStore {
public:
    enum ViewKind : std::uint8_t { keyTreeView = 0, valueListView = 1 };

    // parent is also the owner. The container takes the preset style.
    RegistryView(unsigned long id, IWindow* parent, MainWindow* mainWindow, ViewKind viewKind);
    ~RegistryView() override;

    // Opens or closes the branch of the cursored record.
    virtual void toggleExpand();
    // Edits the data of the value list's cursored value.
    virtual void modify();
    // Makes "New Key #n" under the key tree's cursored key, with the first n from 1
    // that is free, shows it in place among its siblings and opens its name for
    // editing. Nothing happens when the key cannot be opened or written.
    virtual void newKey();
    // Writes "New Value #n" (the first free n) into the key tree's cursored key:
    // a DWORD 0, an empty string, or no data for the other types.
    virtual void newValue(std::uint8_t type);
    // Each view brings its own deletion and renaming; the base does nothing.
    virtual void deleteSelected() {}
    virtual void renameSelected() {}

    KeyTree* keyTree() const;
    ValueList* valueList() const;
    IMenuBar* mainMenuBar() const;
    const IResourceLibrary& resourceLibrary() const;
    MainWindow* mainWindow() const { return mainWindow_; }

protected:
    // Enter is handled (the record has reacted already); F1 shows the general help.
    bool enter(ICnrEvent& event) override;
    bool help(ICnrEvent& event) override;

private:
    std::uint8_t viewKind_;
    MainWindow* mainWindow_;
};
