// Files that are not profiles never open and are never written; names that cannot
// stand in a line are refused with nothing changed.

#include "tests/platform/profile/ProfileTestFolder.h"

#include <sys/stat.h>

namespace {

// Feeds the service things it must turn down: texts that break the line format, files that are too
// large, paths that are not regular files, and names that would not survive being written as a
// line. After a refusal the tests look at the disk as well as at the return value, since the file
// must keep its bytes and a missing file must stay missing. Two tests also mark the near side of a
// limit: a file of exactly 64 MiB opens, and an odd name that a file already holds can still be
// given keys.
struct NotAProfile {
    const char* name;
    std::string text;
};

// The NulByte text needs its length of 9, or the string would end at the inner NUL. The key in "
// =1" is empty once blanks are trimmed, and in "\r\r\n" a carriage return remains after the line
// end is taken off.
const NotAProfile notProfiles[] = {
    {"TextLine", "[a]\nk=1\njust words\n"},      {"KeyBeforeFirstApplication", "k=1\n[a]\n"},
    {"NulByte", std::string("[a]\nk=1\0\n", 9)}, {"UnclosedHeader", "[a\nk=1\n"},
    {"EmptyApplicationName", "[]\nk=1\n"},       {"EmptyKeyName", "[a]\n =1\n"},
    {"LoneCarriageReturnLine", "[a]\n\r\r\n"},
};

class ProfileNotAProfileTest : public ProfileTestFolder, public ::testing::WithParamInterface<NotAProfile> {};

} // namespace

TEST_P(ProfileNotAProfileTest, NeverOpensNorIsWritten)
{
    const NotAProfile& c = GetParam();
    // user.ini is where the fixture points ProfileUser, so one file is tested both by path and
    // through the handle that needs no open.
    writeBytes(path("user.ini"), c.text);
    EXPECT_EQ(PrfOpenProfile(0, path("user.ini").c_str()), 0u);

    // The user profile always exists as a handle, but here every call fails.
    std::uint32_t size = 0;
    EXPECT_FALSE(PrfQueryProfileSize(ProfileUser, nullptr, nullptr, &size));
    EXPECT_FALSE(set(ProfileUser, "a", "k", "x"));
    EXPECT_FALSE(PrfWriteProfileData(ProfileUser, "a", nullptr, nullptr, 0));
    EXPECT_EQ(readBytes(path("user.ini")), c.text);
}

INSTANTIATE_TEST_SUITE_P(Files, ProfileNotAProfileTest, ::testing::ValuesIn(notProfiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProfileTestFolder, FileAboveSixtyFourMebibytesIsNotAProfile)
{
    std::string text = "[a]\n";
    // 1023 semicolons and a line feed make lines of 1024 bytes. Starting from the 4 header bytes,
    // the loop ends at 64 MiB + 4, just above the limit.
    const std::string comment(1023, ';');
    while (text.size() <= 64u * 1024u * 1024u)
        text += comment + "\n";
    writeBytes(path("big.ini"), text);
    EXPECT_EQ(PrfOpenProfile(0, path("big.ini").c_str()), 0u);

    // Cuts the text to one byte below the limit and closes the shortened comment line, which gives
    // exactly 64 MiB of valid lines.
    text.resize(64u * 1024u * 1024u - 1);
    text += "\n";
    writeBytes(path("big.ini"), text);
    const HINI profile = PrfOpenProfile(0, path("big.ini").c_str());
    EXPECT_NE(profile, 0u) << "exactly 64 MiB is still a profile";
    // The new line k=x would push the text over the limit, so the write is refused before it can
    // leave a file that no longer opens.
    EXPECT_FALSE(set(profile, "a", "k", std::string("x\0", 2))) << "the result would be too large to open";
    EXPECT_EQ(std::filesystem::file_size(path("big.ini")), 64u * 1024u * 1024u);
    PrfCloseProfile(profile);
}

TEST_F(ProfileTestFolder, FolderDeviceAndPipeDoNotOpen)
{
    std::filesystem::create_directory(path("folder.ini"));
    EXPECT_EQ(PrfOpenProfile(0, path("folder.ini").c_str()), 0u);
    EXPECT_EQ(PrfOpenProfile(0, "/dev/null"), 0u);
    EXPECT_EQ(PrfOpenProfile(0, ""), 0u);
    EXPECT_EQ(PrfOpenProfile(0, nullptr), 0u);
    // A plain blocking open of a pipe for reading waits until a writer appears, so this case also
    // shows that the call returns at all.
    ASSERT_EQ(::mkfifo(path("fifo.ini").c_str(), 0600), 0);
    EXPECT_EQ(PrfOpenProfile(0, path("fifo.ini").c_str()), 0u);
}

TEST_F(ProfileTestFolder, UnreadableFileDoesNotOpen)
{
    writeBytes(path("locked.ini"), "[a]\nk=1\n");
    ::chmod(path("locked.ini").c_str(), 0);
    // Root can read the file despite mode 0, which would make the expected failure impossible.
    if (::access(path("locked.ini").c_str(), R_OK) == 0)
        GTEST_SKIP() << "running with permission to read any file";
    EXPECT_EQ(PrfOpenProfile(0, path("locked.ini").c_str()), 0u);
}

namespace {

struct BadName {
    const char* name;
    std::string application;
    std::string key;
};

// Written as they are, these names would read back as something else or not at all: k=v splits at
// its first equals sign, ;k becomes a comment, [k] a header, and outer blanks are trimmed. Each
// row spoils one of the two names and keeps the other valid, so the refusal can be traced to it.
const BadName badNames[] = {
    {"EmptyApplication", "", "k"},
    {"ApplicationWithBracket", "a]b", "k"},
    {"ApplicationLeadingSemicolon", ";a", "k"},
    {"ApplicationLeadingHash", "#a", "k"},
    {"ApplicationLineFeed", "a\nb", "k"},
    {"ApplicationCarriageReturn", "a\rb", "k"},
    {"ApplicationLeadingBlank", " a", "k"},
    {"ApplicationTrailingTab", "a\t", "k"},
    {"EmptyKey", "a", ""},
    {"KeyWithEquals", "a", "k=v"},
    {"KeyLeadingSemicolon", "a", ";k"},
    {"KeyLeadingHash", "a", "#k"},
    {"KeyLeadingBracket", "a", "[k]"},
    {"KeyLineFeed", "a", "k\n"},
    {"KeyCarriageReturn", "a", "k\rx"},
    {"KeyLeadingTab", "a", "\tk"},
    {"KeyTrailingBlank", "a", "k "},
};

class ProfileBadNameTest : public ProfileTestFolder, public ::testing::WithParamInterface<BadName> {};

} // namespace

TEST_P(ProfileBadNameTest, WriteFailsAndChangesNothing)
{
    const BadName& c = GetParam();
    const std::string text = "[a]\nk=1\n";
    const HINI profile = openWith("p.ini", text);
    ASSERT_NE(profile, 0u);
    EXPECT_FALSE(set(profile, c.application.c_str(), c.key.c_str(), std::string("x\0", 2)));
    EXPECT_EQ(readBytes(path("p.ini")), text);
    // Asks the handle too, so that a refused application name does not linger in what readers see.
    EXPECT_EQ(names(profile, nullptr), (std::vector<std::string>{"a"}));
    PrfCloseProfile(profile);

    // Repeats the write on a profile whose file does not exist yet; the names must be checked
    // before anything is created.
    EXPECT_FALSE(set(ProfileUser, c.application.c_str(), c.key.c_str(), std::string("x\0", 2)));
    EXPECT_FALSE(std::filesystem::exists(path("user.ini"))) << "a refused write creates no file";
}

INSTANTIATE_TEST_SUITE_P(Names, ProfileBadNameTest, ::testing::ValuesIn(badNames),
                         [](const auto& info) { return std::string(info.param.name); });

// A new application could not be called x]y, as a]b in the table shows. Here the header already
// stands in the file, so the write adds a key line and no header.
TEST_F(ProfileTestFolder, ExistingApplicationWithOddNameTakesNewKeys)
{
    const HINI profile = openWith("p.ini", "[x]y]\nk=1\n");
    ASSERT_NE(profile, 0u);
    EXPECT_TRUE(set(profile, "x]y", "j", std::string("2\0", 2)));
    EXPECT_EQ(readBytes(path("p.ini")), "[x]y]\nk=1\nj=2\n");
    PrfCloseProfile(profile);
}
