/*
 * Wraps a QCheckBox as an IWindow and turns its toggled signal into a select event for the
 * handlers. The window system is started first, because Qt allows no widget before its application
 * object exists.
 */
#include "platform/corvane/windows/ICheckBox.h"

#include "platform/corvane/windows/IApplication.h"
#include "platform/corvane/windows/IWindowEvent.h"
#include "platform/corvane/windows/MnemonicText.h"
#include "platform/corvane/windows/WindowLink.h"

#include <QCheckBox>

ICheckBox::ICheckBox(unsigned long id, IWindow* parent, IWindow* owner, unsigned long style)
{
    IApplication::current().startWindowSystem();
    box_ = new QCheckBox(parent ? parent->widget() : nullptr);
    box_->setFocusPolicy(style & tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    attachWidget(box_, id, owner);
    WindowLink::of(this)->translateInput();
    // toggled comes only with a real change, so select(true) on a checked box sends nothing.
    // Naming box_ as the context ends the connection with the widget.
    QObject::connect(box_, &QCheckBox::toggled, box_, [this] {
        IWindowEvent selected(this, IWindowEvent::select);
        WindowLink::of(this)->dispatch(selected);
    });
}

ICheckBox& ICheckBox::setText(const IString& text)
{
    box_->setText(mnemonicText(text));
    return *this;
}

IString ICheckBox::text() const
{
    return IString(box_->text().toStdString());
}

ICheckBox& ICheckBox::select(bool checked)
{
    box_->setChecked(checked);
    return *this;
}

bool ICheckBox::isSelected() const
{
    return box_->isChecked();
}
