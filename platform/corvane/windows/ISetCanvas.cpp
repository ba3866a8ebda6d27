#include "platform/corvane/windows/ISetCanvas.h"

#include "platform/corvane/windows/IApplication.h"
#include "platform/corvane/windows/WindowLink.h"

#include <QBoxLayout>
#include <QGroupBox>

namespace {
// Without a text the group box draws no frame and takes no room for one.
constexpr const char* frameless = "QGroupBox { border: 0; margin: 0; padding: 0; }";
}

ISetCanvas::ISetCanvas(unsigned long id, IWindow* parent, IWindow* owner, unsigned long style)
{
    IApplication::current().startWindowSystem();
    box_ = new QGroupBox(parent ? parent->widget() : nullptr);
    box_->setStyleSheet(frameless);
    box_->setFocusPolicy(Qt::NoFocus);
    row_ = new QBoxLayout(style & vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, box_);
    row_->setContentsMargins(4, 4, 4, 4);
    row_->setSpacing(6);
    attachWidget(box_, id, owner);
    WindowLink::of(this)->translateInput();
    keys_.handleEventsFor(this);
}

void ISetCanvas::childAttached(IWindow* child)
{
    if (QWidget* widget = child->widget())
        row_->addWidget(widget);
}

ISetCanvas& ISetCanvas::setText(const IString& text)
{
    box_->setTitle(QString::fromUtf8(text.c_str(), static_cast<qsizetype>(text.length())));
    box_->setStyleSheet(text.isEmpty() ? frameless : "");
    return *this;
}

IString ISetCanvas::text() const
{
    return IString(box_->title().toStdString());
}
