/*
 * Orders texts by locale, either comparing two directly or making a key that can be compared
 * bytewise many times. Both ways cut at NUL and share one locale object, so their orders agree.
 */
#include "platform/corvane/container/ICollation.h"

#include <clocale>
#include <cstring>
#include <locale.h>
#include <string.h>

namespace {

locale_t collationLocale()
{
    // The environment's choice, whatever the process's global locale is set to.
    static const locale_t locale = [] {
        locale_t made = newlocale(LC_COLLATE_MASK, "", static_cast<locale_t>(nullptr));
        // newlocale gives null when the environment names a locale that is not installed; "C" then
        // stands in.
        return made ? made : newlocale(LC_COLLATE_MASK, "C", static_cast<locale_t>(nullptr));
    }();
    return locale;
}

// The collation functions stop at NUL: texts with one are cut there.
std::string terminated(std::string_view text)
{
    return std::string(text.data(), strnlen(text.data(), text.size()));
}

}

int ICollation::compare(std::string_view first, std::string_view second)
{
    const int result = strcoll_l(terminated(first).c_str(), terminated(second).c_str(), collationLocale());
    return result < 0 ? -1 : result > 0 ? 1 : 0;
}

std::string ICollation::sortKey(std::string_view text)
{
    const std::string source = terminated(text);
    std::string key(source.size() * 4 + 16, '\0');
    std::size_t needed = strxfrm_l(key.data(), source.c_str(), key.size(), collationLocale());
    // The returned length leaves out the terminator, so a length equal to the buffer size did not
    // fit: a 3-byte text starts with 28 bytes, and a needed length of 28 brings a second pass with
    // 29.
    if (needed >= key.size()) {
        key.resize(needed + 1);
        needed = strxfrm_l(key.data(), source.c_str(), key.size(), collationLocale());
    }
    // Drops the terminator and spare zero bytes, which would otherwise take part in key
    // comparisons.
    key.resize(needed);
    return key;
}
