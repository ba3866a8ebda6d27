#pragma once
// Resources of the program's own module, addressed by numeric id.

#include "platform/corvane/core/IString.h"

class IResourceLibrary {
public:
    // The text of string id; an IException when the table has no such id.
    IString loadString(unsigned long id) const;
    // False when the table has no such id.
    bool hasString(unsigned long id) const;
};
