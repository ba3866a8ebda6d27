/*
 * Wraps a QGroupBox used as mere decoration, which takes neither mouse nor focus.
 */
#include "platform/corvane/windows/IGroupBox.h"

#include "platform/corvane/windows/IApplication.h"

#include <QGroupBox>

IGroupBox::IGroupBox(unsigned long id, IWindow* parent, IWindow* owner)
{
    IApplication::current().startWindowSystem();
    box_ = new QGroupBox(parent ? parent->widget() : nullptr);
    box_->setAttribute(Qt::WA_TransparentForMouseEvents);
    box_->setFocusPolicy(Qt::NoFocus);
    // This puts the box below the siblings that exist now; controls created later are stacked
    // above it by Qt.
    box_->lower();
    attachWidget(box_, id, owner);
}

IGroupBox& IGroupBox::setText(const IString& text)
{
    box_->setTitle(QString::fromUtf8(text.c_str(), static_cast<qsizetype>(text.length())));
    return *this;
}

IString IGroupBox::text() const
{
    return IString(box_->title().toStdString());
}
