/*
 * Fills the value list from a key in the store, draws its Data cells and headings, and carries
 * edits and deletions back to the store. showValuesOf replaces the rows; sizing the Data column is
 * put off by a flag until a later drawing, when fitDataColumn sets the character budget that
 * formattedValue uses for each cell. Edits of the Data column go through editObject to one of
 * three modal editors, and each of these looks its row up again before writing to it.
 */
#include "ui/values/ValueList.h"

#include "dialogs/BinaryValueDialog.h"
#include "dialogs/DwordValueDialog.h"
#include "dialogs/StringValueDialog.h"
#include "platform/corvane/container/ICnrAllocator.h"
#include "platform/corvane/container/IGRectangle.h"
#include "platform/corvane/container/IGString.h"
#include "platform/corvane/container/IGUIColor.h"
#include "platform/corvane/container/TextMetrics.h"
#include "platform/corvane/container/TextWidths.h"
#include "platform/corvane/core/IResourceLibrary.h"
#include "platform/corvane/windows/IMessageBox.h"
#include "resources/ResourceIds.h"
#include "store/ScopedKey.h"
#include "store/StoreNames.h"
#include "store/ValueType.h"
#include "ui/MenuBarState.h"
#include "ui/tree/KeyRecord.h"
#include "ui/values/ValueRecord.h"
#include "ui/window/MainWindow.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr unsigned long iconColumnWidth = 24;
constexpr unsigned long nameColumnWidth = 160;

// The size is a decimal number kept as a string resource; text that does not start with a number
// gives 0.
IFont fontFrom(const IResourceLibrary& strings, unsigned long face, unsigned long size)
{
    return IFont(strings.loadString(face), std::strtoul(strings.loadString(size), nullptr, 10));
}

IFont boldFont(IFont font)
{
    font.setBold();
    return font;
}

} // namespace

ValueList::ValueList(unsigned long id, IWindow* parent, MainWindow* mainWindow)
    : RegistryView(id, parent, mainWindow, valueListView),
      headingFont_(boldFont(fontFrom(RegistryView::resourceLibrary(), StringId::headingFace, StringId::headingSize))),
      texts_{RegistryView::resourceLibrary().loadString(StringId::valueNotSetText),
             RegistryView::resourceLibrary().loadString(StringId::emptyBinaryText)},
      editHandler_(this),
      menuHandler_(this),
      drawHandler_(this),
      resizeHandler_(this),
      cnrHandler_(this),
      focusHandler_(this),
      keyboardHandler_(this),
      iconColumn_(ValueListColumn::icon()),
      nameColumn_(ValueListColumn::name()),
      dataColumn_(ValueListColumn::data())
{
    const IResourceLibrary& strings = RegistryView::resourceLibrary();
    cnrHandler_.handleEventsFor(this);
    drawHandler_.handleEventsFor(this);
    editHandler_.setEditWindowHandler(&keyboardHandler_);
    editHandler_.handleEventsFor(this);
    menuHandler_.handleEventsFor(this);
    resizeHandler_.handleEventsFor(this);
    focusHandler_.handleEventsFor(this);

    enableTabStop();
    showDetailsViewTitles();
    // Icons as small as the key tree's, so that a row is as high as its text.
    showMiniIcons();
    setFont(fontFrom(strings, StringId::viewFace, StringId::viewSize));

    // ownerDraw is added to the styles a column already has. All three headings get it, but only
    // the Data column gets it for its cells; icons and names are left to the container.
    for (ValueListColumn* column : {&iconColumn_, &nameColumn_, &dataColumn_})
        column->setHeadingStyle(column->headingStyle() | IContainerColumn::ownerDraw);
    nameColumn_.setHeadingText(strings.loadString(StringId::nameHeading)).enableDataUpdate();
    dataColumn_.setHeadingText(strings.loadString(StringId::dataHeading)).enableDataUpdate();
    dataColumn_.setDataStyle(dataColumn_.dataStyle() | IContainerColumn::ownerDraw);
    iconColumn_.setDisplayWidth(iconColumnWidth);
    nameColumn_.setDisplayWidth(nameColumnWidth);
    addColumn(&iconColumn_);
    addColumn(&nameColumn_, &iconColumn_);
    addColumn(&dataColumn_, &nameColumn_);
    // Needs the view font and the Data heading, both set above: charWidth_ is measured from the
    // one and minChars_ counted from the other.
    resetColumnMetrics();
    showDetailsView();
    enableDrawItem();
}

ValueList::~ValueList() = default;

ValueListColumn* ValueList::columnWithId(int id)
{
    for (ValueListColumn* column : {&iconColumn_, &nameColumn_, &dataColumn_})
        if (column->columnId() == id)
            return column;
    return nullptr;
}

// Empties the list and refills it; a null key leaves it empty. wantDefault starts out true for
// every kind of key but the computer, and only addStoredValues can clear it, so a key that cannot
// be opened still gets a "(Default)" row.
void ValueList::showValuesOf(KeyRecord* key, bool full)
{
    if (full)
        disableUpdate();
    // Done before the rows go, since an open edit field belongs to one of them.
    closeEdit();
    deleteAllObjects();
    // fitDataColumn only widens dataWidth_, so without this reset the column would keep the width
    // of the previous key's longest text.
    if (full)
        resetColumnMetrics();

    bool wantDefault = key && key->kind() != KeyRecordComputer;
    // A root holds values like any key; an opened profile file holds applications only.
    if (key && (key->kind() == KeyRecordSubKey || key->kind() == KeyRecordRoot))
        addStoredValues(key, wantDefault);
    if (wantDefault) {
        // A row with nothing stored behind it: a string of length 0 marked as the default, which
        // formatValue shows as notSetText.
        auto* row = new ValueRecord(key, RegistryView::resourceLibrary().loadString(StringId::defaultValueName),
                                    ValueTypeString, nullptr, 0, true);
        row->setReadOnly(false);
        addObject(row);
    }
    if (full) {
        sortByIconText();
        refresh();
    }
}

// Reads the values through one name buffer and one data buffer, sized from the longest the key
// reports, and adds the records as one block. The caller goes by wantDefault and not by the
// result; it is cleared when an unnamed value turns up or the key is a profile application.
bool ValueList::addStoredValues(KeyRecord* key, bool& wantDefault)
{
    IString path;
    ScopedKey opened(*this);
    if (!opened.openSubKey(key->rootKey(), key->subKeyPath(path), AccessRead))
        return false;
    const KeyHandle& handle = opened.handle();
    // A profile application's keys are all named: it has no unnamed value.
    if (isProfileKey(handle) && handle.hasSubKey)
        wantDefault = false;
    int count = 0;
    int longestName = 0;
    std::uint32_t longestData = 0;
    if (!queryKeyInfo(handle, nullptr, nullptr, &count, &longestName, &longestData) || count <= 0)
        return false;

    std::vector<char> name(static_cast<std::size_t>(longestName) + 1);
    std::vector<std::uint8_t> data(std::size_t{longestData} + 1);
    const IString defaultText = RegistryView::resourceLibrary().loadString(StringId::defaultValueName);
    ICnrAllocator block(static_cast<unsigned long>(count));
    for (int index = 0; index < count; ++index) {
        // Both lengths go in as the capacity of their buffer and come back as the size read, so
        // they are set anew for each value.
        int nameLength = static_cast<int>(name.size());
        std::uint32_t dataLength = static_cast<std::uint32_t>(data.size());
        std::uint8_t type = 0;
        // A value that cannot be read is left out, so the block may end with fewer than count
        // records, or none.
        if (!enumValue(handle, index, name.data(), &nameLength, &type, data.data(), &dataLength))
            continue;
        // Names end at their NUL, whether or not the store counts it.
        const std::size_t length = strnlen(name.data(), std::min(name.size(), std::size_t(nameLength)));
        const bool unnamed = length == 0;
        if (unnamed)
            wantDefault = false;
        auto* record = new (block) ValueRecord(key, unnamed ? defaultText : IString(name.data(), length), type,
                                               data.data(), dataLength, unnamed);
        record->setReadOnly(false);
    }
    if (block.count() > 0)
        addObjects(block);
    return true;
}

ICnrCtl& ValueList::editObject(ICnrObj* object, IContainerColumn* column)
{
    if (column != &dataColumn_)
        return ICnrCtl::editObject(object, column);
    auto* record = static_cast<ValueRecord*>(object);
    if (!record || record->container() != this)
        return *this;
    refitDataColumn_ = true;
    // Only ValueTypeString and ValueTypeDword have editors of their own. ValueTypeExpandString,
    // ValueTypeMultiString and ValueTypeDwordAlternate are edited as raw bytes, although
    // formatValue shows them as text or as a number.
    switch (record->valueType()) {
    case ValueTypeString: editString(record); break;
    case ValueTypeDword: editDword(record); break;
    default: editBinary(record); break;
    }
    return *this;
}

void ValueList::editString(ValueRecord* record)
{
    const IString before = record->displayText;
    IString text = before;
    // The dialog changes text and leaves before alone for the comparison. Its modal loop may see
    // the list refilled, so record is not touched again until holds has found it.
    StringValueDialog editor(mainWindow(), WindowId::stringEditor, record->valueName(), &text);
    // Writing an unchanged text back would still change the value: a string stored
    // without its terminator, or with bytes after it, would be stored as the text
    // and one terminator.
    if (editor.showModally() == 0 || !holds(record) || text == before)
        return;
    record->setStringValue(*this, text);
    record->refresh();
    refresh();
}

void ValueList::editDword(ValueRecord* record)
{
    const std::uint32_t before = record->dwordValue();
    std::uint32_t value = before;
    DwordValueDialog editor(mainWindow(), WindowId::dwordEditor, record->valueName(), &value);
    // An unchanged number is not written: a value of other than four bytes keeps them.
    if (editor.showModally() == 0 || !holds(record) || value == before)
        return;
    record->setDwordValue(*this, value);
    record->refresh();
    refresh();
}

// Takes a value of any type. The bytes travel in an IString built with an explicit length, so that
// the value does not end at its first NUL byte; a value without data starts out empty.
void ValueList::editBinary(ValueRecord* record)
{
    IString before;
    if (record->valueData())
        before = IString(reinterpret_cast<const char*>(record->valueData()), record->valueLength());
    IString bytes = before;
    BinaryValueDialog editor(mainWindow(), WindowId::binaryEditor, record->valueName(), &bytes);
    editor.hexControl().renderFrom(0, false);
    // Unchanged bytes are not written, so that what another program wrote meanwhile stays.
    if (editor.showModally() == 0 || !holds(record) || bytes == before)
        return;
    if (record->setBinaryValue(*this, reinterpret_cast<const std::uint8_t*>(bytes.c_str()),
                               static_cast<std::uint32_t>(bytes.length())))
        askForDataColumnFit();
    record->refresh();
    refresh();
}

// Compares addresses only and never reads through record, which may already have been deleted. The
// walk covers the whole list in the worst case, once per confirmed edit.
bool ValueList::holds(const ValueRecord* record) const
{
    ICnrCtl::ObjectCursor cursor(*this);
    for (ICnrObj* object = cursor.first(); object; object = cursor.next())
        if (object == record)
            return true;
    return false;
}

// Naming the Data column is what makes editObject open a value editor; renameSelected names the
// other column and gets the in-place edit.
void ValueList::editCursoredValue()
{
    if (ICnrObj* record = cursoredObject())
        editObject(record, &dataColumn_);
}

void ValueList::renameSelected()
{
    if (ICnrObj* record = cursoredObject())
        editObject(record, &nameColumn_);
}

// Opens the owner key for writing before asking, so the question appears only when that key can be
// opened. The row goes only after the store has deleted the value; if that fails, or the answer is
// not Yes, the row stays.
void ValueList::deleteSelected()
{
    auto* record = static_cast<ValueRecord*>(cursoredObject());
    if (!record || record->isDefault())
        return;
    KeyRecord* owner = record->ownerKey();
    if (!owner)
        return;
    IString path;
    ScopedKey key(*this);
    if (!key.openSubKey(owner->rootKey(), owner->subKeyPath(path), AccessWrite))
        return;
    const IResourceLibrary& strings = RegistryView::resourceLibrary();
    IMessageBox box(this);
    box.setTitle(strings.loadString(StringId::deleteValueTitle));
    const IMessageBox::Response answer = box.show(strings.loadString(StringId::deleteValueText),
                                                  IMessageBox::warningIcon | IMessageBox::yesNoButton |
                                                      IMessageBox::applicationModal | IMessageBox::moveable);
    if (answer != IMessageBox::yes || record->container() != this)
        return;
    if (!deleteValue(key.handle(), record->valueName()))
        return;
    // Taken out of the container before it is freed, so that the list is not left holding a dead
    // record.
    removeObject(record);
    delete record;
    refresh();
}

// Expects the value to be in the store already: only the row is made here, and its name is then
// opened through the in-place path of editObject.
void ValueList::addNewValue(KeyRecord* owner, const IString& name, std::uint8_t type, const std::uint8_t* data,
                            std::uint32_t length)
{
    auto* record = new ValueRecord(owner, name, type, data, length, false);
    record->setReadOnly(false);
    addObject(record);
    refitDataColumn_ = true;
    refresh(true);
    editObject(record, &nameColumn_);
}

void ValueList::updateMenuBarForValue(ValueRecord* record)
{
    if (record)
        updateMenuBarForValueRow(*mainMenuBar(), RegistryView::resourceLibrary(), record->isDefault());
}

// With the heading "Data" and an average width of 6, minChars_ is 4 + 3 = 7 and dataWidth_ is 42.
// maxChars_ can only rise here, to minChars_ at least; fitDataColumn works out the budget from the
// room there is.
void ValueList::resetColumnMetrics()
{
    charWidth_ = averageCharWidth(font());
    minChars_ = static_cast<long>(dataColumn_.headingText().length()) + 3;
    maxChars_ = std::max(maxChars_, minChars_);
    refitDataColumn_ = true;
    dataWidth_ = minChars_ * charWidth_;
}

IString ValueList::formattedValue(const ValueRecord& record) const
{
    std::string text;
    formatValue(record, maxChars_, texts_, text);
    return IString(std::move(text));
}

// For a list 600 wide whose Data cells start at 190, with charWidth_ 6 and a scroll bar of 18,
// room is 410, cap 380 and maxChars_ 63. Starting from a smaller dataWidth_, a widest text of 250
// makes the column 262; one of 500 is held to 380 and the column to 392, which leaves 18 for the
// scroll bar.
bool ValueList::fitDataColumn(IGraphicContext&, const IRectangle& rect)
{
    // The column may grow to the list's right edge, and no further: a list made
    // narrower than the column gives it less room.
    const long room = contentsWidth(*this) - rect.position().x();
    const long cap = room - 2 * charWidth_ - WinQuerySysValue(HWND_DESKTOP, SV_CXVSCROLL);
    // Set before the loop, which formats with it. minChars_ is the floor when the room is small or
    // negative, and the test keeps a charWidth_ of 0 out of the division.
    maxChars_ = std::max(charWidth_ > 0 ? cap / charWidth_ : 0, minChars_);

    // One metrics object and one buffer for the whole pass; plain ASCII texts (all
    // but names and strings of other scripts) are measured by adding up the
    // widths of their characters, which is what makes a pass over 100,000 values
    // cheap. Once the column reaches the cap no text can change it.
    const TextWidths widths(font());
    std::string text;
    bool changed = false;
    ObjectCursor cursor(*this, nullptr, true);
    for (ICnrObj* object = cursor.first(); object && dataWidth_ < cap; object = cursor.next()) {
        formatValue(*static_cast<ValueRecord*>(object), maxChars_, texts_, text);
        const long width = widths.of(text);
        if (dataWidth_ < width) {
            const long widened = std::min(width, cap);
            if (widened != dataWidth_) {
                dataWidth_ = widened;
                changed = true;
            }
        }
    }
    // The text starts a margin in from the cell's left; the same margin on its right.
    const long columnWidth = dataWidth_ + 2 * charWidth_;
    // Set even when no text widened it: after a reset the column may be too wide.
    if (static_cast<long>(dataColumn_.displayWidth()) != columnWidth && columnWidth > 0)
        dataColumn_.setDisplayWidth(static_cast<unsigned long>(columnWidth));
    return changed;
}

void ValueList::drawDataCell(ValueRecord& record, IGraphicContext& context, const IRectangle& rect)
{
    IString text = formattedValue(record);
    if (record.isSelected()) {
        const IRectangle fill(rect.position(), ISize(rect.width(), rect.height() - 1));
        context.setFillColor(IGUIColor(IGUIColor::hiliteBgnd)).setDrawOperation(IGraphicContext::fill);
        IGRectangle(fill).drawOn(context);
        context.setPenColor(IGUIColor(IGUIColor::hiliteFgnd));
    } else {
        context.setPenColor(IGUIColor(IGUIColor::windowText));
        context.setFillColor(IGUIColor(IGUIColor::windowBgnd));
    }
    const IFont listFont = font();
    // The list's font has to be current before GpiQueryTextBox, which measures with the font set
    // in the presentation space.
    context.setCurrentFont(listFont);
    POINTL box[TXTBOX_COUNT] = {};
    GpiQueryTextBox(context.handle(), static_cast<long>(text.size()), text.c_str(), TXTBOX_COUNT, box);
    const long height = box[TXTBOX_TOPLEFT].y - box[TXTBOX_BOTTOMLEFT].y;
    const long room = rect.width() - 2 * charWidth_;
    // A TextWidths is built only for a text that the box shows to be too wide; the others are
    // drawn after this one measurement.
    if (room > 0 && box[TXTBOX_TOPRIGHT].x - box[TXTBOX_TOPLEFT].x > room) {
        std::string fitted = text.text();
        fitToWidth(fitted, room, TextWidths(listFont));
        text = IString(std::move(fitted));
    }
    // y grows upwards from the cell's bottom. In a cell 20 high, a text 14 high with a descender
    // of 3 gets its baseline at (20 - 14) / 2 + 3 = 6.
    const IPoint baseline(rect.position().x() + charWidth_,
                          rect.position().y() + (rect.height() - height) / 2 + maxDescender(listFont));
    IGString(text, baseline, listFont).drawOn(context);
}

void ValueList::drawHeading(IContainerColumn& column, IGraphicContext& context, const IRectangle& rect)
{
    // Made anew from the list's font at each drawing, so that the headings follow a change of
    // font.
    headingFont_ = boldFont(font());
    context.setCurrentFont(headingFont_);
    context.setPenColor(IGUIColor(IGUIColor::windowText));
    const IString& text = column.headingText();
    POINTL box[TXTBOX_COUNT] = {};
    GpiQueryTextBox(context.handle(), static_cast<long>(text.size()), text.c_str(), TXTBOX_COUNT, box);
    const long height = box[TXTBOX_TOPLEFT].y - box[TXTBOX_BOTTOMLEFT].y;
    const IPoint baseline(rect.position().x() + charWidth_,
                          rect.position().y() + (rect.height() - height) / 2 + maxDescender(headingFont_));
    IGString(text, baseline, headingFont_).drawOn(context);
}
