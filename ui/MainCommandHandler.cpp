#include "ui/MainCommandHandler.h"

#include "ui/MainWindow.h"

namespace {
constexpr unsigned long generalHelpPanel = 34010;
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
    // These go to the value list when it has the input focus, else to the key
    // tree; the views bring them.
    case newKey:
    case newStringValue:
    case newBinaryValue:
    case newDwordValue:
    case deleteSelected:
    case renameSelected:
    case expand:
    case modify:
        break;
    default:
        // Disconnect and every id outside the table.
        break;
    }
    return false;
}
