#include "ui/window/MainCommandHandler.h"

#include "dialogs/AboutDialog.h"
#include "print/PrintOptionsDialog.h"
#include "resources/ResourceIds.h"
#include "store/ValueType.h"
#include "ui/tree/KeyTree.h"
#include "ui/values/ValueList.h"
#include "ui/window/MainWindow.h"

RegistryView* MainCommandHandler::targetView() const
{
    if (valueList_->hasFocus())
        return valueList_;
    return keyTree_;
}

bool MainCommandHandler::command(ICommandEvent& event)
{
    switch (event.commandId()) {
    case CommandId::exit: mainWindow_->close(); break;
    case CommandId::statusBar: mainWindow_->toggleStatusLine(); break;
    case CommandId::splitBar: mainWindow_->toggleSplitOrientation(); break;
    case CommandId::refresh: mainWindow_->refreshTree(); break;
    case CommandId::generalHelp: mainWindow_->helpWindow.show(HelpId::generalHelpPanel); break;
    case CommandId::print: {
        PrintOptionsDialog dialog(WindowId::printOptions, *mainWindow_);
        break;
    }
    case CommandId::find: mainWindow_->find(true); break;
    case CommandId::findNext: mainWindow_->find(false); break;
    case CommandId::importRegistryFile: mainWindow_->showImportDialog(); break;
    case CommandId::exportRegistryFile: mainWindow_->showExportDialog(); break;
    case CommandId::openProfile: mainWindow_->showOpenProfileDialog(); break;
    case CommandId::closeProfile: mainWindow_->closeSelectedProfile(); break;
    case CommandId::programInformation: {
        const AboutDialog about(DialogId::aboutFrame, mainWindow_);
        break;
    }
    case CommandId::newKey: targetView()->newKey(); break;
    case CommandId::newStringValue: targetView()->newValue(ValueTypeString); break;
    case CommandId::newBinaryValue: targetView()->newValue(ValueTypeBinary); break;
    case CommandId::newDwordValue: targetView()->newValue(ValueTypeDword); break;
    case CommandId::deleteSelected: targetView()->deleteSelected(); break;
    case CommandId::renameSelected: targetView()->renameSelected(); break;
    case CommandId::expand: targetView()->toggleExpand(); break;
    case CommandId::modify: targetView()->modify(); break;
    default:
        // Disconnect and every id outside the table.
        break;
    }
    return false;
}
