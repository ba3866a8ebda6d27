// The main window's search engine: one step of Find over the key tree and the
// value list, from the start key through the rest of the tree in pre-order, each
// key's name first and then its values, name before data for each.

#include "ui/window/MainWindow.h"

#include "platform/corvane/windows/IMessageBox.h"
#include "resources/ResourceIds.h"
#include "store/ValueType.h"
#include "ui/tree/KeyRecord.h"
#include "ui/tree/RecordCompareFn.h"
#include "ui/values/ValueRecord.h"
#include "ui/window/FindDialog.h"
#include "ui/window/FindMatch.h"
#include "ui/window/SearchProgressWindow.h"

namespace {

bool listHolds(const ICnrCtl& list, const ICnrObj* record)
{
    ICnrCtl::ObjectCursor cursor(list);
    for (ICnrObj* row = cursor.first(); row; row = cursor.next())
        if (row == record)
            return true;
    return false;
}

} // namespace

bool MainWindow::matchesSearchText(const IString& text) const
{
    return FindMatch::matchesText(text.view(), findState.searchTextLower.view(), findState.matchWholeString);
}

void MainWindow::dropVanishedPosition()
{
    FindState& state = findState;
    if (state.currentKey && KeyRecord::find(state.currentKeySerial) != state.currentKey) {
        state.currentKey = nullptr;
        state.currentKeySerial = 0;
        state.currentValue = nullptr;
        state.valueCursor.reset();
    }
    // The list was filled again since (another key was selected meanwhile).
    if (state.currentValue && !listHolds(valueList, state.currentValue)) {
        state.currentValue = nullptr;
        state.valueCursor.reset();
    }
}

bool MainWindow::matchValueData(ValueRecord* record)
{
    const FindState& state = findState;
    if (!state.lookAtData)
        return false;
    const std::string_view pattern = state.searchTextLower.view();
    switch (record->valueType()) {
    case ValueTypeString: return matchesSearchText(record->displayText);
    case ValueTypeDword:
    case ValueTypeDwordAlternate:
        return state.textIsHexDigits && record->valueLength() != 0 &&
               FindMatch::matchesDword(record->dwordValue(), pattern);
    default:
        return state.textIsHexDigits &&
               FindMatch::matchesBytes(record->valueData(), record->valueLength(), pattern, state.matchWholeString);
    }
}

bool MainWindow::searchKeyValues(KeyRecord* key)
{
    FindState& state = findState;
    if (state.valueCursor) {
        if (!state.valueCursor->isValid())
            state.valueCursor->setCurrent(state.currentValue);
        if (state.resumeAfterValue)
            state.valueCursor->setToNext();
        state.resumeAfterValue = 0;
    } else {
        valueList.showValuesOf(key, false);
        state.valueCursor = std::make_unique<ICnrCtl::ObjectCursor>(valueList);
        state.valueCursor->setToFirst();
    }

    while (auto* record = static_cast<ValueRecord*>(state.valueCursor->current())) {
        if (state.cancelRequested || findSlice.pauseAt(key))
            return false;
        bool nameMatched = false;
        if (record != state.currentValue) {
            state.currentValue = record;
            nameMatched = state.lookAtValues && matchesSearchText(record->valueName());
        }
        if (!nameMatched && !matchValueData(record)) {
            state.valueCursor->setToNext();
            continue;
        }
        if (state.keySelectedForValueHit) {
            state.resumeAfterValue = 1;
            return true;
        }
        // Selecting the key lists its values afresh; the hit is reported from a
        // second pass over them, in the order they are shown.
        keyTree.makeVisible(state.currentKey);
        keyTree.setSelected(state.currentKey);
        keyTree.refresh();
        state.keySelectedForValueHit = 1;
        // The selection deleted the records of the first pass.
        state.currentValue = nullptr;
        if (!nameMatched)
            valueList.disableUpdate();
        RecordCompareFn byText;
        valueList.sort(byText);
        state.valueCursor->setToFirst();
    }
    return false;
}

bool MainWindow::findNext()
{
    FindState& state = findState;
    if (findSlice.paused()) {
        KeyRecord* pausedKey = findSlice.resume();
        // Names read by a background scan may have been added meanwhile.
        if (!state.keyCursor->isValid() && (!pausedKey || !state.keyCursor->setCurrent(pausedKey)))
            return false;
    } else {
        dropVanishedPosition();
        state.keyCursor = std::make_unique<ICnrCtl::ObjectCursor>(keyTree);
        if (!state.keyCursor->setCurrent(state.startKey))
            return false;
    }

    for (;;) {
        auto* key = static_cast<KeyRecord*>(state.keyCursor->current());
        if (state.cancelRequested || findSlice.pauseAt(key))
            return false;
        if (key != state.currentKey) {
            keyTree.scanGrandchildren(key);
            if (!state.keyCursor->isValid()) {
                keyTree.disableUpdate();
                RecordCompareFn byText;
                keyTree.sort(byText);
                state.keyCursor = std::make_unique<ICnrCtl::ObjectCursor>(keyTree);
            }
            state.keyCursor->setCurrent(key);
            state.currentKey = key;
            state.currentKeySerial = key->serial();
            state.currentValue = nullptr;
            state.valueCursor.reset();
            state.keySelectedForValueHit = 0;
            state.resumeAfterValue = 0;
            state.found = 0;
            if (state.lookAtKeys && key != state.startKey && matchesSearchText(key->keyName())) {
                keyTree.makeVisible(key);
                keyTree.setSelected(key);
                keyTree.refresh();
                state.found = 1;
                return true;
            }
        }
        if (searchKeyValues(key)) {
            if (state.currentValue) {
                valueList.makeVisible(state.currentValue);
                valueList.setSelected(state.currentValue);
                valueList.refresh();
            }
            state.found = 1;
            return true;
        }
        if (findSlice.paused() || state.cancelRequested || !state.keyCursor->setToNext())
            return false;
    }
}

int MainWindow::find(bool askFirst)
{
    FindState& state = findState;
    if (askFirst || state.searchText.isEmpty()) {
        FindDialog dialog(WindowId::findDialog, this);
        if (!dialog.showModally())
            return 0;
    }
    state.startKey = keyTree.selectedKey();
    state.cancelRequested = 0;
    findProgressWindow.reset();
    findProgressWindow = std::make_unique<SearchProgressWindow>(WindowId::searchProgress, this);
    keyTree.disableUpdate();
    valueList.disableUpdate();
    findProgressWindow->showModally();
    endSearch();
    if (state.finished) {
        state.resetFindState();
        IMessageBox box(this);
        box.setTitle(resourceLibrary.loadString(StringId::findTitle));
        box.show(resourceLibrary.loadString(StringId::findFinishedText),
                 IMessageBox::informationIcon | IMessageBox::okButton, 0);
    }
    return 1;
}

void MainWindow::endSearch()
{
    // The walk left the list holding the values of the last key it looked at.
    if (findState.finished)
        valueList.showValuesOf(keyTree.selectedKey(), true);
    keyTree.refresh();
    valueList.refresh();
}
