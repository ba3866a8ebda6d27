#pragma once
// A column of the value list, known by its id: the value's icon, its name (the
// record's text, editable in place) or its data (the record's displayText, drawn
// by the list itself; its in-place edit goes through ValueList::editObject).
// Headings are centred text; cells are text, left-aligned and vertically centred,
// between separators.

#include "platform/corvane/container/IContainerColumn.h"

class ValueRecord;

class ValueListColumn : public IContainerColumn {
public:
    enum ColumnId { iconColumn = 0, nameColumn = 1, dataColumn = 2 };

    static ValueListColumn icon() { return ValueListColumn(isIcon, iconColumn); }
    static ValueListColumn name() { return ValueListColumn(isIconText, nameColumn); }
    static ValueListColumn data();

    ColumnId columnId() const { return id_; }

private:
    ValueListColumn(Field field, ColumnId id);
    ValueListColumn(IString ValueRecord::*field, ColumnId id);

    ColumnId id_;
};
