#pragma once
// A frame with a title drawn around other controls of the same parent. It lies
// below them and lets the mouse through, so the controls it frames stay usable
// wherever it is placed. First thread only.

#include "platform/corvane/core/IString.h"
#include "platform/corvane/core/IWindow.h"

class QGroupBox;

class IGroupBox : public IWindow {
public:
    IGroupBox(unsigned long id, IWindow* parent, IWindow* owner);

    IGroupBox& setText(const IString& text);
    IString text() const;

private:
    QGroupBox* box_;
};
