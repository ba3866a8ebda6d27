/*
 * Builds the name in one pass: a separator is only remembered in apart, and the "_" is written
 * when the next word starts.
 */
#include "tests/support/CaseName.h"

#include <cctype>

std::string caseName(std::string_view text)
{
    std::string name;
    bool apart = false;
    // A line end ends a word by itself; only other characters leave a trailing "_".
    bool afterLineEnd = false;
    const auto word = [&](std::string_view part) {
        if (apart && !name.empty())
            name += '_';
        name += part;
        apart = false;
        afterLineEnd = false;
    };
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            word(std::string_view(&c, 1));
        } else if (c == '\r' || c == '\n') {
            apart = true;
            word(c == '\r' ? "Cr" : "Lf");
            // word() has just cleared the flag; setting it again puts the "_" between "Lf" and "b"
            // in "a\r\nb".
            apart = true;
            afterLineEnd = true;
        } else {
            apart = true;
            afterLineEnd = false;
        }
    }
    // Separators alone, such as ",", leave the name empty and so read "Empty".
    if (apart && !afterLineEnd && !name.empty())
        name += '_';
    return name.empty() ? "Empty" : name;
}
