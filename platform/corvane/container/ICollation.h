#pragma once
// National collation: the order of texts for the user's locale (LC_COLLATE, read
// from the environment once). In the C and C.UTF-8 locales it is byte order.

#include <string>
#include <string_view>

class ICollation {
public:
    // -1, 0 or 1 as first sorts before, with or after second.
    static int compare(std::string_view first, std::string_view second);
    // A key whose byte order is the collation order of text.
    static std::string sortKey(std::string_view text);
};
