// Arbitrary bytes into the profile reader. A text that parses must serialize back
// unchanged, and a write of one key must leave a text that parses again with that
// key set and every other key as it was.

#include "platform/profile/ProfileDocument.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using Snapshot = std::map<std::pair<std::string, std::string>, std::string>;

void check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

std::vector<std::string> split(const std::string& list)
{
    std::vector<std::string> names;
    std::size_t pos = 0;
    while (pos < list.size() && list[pos] != '\0') {
        const std::size_t end = list.find('\0', pos);
        check(end != std::string::npos);
        names.push_back(list.substr(pos, end - pos));
        pos = end + 1;
    }
    check(pos + 1 == list.size());
    return names;
}

Snapshot snapshot(const ProfileDocument& document)
{
    Snapshot values;
    for (const std::string& application : split(document.applicationList())) {
        const std::string* keys = document.keyList(application);
        check(keys != nullptr);
        for (const std::string& key : split(*keys)) {
            const auto value = document.value(application, key);
            check(value.has_value() && document.valueSize(application, key) == value->size());
            check(values.emplace(std::pair(application, key), *value).second);
        }
    }
    return values;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto document = ProfileDocument::parse(text);
    if (!document)
        return 0;
    check(document->text() == text);
    const Snapshot before = snapshot(*document);
    const std::vector<std::string> applications = split(document->applicationList());

    // The input's own bytes choose what to write: an existing or a new application
    // and key, and the last bytes of the input as the data.
    const std::uint8_t pick = size > 0 ? data[0] : 0;
    std::string application = "fuzz app";
    if (!applications.empty() && pick % 4 != 0)
        application = applications[pick % applications.size()];
    std::string key = "fuzz key";
    if (const std::string* keys = document->keyList(application)) {
        const auto names = split(*keys);
        if (!names.empty() && pick % 3 != 0)
            key = names[(pick / 3) % names.size()];
    }
    const std::string value(text.substr(size - std::min<std::size_t>(size, 24)));

    check(document->setValue(application, key, value));
    const std::string written = document->text();
    // The text kept from before the edit, extended, is the text of the lines.
    auto fresh = ProfileDocument::parse(text);
    check(fresh->setValue(application, key, value) && fresh->text() == written);
    auto again = ProfileDocument::parse(written);
    check(again.has_value());
    check(again->value(application, key) == value);

    Snapshot after = snapshot(*again);
    after.erase({application, key});
    Snapshot expected = before;
    expected.erase({application, key});
    check(after == expected);

    check(again->removeKey(application, key));
    check(!again->value(application, key));
    auto removed = ProfileDocument::parse(again->text());
    check(removed.has_value());
    Snapshot left = snapshot(*removed);
    check(left == expected);
    return 0;
}
