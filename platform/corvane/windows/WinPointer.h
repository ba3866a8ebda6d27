#pragma once
// The windowing system's mouse-pointer calls: the system pointers, the pointer set
// on the desktop, and the pointer's position on the screen.

#include "platform/corvane/core/IWindow.h"

using HPOINTER = IPointerHandle;
using HWND = IWindow*;
inline constexpr HWND HWND_DESKTOP = nullptr;

// System pointer ids.
inline constexpr long SPTR_ARROW = 1;
inline constexpr long SPTR_TEXT = 2;
inline constexpr long SPTR_WAIT = 3;

struct POINTL {
    long x;
    long y;
};

// The system pointer with id; 0 for an unknown id. copy is accepted for the
// window system's sake: system pointers are never destroyed, so no copy is made.
HPOINTER WinQuerySysPointer(HWND desktop, long id, bool copy);

// Shows pointer at once, wherever the mouse is, until another is set; the arrow
// (or 0) gives each window its own pointer back.
bool WinSetPointer(HWND desktop, HPOINTER pointer);

// The pointer position in screen coordinates.
bool WinQueryPointerPos(HWND desktop, POINTL* position);
bool WinSetPointerPos(HWND desktop, long x, long y);
