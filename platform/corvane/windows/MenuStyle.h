#pragma once
// The look of every menu the class library makes: the application's style, except
// that the keyboard may rest on a disabled item, so that F1 there names that item
// (which still cannot be chosen), and a dotted frame shows that it rests there. One
// style serves all menus; it lives as long as the application. First thread only.

#include <QProxyStyle>

class MenuStyle : public QProxyStyle {
public:
    // The one style, made on first use.
    static QStyle* instance();

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;

private:
    MenuStyle() = default;
};
