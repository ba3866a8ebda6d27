/*
 * Shows a program icon centred in a label; the constructor and later changes share setIcon, which
 * records an id only once its icon is found.
 */
#include "platform/corvane/windows/IIconControl.h"

#include "platform/corvane/windows/IApplication.h"
#include "platform/corvane/windows/ProgramIcon.h"

#include <QIcon>
#include <QLabel>
#include <QStyle>

IIconControl::IIconControl(unsigned long id, IWindow* parent, IWindow* owner, unsigned long iconId)
{
    IApplication::current().startWindowSystem();
    label_ = new QLabel(parent ? parent->widget() : nullptr);
    label_->setAlignment(Qt::AlignCenter);
    attachWidget(label_, id, owner);
    // An id without an icon is not reported here: the label stays empty and iconId() gives 0.
    if (iconId != 0)
        setIcon(iconId);
}

bool IIconControl::setIcon(unsigned long iconId)
{
    const QIcon icon = programIcon(iconId);
    if (icon.isNull())
        return false;
    const int extent = label_->style()->pixelMetric(QStyle::PM_LargeIconSize);
    label_->setPixmap(icon.pixmap(extent, extent));
    iconId_ = iconId;
    return true;
}
