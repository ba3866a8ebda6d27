#include "ui/window/NotifyHandler.h"

#include "dialogs/MessageText.h"
#include "platform/corvane/windows/IMessageBox.h"
#include "resources/ResourceIds.h"
#include "ui/tree/KeyRecord.h"
#include "ui/window/MainWindow.h"

#include <memory>
#include <sstream>
#include <string>
#include <utility>

bool NotifyHandler::dispatchHandlerEvent(IEvent& event)
{
    if (event.eventId() <= NotifyEventBase || event.eventId() > NotifyEventBase + NotifyProfileImported)
        return false;
    if (reacting_) {
        waiting_.push_back(event);
        return true;
    }
    struct Reacting {
        bool& flag;
        explicit Reacting(bool& flag) : flag(flag) { flag = true; }
        ~Reacting() { flag = false; }
    } reactingNow(reacting_);
    react(event);
    while (!waiting_.empty()) {
        const IEvent next = waiting_.front();
        waiting_.pop_front();
        react(next);
    }
    return true;
}

void NotifyHandler::react(const IEvent& event)
{
    NotifyEvent notification(event);
    const std::unique_ptr<NotifyPayload> payload(notification.payload());
    dispatchNotification(notification);
}

int NotifyHandler::dispatchNotification(NotifyEvent& event)
{
    switch (event.notificationCode()) {
    case NotifyImportFailed: onImportFailed(event); break;
    case NotifyImportDone: onImportDone(event); break;
    case NotifyExportFailed: onExportFailed(event); break;
    case NotifyExportDone: onExportDone(event); break;
    case NotifyPrintFailed: onPrintFailed(event); break;
    case NotifyPrintDone: onPrintDone(event); break;
    case NotifyProfileImported: onProfileImported(event); break;
    default: break;
    }
    return 1;
}

void NotifyHandler::onImportFailed(NotifyEvent& event)
{
    std::ostringstream text;
    text << mainWindow_->resourceLibrary.loadString(StringId::importFailedText).text()
         << event.notificationText().text();
    showMessage(StringId::importTitle, text.str(), IMessageBox::errorIcon);
}

void NotifyHandler::onImportDone(NotifyEvent& event)
{
    const IResourceLibrary& strings = mainWindow_->resourceLibrary;
    std::ostringstream text;
    text << strings.loadString(StringId::importOfText).text() << event.notificationText().text()
         << strings.loadString(StringId::completedText).text();
    showMessage(StringId::importTitle, text.str(), IMessageBox::informationIcon);
    mainWindow_->rebuildTree(true);
}

void NotifyHandler::onExportFailed(NotifyEvent& event)
{
    std::ostringstream text;
    text << mainWindow_->resourceLibrary.loadString(StringId::exportFailedText).text()
         << event.notificationText().text();
    showMessage(StringId::exportTitle, text.str(), IMessageBox::errorIcon);
}

void NotifyHandler::onExportDone(NotifyEvent& event)
{
    const IResourceLibrary& strings = mainWindow_->resourceLibrary;
    std::ostringstream text;
    text << strings.loadString(StringId::exportOfText).text() << event.notificationText().text()
         << strings.loadString(StringId::completedText).text();
    showMessage(StringId::exportTitle, text.str(), IMessageBox::informationIcon);
}

void NotifyHandler::onPrintFailed(NotifyEvent& event)
{
    std::ostringstream text;
    text << mainWindow_->resourceLibrary.loadString(StringId::printFailedText).text()
         << event.notificationText().text();
    showMessage(StringId::printTitle, text.str(), IMessageBox::errorIcon);
}

void NotifyHandler::onPrintDone(NotifyEvent& event)
{
    std::ostringstream text;
    text << event.notificationText().text() << mainWindow_->resourceLibrary.loadString(StringId::spooledText).text();
    showMessage(StringId::printTitle, text.str(), IMessageBox::informationIcon);
}

void NotifyHandler::onProfileImported(NotifyEvent& event)
{
    const IString pattern = "\"" + event.notificationText() + "\"";
    if (!hasRecordLike(pattern))
        mainWindow_->addProfileToTree(event.notificationText());
}

bool NotifyHandler::hasRecordLike(const IString& pattern) const
{
    for (KeyRecord* record : mainWindow_->keyTree.childrenOf(nullptr))
        if (record->iconText().matchesWildcard(pattern.view()))
            return true;
    return false;
}

void NotifyHandler::showMessage(unsigned long titleId, const IString& text, unsigned long icon)
{
    IMessageBox box(mainWindow_);
    box.setTitle(mainWindow_->resourceLibrary.loadString(titleId));
    box.show(messageText(text.text()), IMessageBox::okButton | icon, 0);
}
