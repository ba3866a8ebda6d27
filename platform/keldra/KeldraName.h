#pragma once
// Names as the registry compares them: byte strings with ASCII letters folded to
// lower case, so "Run" and "RUN" are one name while other bytes compare as they are.

#include <string>
#include <string_view>
#include <vector>

class KeldraName {
public:
    // The folded form that keys and values are found and ordered by.
    static void fold(std::string_view name, std::string& out);

    // 1 to 255 bytes, no backslash, CR or LF.
    static bool validKeyName(std::string_view name);

    // 0 to 16,383 bytes (the empty name is the default value), no CR or LF.
    static bool validValueName(std::string_view name);

    // Splits a sub-key text into its levels. A null or empty text gives no levels;
    // an empty level (leading, trailing or doubled backslash) or an invalid name gives false.
    static bool splitPath(const char* text, std::vector<std::string_view>& levels);
};
