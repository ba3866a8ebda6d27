#include "platform/keldra/KeldraName.h"

#include "platform/keldra/Keldra.h"

#include <cstring>

void KeldraName::fold(std::string_view name, std::string& out)
{
    out.resize(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        out[i] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c;
    }
}

bool KeldraName::validKeyName(std::string_view name)
{
    return !name.empty() && name.size() <= KeldraMaxKeyName && name.find_first_of("\\\r\n") == std::string_view::npos;
}

bool KeldraName::validValueName(std::string_view name)
{
    return name.size() <= KeldraMaxValueName && name.find_first_of("\r\n") == std::string_view::npos;
}

bool KeldraName::splitPath(const char* text, std::vector<std::string_view>& levels)
{
    levels.clear();
    if (!text || !*text)
        return true;
    const std::string_view path(text);
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = path.find('\\', start);
        const std::string_view level = path.substr(start, end == std::string_view::npos ? end : end - start);
        if (!validKeyName(level) || levels.size() > KeldraMaxDepth)
            return false;
        levels.push_back(level);
        if (end == std::string_view::npos)
            return true;
        start = end + 1;
    }
}
