#pragma once
// Ids of the events that the container control and its edit window send to their
// handlers (IWindowEvent::eventId()). Keys, focus and size changes are the windows
// part's own events, sent by the container in the same way.

#include "platform/corvane/windows/IWindowEvent.h"

namespace CnrEventIds {
enum : unsigned long {
    emphasis = 0x1201,
    expanded = 0x1202,
    collapsed = 0x1203,
    enter = 0x1204,
    help = 0x1205,
    beginEdit = 0x1206,
    endEdit = 0x1207,
    popUpMenu = 0x1208,
    drawItem = 0x1209,
    keyPress = IWindowEvent::keyPress,
    gotFocus = IWindowEvent::gotFocus,
    lostFocus = IWindowEvent::lostFocus,
    resize = IWindowEvent::resize,
    controlPointer = 0x120E,
};
}
