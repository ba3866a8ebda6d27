#include "platform/corvane/windows/MenuStyle.h"

#include <QApplication>
#include <QPointer>
#include <QStyleOptionFocusRect>

QStyle* MenuStyle::instance()
{
    static QPointer<MenuStyle> style;
    if (!style) {
        style = new MenuStyle;
        style->setParent(qApp);
    }
    return style;
}

int MenuStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returnData) const
{
    if (hint == SH_Menu_AllowActiveAndDisabled)
        return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void MenuStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    // Styles highlight no disabled item, so the user would not see where the keys are.
    if (element == CE_MenuItem && (option->state & State_Selected) && !(option->state & State_Enabled)) {
        QStyleOptionFocusRect frame;
        frame.QStyleOption::operator=(*option);
        frame.rect = option->rect.adjusted(2, 1, -2, -1);
        // Some styles draw the frame only for a focus that the keyboard moved.
        frame.state |= State_KeyboardFocusChange;
        QProxyStyle::drawPrimitive(PE_FrameFocusRect, &frame, painter, widget);
    }
}
