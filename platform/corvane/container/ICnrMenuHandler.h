#pragma once
// Receives the pop-up menu requests of a container control (right button, the
// menu key, Shift+F10). The default makes no menu.

#include "platform/corvane/windows/IHandler.h"
#include "platform/corvane/windows/IPoint.h"
#include "platform/corvane/windows/IWindowEvent.h"

class ICnrCtl;
class ICnrObj;

class ICnrMenuEvent : public IWindowEvent {
public:
    ICnrMenuEvent(ICnrCtl* container, ICnrObj* object, const IPoint& position, bool fromKeyboard);

    ICnrCtl* container() const { return container_; }
    // The record under the pointer (the cursored record for a request from the
    // keyboard); null over empty space.
    ICnrObj* object() const { return object_; }
    // Where the request was made, in the container window's coordinates (origin at
    // the top left of ICnrCtl::widget()); also what ICnrCtl::columnUnderPoint takes.
    const IPoint& mousePosition() const { return position_; }
    bool isFromKeyboard() const { return fromKeyboard_; }

private:
    ICnrCtl* container_;
    ICnrObj* object_;
    IPoint position_;
    bool fromKeyboard_;
};

class ICnrMenuHandler : public IHandler {
public:
    bool dispatchHandlerEvent(IEvent& event) override;

protected:
    // Makes and shows the menu for the request; true when the request was handled.
    virtual bool makePopUpMenu(ICnrMenuEvent& event);
};
