#include "ui/window/OpenProfileDialogHandler.h"

#include "dialogs/MessageText.h"
#include "platform/corvane/core/IResourceLibrary.h"
#include "platform/corvane/windows/IFileDialog.h"
#include "platform/corvane/windows/IMessageBox.h"
#include "platform/profile/Profile.h"
#include "resources/ResourceIds.h"

bool OpenProfileDialogHandler::checkChosenFile(const IString& file, IFileDialog& dialog)
{
    if (const HINI profile = PrfOpenProfile(0, file)) {
        PrfCloseProfile(profile);
        return true;
    }
    IMessageBox box(&dialog);
    box.setTitle(resourceLibrary_->loadString(StringId::invalidFileTitle));
    box.show(messageText(file.text() + " " + resourceLibrary_->loadString(StringId::invalidFileText).text()),
             IMessageBox::okButton | IMessageBox::errorIcon);
    return false;
}
