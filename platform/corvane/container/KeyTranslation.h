#pragma once
// Turns a key press of Qt into the keyboard event of the container library.

#include "platform/corvane/container/IKeyboardHandler.h"

class QKeyEvent;

IKeyboardEvent keyboardEventOf(IWindow* window, const QKeyEvent& key);
