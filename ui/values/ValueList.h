#pragma once
// The right-hand view of the main window (window id 1004): the values of the key
// selected in the key tree, one ValueRecord per value, in three columns (icon,
// "Name", "Data"), sorted by name in national collation. The Data column and all
// headings are drawn here: a cell's text is formatted only when it is drawn, so a
// key of a hundred thousand values fills and scrolls at the cost of the rows shown.
//
// Column metrics: charWidth is the font's average character width and the text
// margin; maxChars the budget of one formatted value; dataWidth the widest text
// of the Data column. The column widens to that text and its margins (never past
// the list's width) when it is refitted, after a full fill, a resize or a write.
//
// Everything here runs on the first thread.

#include "platform/corvane/windows/IFont.h"
#include "ui/RegistryView.h"
#include "ui/ViewKeyboardHandler.h"
#include "ui/values/ValueFormat.h"
#include "ui/values/ValueListCnrHandler.h"
#include "ui/values/ValueListColumn.h"
#include "ui/values/ValueListDrawHandler.h"
#include "ui/values/ValueListEditHandler.h"
#include "ui/values/ValueListFocusHandler.h"
#include "ui/values/ValueListMenuHandler.h"
#include "ui/values/ValueListResizeHandler.h"

#include <cstdint>

class IGraphicContext;
class IRectangle;
class KeyRecord;
class ValueRecord;

class ValueList : public RegistryView {
public:
    ValueList(unsigned long id, IWindow* parent, MainWindow* mainWindow);
    ~ValueList() override;

    // Lists key's values. full (a selection in the tree) also sorts them, redraws
    // once at the end and refits the Data column; without it (a search walking
    // keys) the list is filled as the store enumerates. A sub-key or profile
    // application lists its values, and a "(Default)" row unless it has an unnamed
    // value or is a profile application; a root or an opened profile file lists
    // only "(Default)"; "My Computer" (or no key) lists nothing.
    void showValuesOf(KeyRecord* key, bool full);

    // For the Data column opens the value's editor and writes what it gives back;
    // for any other column the ordinary in-place edit. Until the value editors
    // exist a string is edited in place and other types open nothing.
    ICnrCtl& editObject(ICnrObj* object, IContainerColumn* column = nullptr) override;
    // Edits the data of the cursored value (command 8100 "Modify").
    void editCursoredValue();
    void modify() override { editCursoredValue(); }
    // Deletes the cursored value once the user answered Yes. The "(Default)" row,
    // whose Delete the menus never offer, is left alone.
    void deleteSelected() override;
    // Opens the cursored value's name for editing; ending it renames the value.
    void renameSelected() override;
    // After newValue wrote a value into owner: shows it and opens its name for
    // editing.
    void addNewValue(KeyRecord* owner, const IString& name, std::uint8_t type, const std::uint8_t* data,
                     std::uint32_t length);

    // Puts "Modify" and a separator at the top of the Edit menu (once) and sets
    // Delete and Rename for record.
    virtual void updateMenuBarForValue(ValueRecord* record);
    // Recomputes maxChars for the item rect and widens the Data column to the
    // widest text of the list; true when anything changed.
    virtual bool fitDataColumn(IGraphicContext& context, const IRectangle& rect);
    // Takes the metrics from the current font and asks for a refit.
    virtual void resetColumnMetrics();

    // The text a Data cell shows for record, in the current budget.
    IString formattedValue(const ValueRecord& record) const;
    void drawDataCell(ValueRecord& record, IGraphicContext& context, const IRectangle& rect);
    void drawHeading(IContainerColumn& column, IGraphicContext& context, const IRectangle& rect);
    // Drawing calls fitDataColumn first when a fit was asked for.
    bool needsDataColumnFit() const { return refitDataColumn_; }
    void askForDataColumnFit() { refitDataColumn_ = true; }
    void dataColumnFitted() { refitDataColumn_ = false; }

    ValueListColumn& iconColumn() { return iconColumn_; }
    ValueListColumn& nameColumn() { return nameColumn_; }
    ValueListColumn& dataColumn() { return dataColumn_; }
    // The column with id; null for another id.
    ValueListColumn* columnWithId(int id);

    long charWidth() const { return charWidth_; }
    long maxChars() const { return maxChars_; }
    long dataWidth() const { return dataWidth_; }

private:
    // Builds the records of key's values into the list; false when none was
    // found that stands for the unnamed value (so a "(Default)" row is wanted).
    bool addStoredValues(KeyRecord* key, bool& wantDefault);
    // The Data column's editors: each runs modally and writes what Ok gave.
    void editString(ValueRecord* record);
    void editDword(ValueRecord* record);
    void editBinary(ValueRecord* record);
    // Whether record is still one of the list's, after a modal loop in which the
    // list may have been refilled.
    bool holds(const ValueRecord* record) const;

    IFont headingFont_;
    ValueTexts texts_;
    ValueListEditHandler editHandler_;
    ValueListMenuHandler menuHandler_;
    ValueListDrawHandler drawHandler_;
    ValueListResizeHandler resizeHandler_;
    ValueListCnrHandler cnrHandler_;
    ValueListFocusHandler focusHandler_;
    ViewKeyboardHandler keyboardHandler_;
    long minChars_ = 0;
    long charWidth_ = 0;
    long maxChars_ = 0;
    long dataWidth_ = 0;
    bool refitDataColumn_ = true;
    ValueListColumn iconColumn_;
    ValueListColumn nameColumn_;
    ValueListColumn dataColumn_;
};
