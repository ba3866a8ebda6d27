#include "ui/window/MainCommandHandler.h"

#include "store/ValueType.h"
#include "ui/tree/KeyTree.h"
#include "ui/window/MainWindow.h"
#include "ui/values/ValueList.h"

namespace {
constexpr unsigned long generalHelpPanel = 34010;
}

RegistryView* MainCommandHandler::targetView() const
{
    if (valueList->hasFocus())
        return valueList;
    return keyTree;
}

bool MainCommandHandler::command(ICommandEvent& event)
{
    switch (event.commandId()) {
    case exit:
        mainWindow->close();
        break;
    case statusBar:
        mainWindow->toggleStatusLine();
        break;
    case splitBar:
        mainWindow->toggleSplitOrientation();
        break;
    case refresh:
        mainWindow->refreshTree();
        break;
    case generalHelp:
        mainWindow->helpWindow.show(generalHelpPanel);
        break;
    // The dialogs and the profile files bring these.
    case importRegistryFile:
    case exportRegistryFile:
    case print:
    case openProfile:
    case closeProfile:
    case find:
    case findNext:
    case programInformation:
        break;
    case newKey:
        targetView()->newKey();
        break;
    case newStringValue:
        targetView()->newValue(ValueTypeString);
        break;
    case newBinaryValue:
        targetView()->newValue(ValueTypeBinary);
        break;
    case newDwordValue:
        targetView()->newValue(ValueTypeDword);
        break;
    case deleteSelected:
        targetView()->deleteSelected();
        break;
    case renameSelected:
        targetView()->renameSelected();
        break;
    case expand:
        targetView()->toggleExpand();
        break;
    case modify:
        targetView()->modify();
        break;
    default:
        // Disconnect and every id outside the table.
        break;
    }
    return false;
}
