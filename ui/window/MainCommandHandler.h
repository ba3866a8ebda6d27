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
    MainCommandHandler(MainWindow* mainWindow, KeyTree* keyTree, ValueList* valueList)
        : mainWindow_(mainWindow), keyTree_(keyTree), valueList_(valueList)
    {
    }

protected:
    bool command(ICommandEvent& event) override;

private:
    // The view that the view commands go to: the key tree, until the value list
    // joins it and takes them while it has the input focus.
    RegistryView* targetView() const;

    MainWindow* mainWindow_;
    KeyTree* keyTree_;
    ValueList* valueList_;
};
