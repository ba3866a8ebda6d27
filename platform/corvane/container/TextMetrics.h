#pragma once
// Text and window metrics of the window system: the box around a text in a
// presentation space, font metrics, and system values.

#include "platform/corvane/container/IGraphicContext.h"
#include "platform/corvane/windows/WinPointer.h"

// Corners of a text's box, relative to the start of its baseline (y upward).
inline constexpr long TXTBOX_TOPLEFT = 0;
inline constexpr long TXTBOX_BOTTOMLEFT = 1;
inline constexpr long TXTBOX_TOPRIGHT = 2;
inline constexpr long TXTBOX_BOTTOMRIGHT = 3;
inline constexpr long TXTBOX_CONCAT = 4;
inline constexpr long TXTBOX_COUNT = 5;

// Fills points (count of them, up to TXTBOX_COUNT) with the box of the length bytes
// of text in the space's current font; false for a bad argument.
bool GpiQueryTextBox(HPS space, long length, const char* text, long count, POINTL* points);

// The font's average character width and its largest descender, in pixels.
long averageCharWidth(const IFont& font);
long maxDescender(const IFont& font);

// System values.
inline constexpr long SV_CXVSCROLL = 3; // width of a vertical scroll bar
long WinQuerySysValue(HWND desktop, long id);
