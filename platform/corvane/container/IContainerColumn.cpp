/*
 * Holds what a details-view column shows and how, and reads or writes the matching text of a
 * record. The source is a member pointer if one was given, otherwise the field choice. Setters
 * store their value first and then call changed, which notifies the container if there is one.
 */
#include "platform/corvane/container/IContainerColumn.h"

#include "platform/corvane/container/ICnrCtl.h"
#include "platform/corvane/container/ICnrObj.h"

// An icon column swaps the text style for icon and keeps the alignment: the default 0x0411 becomes
// 0x0412.
IContainerColumn::IContainerColumn(Field field, unsigned long headingStyle, unsigned long dataStyle)
    : field_(field), headingStyle_(headingStyle), dataStyle_(field == isIcon ? (dataStyle & ~text) | icon : dataStyle)
{
}

IContainerColumn::IContainerColumn(IString ICnrObj::*member, unsigned long headingStyle, unsigned long dataStyle)
    : member_(member), headingStyle_(headingStyle), dataStyle_(dataStyle)
{
}

IContainerColumn::~IContainerColumn()
{
    if (container_)
        container_->removeColumn(this);
}

IContainerColumn& IContainerColumn::setHeadingText(const IString& text)
{
    heading_ = text;
    changed();
    return *this;
}

IContainerColumn& IContainerColumn::setHeadingStyle(unsigned long style)
{
    headingStyle_ = style;
    changed();
    return *this;
}

IContainerColumn& IContainerColumn::setDataStyle(unsigned long style)
{
    dataStyle_ = style;
    changed();
    return *this;
}

unsigned long IContainerColumn::displayWidth() const
{
    return width_;
}

IContainerColumn& IContainerColumn::setDisplayWidth(unsigned long width)
{
    width_ = width;
    changed();
    return *this;
}

IContainerColumn& IContainerColumn::showSeparators(unsigned long separators)
{
    separators_ = separators;
    changed();
    return *this;
}

const IString& IContainerColumn::textOf(const ICnrObj& record) const
{
    static const IString none;
    // The member pointer was cast down to the ICnrObj type, so the record must really be of the
    // class that declares the field; otherwise this access is undefined.
    if (member_)
        return record.*member_;
    // The static empty string lets the icon column return a reference that stays valid after the
    // call.
    return field_ == isIconText ? record.iconText() : none;
}

void IContainerColumn::storeText(ICnrObj& record, const IString& text) const
{
    if (member_) {
        record.*member_ = text;
        // A plain assignment tells the container nothing, so the redraw is requested here;
        // setIconText in the other branch does that itself.
        record.refresh();
    } else if (field_ == isIconText) {
        record.setIconText(text);
    }
}

void IContainerColumn::changed()
{
    if (container_)
        container_->columnChanged(this);
}
