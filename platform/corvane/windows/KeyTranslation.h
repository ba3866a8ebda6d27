#pragma once
// Turns a key press of Qt into the keyboard event of the class library.

#include "platform/corvane/windows/IKeyboardHandler.h"

class QKeyEvent;

IKeyboardEvent keyboardEventOf(IWindow* window, const QKeyEvent& key);
