/*
 * Maps 1-based positions onto the zero-based std::string: a start position loses one on the way
 * in, a hit gains one on the way out, and npos becomes 0. A start position of 0 is treated as 1.
 * Everything here, wildcards included, counts bytes rather than characters.
 */
#include "platform/corvane/core/IString.h"

std::size_t IString::indexOf(char ch, std::size_t startPos) const
{
    if (startPos == 0)
        startPos = 1;
    std::size_t found = text_.find(ch, startPos - 1);
    return found == std::string::npos ? 0 : found + 1;
}

std::size_t IString::indexOf(std::string_view part, std::size_t startPos) const
{
    if (startPos == 0)
        startPos = 1;
    std::size_t found = text_.find(part, startPos - 1);
    return found == std::string::npos ? 0 : found + 1;
}

std::size_t IString::lastIndexOf(char ch) const
{
    std::size_t found = text_.rfind(ch);
    return found == std::string::npos ? 0 : found + 1;
}

IString IString::subString(std::size_t startPos, std::size_t length) const
{
    if (startPos == 0)
        startPos = 1;
    // substr throws when its start lies past the end, so such a start gives an empty string
    // instead.
    if (startPos > text_.size())
        return IString();
    return IString(text_.substr(startPos - 1, length));
}

bool IString::matchesWildcard(std::string_view pattern) const
{
    // Iterative match with one backtrack point per "*": linear in practice, never exponential.
    const std::string& s = text_;
    std::size_t si = 0, pi = 0;
    std::size_t starPi = std::string::npos, starSi = 0;
    while (si < s.size()) {
        if (pi < pattern.size() && (pattern[pi] == '?' || pattern[pi] == s[si])) {
            ++si;
            ++pi;
        } else if (pi < pattern.size() && pattern[pi] == '*') {
            starPi = pi++;
            starSi = si;
        } else if (starPi != std::string::npos) {
            // On a mismatch the last star takes one more byte and matching resumes just after it.
            // For "aab" against "*ab", the star first takes nothing, fails at the second byte,
            // then takes "a" and matches the rest.
            pi = starPi + 1;
            si = ++starSi;
        } else {
            return false;
        }
    }
    // Stars left over once the text is used up match the empty rest.
    while (pi < pattern.size() && pattern[pi] == '*')
        ++pi;
    return pi == pattern.size();
}
