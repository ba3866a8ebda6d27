#pragma once
// One item of a menu as the menu holds it: id, text ("~" before the mnemonic),
// whether it is a separator or opens a submenu, and its state.

#include "platform/corvane/core/IString.h"

class IMenuItem {
public:
    enum Style : unsigned long { plainItem = 0, separator = 0x0004, submenu = 0x0010, systemCommand = 0x0040 };

    explicit IMenuItem(unsigned long id, unsigned long style = plainItem) : id_(id), style_(style) {}

    unsigned long id() const { return id_; }
    const IString& text() const { return text_; }
    IMenuItem& setText(const IString& text)
    {
        text_ = text;
        return *this;
    }

    bool isSeparator() const { return style_ & separator; }
    bool isSubmenu() const { return style_ & submenu; }
    bool isSystemCommand() const { return style_ & systemCommand; }

    bool isDisabled() const { return disabled_; }
    IMenuItem& setDisabled(bool disabled = true)
    {
        disabled_ = disabled;
        return *this;
    }
    bool isChecked() const { return checked_; }
    IMenuItem& setChecked(bool checked = true)
    {
        checked_ = checked;
        return *this;
    }

private:
    unsigned long id_;
    unsigned long style_;
    IString text_;
    bool disabled_ = false;
    bool checked_ = false;
};
