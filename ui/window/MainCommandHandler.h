#pragma once
// Carries out the commands of the main window's menu bar and accelerators.
// Every command is reported as not handled, so that it still travels on.

#include "platform/corvane/windows/ICommandHandler.h"

class KeyTree;
class MainWindow;
class RegistryView;
class ValueList;

class MainCommandHandler : public ICommandHandler {
public:
    // The command ids of menu 1000, its pop-up menus and accelerator table 1000.
    enum Command : unsigned long {
        importRegistryFile = 2001,
        exportRegistryFile = 2002,
        disconnect = 2003,
        print = 2005,
        exit = 2006,
        openProfile = 2007,
        closeProfile = 2008,
        findNext = 2020,
        newKey = 2023,
        newStringValue = 2024,
        newBinaryValue = 2025,
        newDwordValue = 2026,
        deleteSelected = 2027,
        renameSelected = 2028,
        find = 2029,
        statusBar = 2062,
        splitBar = 2063,
        refresh = 2064,
        generalHelp = 2080,
        programInformation = 2082,
        expand = 8000,
        modify = 8100,
    };

    MainCommandHandler(MainWindow* mainWindow, KeyTree* keyTree, ValueList* valueList)
        : mainWindow(mainWindow), keyTree(keyTree), valueList(valueList) {}

protected:
    bool command(ICommandEvent& event) override;

private:
    // The view that the view commands go to: the key tree, until the value list
    // joins it and takes them while it has the input focus.
    RegistryView* targetView() const;

    MainWindow* mainWindow;
    KeyTree* keyTree;
    ValueList* valueList;
};
