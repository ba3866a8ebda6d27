#pragma once
// The edit of the string editor: a multi-line edit whose dialog keys go to its
// parent canvas (StringEditKeyHandler), at least 100 pixels wide and one and
// three quarter lines of its font high. First thread only.

#include "dialogs/StringEditKeyHandler.h"
#include "platform/corvane/windows/IMultiLineEdit.h"
#include "platform/corvane/windows/ISize.h"

class StringValueEdit : public IMultiLineEdit {
public:
    StringValueEdit(unsigned long id, IWindow* parent);

    ISize calcMinimumSize() const override;

private:
    StringEditKeyHandler keys_;
};
