/*
 * Finds texts by id with a binary search over a table compiled in from resources/strings.def. Both
 * public methods rely on the same search: loadString turns a miss into an exception, hasString
 * into false.
 */
#include "platform/corvane/core/IResourceLibrary.h"

#include "platform/corvane/core/IException.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

struct StringResource {
    unsigned long id;
    const char* text;
};

// Must be defined before the include below, where it turns each STRING entry into one initializer
// of the table.
#define STRING(id, text) {id, text},
constexpr StringResource stringTable[] = {
#include "resources/strings.def"
};
#undef STRING

// Equal neighbours fail as well as falling ones: ids 5, 7, 7 are rejected at i = 2.
constexpr bool sortedById()
{
    for (std::size_t i = 1; i < std::size(stringTable); ++i)
        if (stringTable[i - 1].id >= stringTable[i].id)
            return false;
    return true;
}
static_assert(sortedById(), "resources/strings.def must list each id once, in rising order");

const StringResource* find(unsigned long id)
{
    auto found = std::lower_bound(std::begin(stringTable), std::end(stringTable), id,
                                  [](const StringResource& entry, unsigned long key) { return entry.id < key; });
    // lower_bound gives the first id not below the key, so equality must still be checked: with
    // ids 10 and 20, a search for 15 lands on 20 and yields null.
    return found != std::end(stringTable) && found->id == id ? found : nullptr;
}

} // namespace

IString IResourceLibrary::loadString(unsigned long id) const
{
    if (const StringResource* entry = find(id))
        return IString(entry->text);
    throw IException(IString("String resource ") + IString(std::to_string(id)) + " not found");
}

bool IResourceLibrary::hasString(unsigned long id) const
{
    return find(id) != nullptr;
}
