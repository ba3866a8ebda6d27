#include "platform/corvane/windows/IPushButton.h"

#include "platform/corvane/windows/IApplication.h"
#include "platform/corvane/windows/ICommandEvent.h"
#include "platform/corvane/windows/IFrameWindow.h"
#include "platform/corvane/windows/IHelpWindow.h"
#include "platform/corvane/windows/MnemonicText.h"
#include "platform/corvane/windows/WindowLink.h"

#include <QPushButton>

IPushButton::IPushButton(unsigned long id, IWindow* parent, IWindow* owner, unsigned long style) : help_(style & help)
{
    IApplication::current().startWindowSystem();
    button_ = new QPushButton(parent ? parent->widget() : nullptr);
    // Enter on a button that has the focus presses that button, as in any dialog.
    button_->setAutoDefault(true);
    button_->setDefault(style & defaultButton);
    button_->setFocusPolicy(style & tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    attachWidget(button_, id, owner);
    WindowLink::of(this)->translateInput();
    QObject::connect(button_, &QPushButton::clicked, button_, [this] { pressed(); });
}

void IPushButton::pressed()
{
    if (!help_) {
        WindowLink::sendCommand(owner(), IWindowEvent::command, id(), ICommandEvent::pushButton);
        return;
    }
    auto* frame = dynamic_cast<IFrameWindow*>(WindowLink::windowOf(button_->window()));
    for (IWindow* up = frame; up; up = up->owner())
        if (auto* served = dynamic_cast<IFrameWindow*>(up); served && served->helpWindow()) {
            served->helpWindow()->showContextHelp(frame, 0, nullptr);
            return;
        }
}

IPushButton& IPushButton::setText(const IString& text)
{
    button_->setText(mnemonicText(text));
    return *this;
}

IString IPushButton::text() const
{
    return IString(button_->text().toStdString());
}

IPushButton& IPushButton::enableDefault(bool isDefault)
{
    button_->setDefault(isDefault);
    return *this;
}

bool IPushButton::isDefault() const
{
    return button_->isDefault();
}

IPushButton& IPushButton::click()
{
    button_->click();
    return *this;
}
