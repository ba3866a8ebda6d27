#pragma once
// Receives the start and the end of in-place edits in a container control.
//
// beginEdit comes once the edit window is open; a handler may close the edit at
// once (ICnrCtl::closeEdit). endEdit comes when the user finished the edit (Enter,
// Tab, a click elsewhere, or ICnrCtl::closeEdit), with the edited text; unhandled,
// the container stores that text in the record (its text, or the field that the
// column shows). Escape ends the edit with no endEdit and no change.

#include "platform/corvane/core/IString.h"
#include "platform/corvane/windows/IHandler.h"
#include "platform/corvane/windows/IWindowEvent.h"

class ICnrCtl;
class ICnrObj;
class IContainerColumn;
class IWindow;

class ICnrEditEvent : public IWindowEvent {
public:
    ICnrEditEvent(ICnrCtl* container, unsigned long eventId, ICnrObj* object, IContainerColumn* column,
                  IWindow* editWindow, IString newText = IString());

    ICnrCtl* container() const { return container_; }
    ICnrObj* object() const { return object_; }
    // The details-view column being edited; null for the record's text in tree view.
    IContainerColumn* column() const { return column_; }
    // The window the user types in.
    IWindow* editWindow() const { return editWindow_; }
    // endEdit: the text as the user left it (bytes the user did not change are the
    // record's own).
    const IString& newText() const { return newText_; }

private:
    ICnrCtl* container_;
    ICnrObj* object_;
    IContainerColumn* column_;
    IWindow* editWindow_;
    IString newText_;
};

class ICnrEditHandler : public IHandler {
public:
    bool dispatchHandlerEvent(IEvent& event) override;

    // A handler (a keyboard handler, say) that is attached to the edit window of
    // every in-place edit this handler sees begin; null for none.
    ICnrEditHandler& setEditWindowHandler(IHandler* handler)
    {
        editWindowHandler_ = handler;
        return *this;
    }

protected:
    virtual bool beginEdit(ICnrEditEvent& event);
    virtual bool endEdit(ICnrEditEvent& event);

private:
    IHandler* editWindowHandler_ = nullptr;
};
