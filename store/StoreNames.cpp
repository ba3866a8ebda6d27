#include "store/StoreNames.h"

#include <algorithm>

namespace {

char folded(char ch)
{
    return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}

} // namespace

bool isProfileKey(const KeyHandle& key)
{
    return key.kind == KeyKindProfile;
}

bool sameStoreName(const KeyHandle& key, std::string_view a, std::string_view b)
{
    if (isProfileKey(key))
        return a == b;
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return folded(x) == folded(y); });
}
