// The INI-style files of this machine (desktop entries) open as profiles, and one
// write changes the one line it must.

#include "tests/platform/profile/ProfileTestFolder.h"

#include <map>

namespace {

// The lines come without their "\n", but a "\r" before it stays. Whether the last line had an end
// at all cannot be told from the result.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Removes spaces and tabs at both ends and nothing else; a string of blanks alone gives an empty
// one.
std::string trimmed(const std::string& s)
{
    const std::size_t first = s.find_first_not_of(" \t");
    if (first == std::string::npos)
        return "";
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// What a plain reading of the lines gives: applications in order, their first keys.
struct Expected {
    std::vector<std::string> applications;
    std::map<std::string, std::vector<std::string>> keys;
    std::map<std::pair<std::string, std::string>, std::string> values;
};

Expected readPlainly(const std::string& text)
{
    Expected e;
    std::string current;
    for (const std::string& raw : linesOf(text)) {
        const std::string line = trimmed(raw);
        if (line.empty() || line[0] == '#' || line[0] == ';')
            continue;
        if (line[0] == '[') {
            // The name runs to the last bracket of the line: for "[x]" rfind gives 2, so one
            // character is taken from index 1.
            current = line.substr(1, line.rfind(']') - 1);
            // A header seen before adds no second entry; the keys below it join the application's
            // earlier ones.
            if (!e.keys.contains(current)) {
                e.applications.push_back(current);
                // Creates an empty key list, so that at() in the test also works for an
                // application without keys.
                e.keys[current];
            }
            continue;
        }
        const std::string key = trimmed(line.substr(0, line.find('=')));
        // emplace stores nothing when the pair is already there, so the first value of a repeated
        // key wins and the key is listed once.
        if (e.values.emplace(std::pair(current, key), trimmed(line.substr(line.find('=') + 1))).second)
            e.keys[current].push_back(key);
    }
    return e;
}

std::vector<std::filesystem::path> desktopFiles()
{
    std::vector<std::filesystem::path> files;
    // With an error code a missing folder gives an empty iteration instead of an exception, and
    // the test is then skipped.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/usr/share/applications", error))
        if (entry.path().extension() == ".desktop" && entry.is_regular_file())
            files.push_back(entry.path());
    return files;
}

} // namespace

TEST_F(ProfileTestFolder, DesktopEntriesOpenListAndTakeOneWrite)
{
    const auto files = desktopFiles();
    if (files.empty())
        GTEST_SKIP() << "no desktop entries on this machine";
    for (const auto& source : files) {
        SCOPED_TRACE(source.string());
        const std::string original = readBytes(source.string());
        const Expected expected = readPlainly(original);
        ASSERT_FALSE(expected.applications.empty());
        // Only this copy in the test folder is written; the installed file is just read.
        const std::string copy = path(source.filename().string());
        const HINI profile = openWith(copy, original);
        ASSERT_NE(profile, 0u);

        EXPECT_EQ(names(profile, nullptr), expected.applications);
        for (const std::string& application : expected.applications) {
            EXPECT_EQ(names(profile, application.c_str()), expected.keys.at(application));
            for (const std::string& key : expected.keys.at(application)) {
                const std::string text = expected.values.at({application, key});
                // A value in this form stands for bytes and is read back decoded, so it cannot be
                // compared with the text of the line.
                if (!text.starts_with("#hex:")) {
                    EXPECT_EQ(value(profile, application.c_str(), key.c_str()),
                              std::string(text.c_str(), text.size() + 1));
                }
            }
        }

        const std::string& application = expected.applications.front();
        const std::string& key = expected.keys.at(application).back();
        // The 15 letters and the NUL make 16 bytes.
        ASSERT_TRUE(set(profile, application.c_str(), key.c_str(), std::string("changed by test\0", 16)));
        PrfCloseProfile(profile);

        const auto before = linesOf(original);
        const auto after = linesOf(readBytes(copy));
        // Equal counts show that no line was added or removed, and they make it valid to compare
        // by index below.
        ASSERT_EQ(after.size(), before.size());
        int changed = 0;
        for (std::size_t i = 0; i < before.size(); ++i) {
            if (before[i] == after[i])
                continue;
            ++changed;
            // Everything up to and including "=" must be kept, so "Name=Foo" has to become
            // "Name=changed by test".
            EXPECT_EQ(after[i], before[i].substr(0, before[i].find('=') + 1) + "changed by test");
        }
        // Also fails when the write left the file as it was.
        EXPECT_EQ(changed, 1);
    }
}
