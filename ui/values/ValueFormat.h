#pragma once
// The text of a value as the Data column shows it:
//   string types (1, 5, 7)  "text" in double quotes; the "(Default)" row with no
//                           data reads notSetText
//   DWORD types (2, 3)      0x0000002a (42); nothing when there are no data
//   every other type        05 ab ...; emptyBinaryText when there are no data
// A text of maxChars − 1 characters or more is cut to its first maxChars − 9
// followed by " ..."; only that much of the data is ever read, so a cell costs the
// same for a value of 16 MB as for one of 16 bytes. A cut never splits a UTF-8
// character.

#include "platform/corvane/core/IString.h"

#include <string>

class TextWidths;
class ValueRecord;

struct ValueTexts {
    IString notSetText;
    IString emptyBinaryText;
};

// Replaces out with the text (so one buffer serves many records).
void formatValue(const ValueRecord& record, long maxChars, const ValueTexts& texts, std::string& out);

// The budget counts characters of average width; a text of wider ones would still
// run past its cell. Cuts out (whole UTF-8 characters) until it is at most room
// pixels wide with " ..." at its end; a text that fits stays as it is.
void fitToWidth(std::string& out, long room, const TextWidths& widths);
