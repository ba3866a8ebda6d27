#pragma once
// The frame every value editor is built on: a "Name" row with the value's name in
// a pale grey read-only field, a "Data" label, a cell (column 2, row 8) for the
// editor's own data control, and the Ok, Cancel and Help buttons. An editor
// stores its data into the caller's variable on Ok (storeValue) and never touches
// the store; the caller runs it with showModally, which gives 1 after Ok and 0
// after Cancel, Escape or the frame's close. It lives on the caller's stack on
// the first thread.

#include "dialogs/DialogButtonRow.h"
#include "platform/corvane/core/IString.h"
#include "platform/corvane/windows/IEntryField.h"
#include "platform/corvane/windows/IFrameWindow.h"
#include "platform/corvane/windows/IMultiCellCanvas.h"
#include "platform/corvane/windows/IStaticText.h"

#include <memory>

class ValueDialogCommandHandler;

class ValueEditDialog : public IFrameWindow {
public:
    ValueEditDialog(IWindow* owner, unsigned long frameId, unsigned long titleId, const IString& valueName);
    ~ValueEditDialog() override;

    // Puts the edited data into the caller's variable.
    virtual bool storeValue() = 0;
    // Repairs data the control may not hold; true when it did. The base has none.
    virtual bool isValueInvalid();

    IMultiCellCanvas& canvas() { return canvas_; }
    DialogButtonRow& buttons() { return buttons_; }
    IEntryField& nameField() { return nameField_; }

protected:
    // Puts control in the data cell, sizes the frame to its canvas and centres it
    // on the owner.
    void placeDataControl(IWindow& control);

private:
    IMultiCellCanvas canvas_;
    DialogButtonRow buttons_;
    IStaticText nameLabel_;
    IStaticText dataLabel_;
    IEntryField nameField_;
    std::unique_ptr<ValueDialogCommandHandler> commands_;
};
