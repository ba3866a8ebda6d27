#include "ui/window/FindState.h"

#include "ui/window/FindMatch.h"

void FindState::resetFindState()
{
    startKey = nullptr;
    currentKey = nullptr;
    currentKeySerial = 0;
    currentValue = nullptr;
    keyCursor.reset();
    valueCursor.reset();
    resumeAfterValue = 0;
    found = 0;
    cancelRequested = 0;
}

void FindState::setSearchText(const IString& text)
{
    textIsHexDigits = FindMatch::isHexDigits(text.view());
    searchText = text;
    searchTextLower = FindMatch::lowered(text.view());
}
