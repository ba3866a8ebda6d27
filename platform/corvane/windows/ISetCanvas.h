#pragma once
// A canvas that lines up its child windows in a row, in the order they were
// created, with an optional group text framing them. It is a dialog canvas: the
// keys its controls leave go to DialogKeyHandler. First thread only.

#include "platform/corvane/core/IString.h"
#include "platform/corvane/core/IWindow.h"
#include "platform/corvane/windows/DialogKeyHandler.h"

class QBoxLayout;
class QGroupBox;

class ISetCanvas : public IWindow {
public:
    enum Style : unsigned long {
        horizontal = 0x0001,
        vertical = 0x0002,
    };
    static unsigned long defaultStyle() { return horizontal; }

    ISetCanvas(unsigned long id, IWindow* parent, IWindow* owner, unsigned long style = defaultStyle());

    // An empty text: no frame around the row.
    ISetCanvas& setText(const IString& text);
    IString text() const;

protected:
    void childAttached(IWindow* child) override;

private:
    QGroupBox* box_;
    QBoxLayout* row_;
    DialogKeyHandler keys_;
};
