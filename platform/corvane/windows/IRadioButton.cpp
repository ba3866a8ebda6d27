#include "platform/corvane/windows/IRadioButton.h"

#include "platform/corvane/windows/IApplication.h"
#include "platform/corvane/windows/IWindowEvent.h"
#include "platform/corvane/windows/MnemonicText.h"
#include "platform/corvane/windows/WindowLink.h"

#include <QRadioButton>

IRadioButton::IRadioButton(unsigned long id, IWindow* parent, IWindow* owner, unsigned long style)
{
    IApplication::current().startWindowSystem();
    button_ = new QRadioButton(parent ? parent->widget() : nullptr);
    button_->setFocusPolicy(style & tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    attachWidget(button_, id, owner);
    WindowLink::of(this)->translateInput();
    QObject::connect(button_, &QRadioButton::toggled, button_, [this](bool on) {
        if (!on)
            return;
        IWindowEvent selected(this, IWindowEvent::select);
        WindowLink::of(this)->dispatch(selected);
    });
}

IRadioButton& IRadioButton::setText(const IString& text)
{
    button_->setText(mnemonicText(text));
    return *this;
}

IString IRadioButton::text() const
{
    return IString(button_->text().toStdString());
}

IRadioButton& IRadioButton::select()
{
    button_->setChecked(true);
    return *this;
}

bool IRadioButton::isSelected() const
{
    return button_->isChecked();
}
