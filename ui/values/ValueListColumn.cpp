/*
 * Builds the value list's columns with one shared set of styles. The two constructors differ only
 * in what feeds the cells: a built-in field kind or a string member of ValueRecord.
 */
#include "ui/values/ValueListColumn.h"

#include "ui/values/ValueRecord.h"

namespace {

constexpr unsigned long columnHeadingStyle = IContainerColumn::text | IContainerColumn::centered;
constexpr unsigned long cellStyle =
    IContainerColumn::text | IContainerColumn::alignLeft | IContainerColumn::alignVCenter;
constexpr unsigned long bothSeparators = IContainerColumn::verticalSeparator | IContainerColumn::horizontalSeparator;

} // namespace

ValueListColumn::ValueListColumn(Field field, ColumnId id)
    : IContainerColumn(field, columnHeadingStyle, cellStyle), id_(id)
{
    showSeparators(bothSeparators);
}

ValueListColumn::ValueListColumn(IString ValueRecord::*field, ColumnId id)
    : IContainerColumn(field, columnHeadingStyle, cellStyle), id_(id)
{
    showSeparators(bothSeparators);
}

// Taking the address of displayText needs the complete ValueRecord, which the header only
// declares.
ValueListColumn ValueListColumn::data()
{
    return ValueListColumn(&ValueRecord::displayText, dataColumn);
}
