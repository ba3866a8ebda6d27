#pragma once
// The text of a message box as the program composes it, in a buffer of 256 bytes:
// the first 255 bytes, without a character that the cut would split in two.

#include "platform/corvane/core/IString.h"

#include <string>

IString messageText(std::string text);
