#pragma once
// What Find remembers between its steps, one per main window: the options and the
// text taken from the Find window, and where the last step stopped (the key and
// value last visited and the cursors over the two views), so that Find Next
// resumes right after the last hit. Flags are 0 or 1.
//
// The record pointers are never followed once the records may have gone:
// currentKeySerial names the key record as well, and the engine checks the
// pointers against the live records before a step uses them.
//
// First thread only.

#include "platform/corvane/container/ICnrCtl.h"
#include "platform/corvane/core/IString.h"

#include <cstdint>
#include <memory>

class KeyRecord;
class ValueRecord;

struct FindState {
    std::uint32_t lookAtKeys = 1;
    std::uint32_t lookAtData = 1;
    std::uint32_t lookAtValues = 1;
    std::uint32_t matchWholeString = 0;
    // The last step ended on a hit.
    std::uint32_t found = 0;
    // The last step returned on a value hit; the next continues after it.
    std::uint32_t resumeAfterValue = 0;
    // The text holds hexadecimal digits only: it may be compared with data that
    // are not strings.
    std::uint32_t textIsHexDigits = 0;
    // Cancel was pressed in the progress window.
    std::uint32_t cancelRequested = 0;
    // The key of a value hit is selected already (the second pass over its values).
    std::uint32_t keySelectedForValueHit = 0;
    // The last search ended without a hit, or was cancelled.
    std::uint32_t finished = 0;
    KeyRecord* startKey = nullptr;
    KeyRecord* currentKey = nullptr;
    ValueRecord* currentValue = nullptr;
    std::unique_ptr<ICnrCtl::ObjectCursor> keyCursor;
    std::unique_ptr<ICnrCtl::ObjectCursor> valueCursor;
    IString searchText;
    // searchText with A-Z lowered.
    IString searchTextLower;
    std::uint32_t currentKeySerial = 0;

    // Forgets the position; keeps the options, the texts, textIsHexDigits,
    // keySelectedForValueHit and finished.
    void resetFindState();
    // Takes text as the search text.
    void setSearchText(const IString& text);
};
