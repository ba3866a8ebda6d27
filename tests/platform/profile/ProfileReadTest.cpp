// What a reader sees in a profile file: names, lists and data.

#include "tests/platform/profile/ProfileTestFolder.h"

#include <cstring>

namespace {

// Opens small texts as profiles and checks what the query calls return: single values, name lists,
// cut results and change stamps. A table row pairs a file's text with one lookup; an empty
// optional as data means that the query must fail, which differs from success with no bytes. Text
// values come back with a terminating NUL and hexadecimal ones as bare bytes. Lists are names that
// each end in a NUL, followed by one more NUL. Lookups go through value(), which asks for the size
// first and then for the data, so the two calls must agree.
struct ReadCase {
    const char* name;
    std::string text;
    const char* application;
    const char* key;
    std::optional<std::string> data;
};

// The + 1 takes in the literal's own NUL, so "v" gives two bytes. It stops at the first NUL, so
// data with inner zero bytes needs an explicit length instead.
std::string str(const char* text)
{
    return std::string(text, std::strlen(text) + 1);
}

// Three rows mark out the empty and odd values: k= gives one NUL, k=#hex: gives no bytes, and
// #hex:abc has an odd number of digits, so it is kept as text of nine bytes with its NUL. A
// header's name runs from the first bracket to the last, so [x]y] names x]y. For repeated keys the
// first one counts, even when the second stands in a later section of the same name.
const ReadCase readCases[] = {
    {"PlainText", "[a]\nk=hello world\n", "a", "k", str("hello world")},
    {"BlanksAroundKeyAndValueTrimmed", "[a]\n \t k \t=\t  two words \t\n", "a", "k", str("two words")},
    {"EmptyValueIsOneNul", "[a]\nk=\n", "a", "k", str("")},
    {"HexValue", "[a]\nk=#hex:00ff10\n", "a", "k", std::string("\x00\xff\x10", 3)},
    {"HexUpperCaseDigits", "[a]\nk=#hex:ABcd\n", "a", "k", std::string("\xab\xcd", 2)},
    {"EmptyHexIsNoBytes", "[a]\nk=#hex:\n", "a", "k", std::string()},
    {"MalformedHexIsText", "[a]\nk=#hex:abc\n", "a", "k", str("#hex:abc")},
    {"FirstEqualsSplits", "[a]\nk=x=y\n", "a", "k", str("x=y")},
    {"CrLfEndsNotInValue", "[a]\r\nk=v\r\n", "a", "k", str("v")},
    {"FirstOfDuplicateKeysCounts", "[a]\nk=1\nk=2\n", "a", "k", str("1")},
    {"SectionsOfOneNameJoin", "[a]\nk=1\n[b]\n[a]\nj=2\n", "a", "j", str("2")},
    {"DuplicateAcrossSectionsFirstCounts", "[a]\nk=1\n[a]\nk=2\n", "a", "k", str("1")},
    {"HeaderNameBetweenFirstAndLastBracket", "  [x]y] \nk=1\n", "x]y", "k", str("1")},
    {"HashAndSemicolonComments", "; c\n[a]\n# k=2\n  ;k=3\nk=1\n", "a", "k", str("1")},
    {"KeysAreCaseSensitive", "[a]\nk=1\n", "a", "K", std::nullopt},
    {"ApplicationsAreCaseSensitive", "[a]\nk=1\n", "A", "k", std::nullopt},
    {"MissingKey", "[a]\nk=1\n", "a", "j", std::nullopt},
    {"MissingApplication", "[a]\nk=1\n", "b", "k", std::nullopt},
    {"KeyOfOtherApplication", "[a]\nk=1\n[b]\nj=2\n", "a", "j", std::nullopt},
};

class ProfileReadTest : public ProfileTestFolder, public ::testing::WithParamInterface<ReadCase> {};

} // namespace

TEST_P(ProfileReadTest, ReaderSeesData)
{
    const ReadCase& c = GetParam();
    const HINI profile = openWith("p.ini", c.text);
    ASSERT_NE(profile, 0u);
    EXPECT_EQ(value(profile, c.application, c.key), c.data);
    PrfCloseProfile(profile);
}

INSTANTIATE_TEST_SUITE_P(Reads, ProfileReadTest, ::testing::ValuesIn(readCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProfileTestFolder, ListsInFileOrderWithoutDuplicates)
{
    const HINI profile = openWith("p.ini", "[zeta]\nb=1\na=2\nb=3\n\n[alpha]\n[zeta]\nc=4\na=5\n[Alpha]\nx=1\n");
    ASSERT_NE(profile, 0u);
    // Names come in order of first appearance and differ by case: 5 + 6 + 6 bytes with their NULs,
    // plus the closing one, make 18.
    EXPECT_EQ(value(profile, nullptr, nullptr), std::string("zeta\0alpha\0Alpha\0\0", 18));
    // The second b is skipped; of the later [zeta] block only c is new, since a is already listed.
    EXPECT_EQ(value(profile, "zeta", nullptr), std::string("b\0a\0c\0\0", 7));
    // An application without keys gives an empty list, whereas the unknown one on the next line is
    // a failure.
    EXPECT_EQ(value(profile, "alpha", nullptr), std::string("\0", 1));
    EXPECT_EQ(value(profile, "missing", nullptr), std::nullopt);
    PrfCloseProfile(profile);
}

TEST_F(ProfileTestFolder, EmptyProfileListsNoApplications)
{
    const HINI profile = PrfOpenProfile(0, path("new.ini").c_str());
    ASSERT_NE(profile, 0u);
    EXPECT_EQ(value(profile, nullptr, nullptr), std::string("\0", 1));
    EXPECT_FALSE(std::filesystem::exists(path("new.ini"))) << "reading does not create the file";
    PrfCloseProfile(profile);
}

TEST_F(ProfileTestFolder, SmallBufferGetsTheCutData)
{
    const HINI profile = openWith("p.ini", "[a]\nk=abcdef\n[b]\n");
    ASSERT_NE(profile, 0u);
    // The filler shows how far a call writes into the buffer.
    char buffer[8] = "#######";
    std::uint32_t length = 3;
    EXPECT_TRUE(PrfQueryProfileData(profile, "a", "k", buffer, &length));
    // The value has seven bytes with its NUL. The call still succeeds, copies three and adds no
    // NUL, so a caller cannot rely on a terminator after a cut.
    EXPECT_EQ(length, 3u);
    EXPECT_EQ(std::string(buffer, 7), "abc####");
    length = 2;
    EXPECT_TRUE(PrfQueryProfileData(profile, nullptr, nullptr, buffer, &length));
    EXPECT_EQ(length, 2u);
    // The full list would be a, NUL, b, NUL, NUL. Two bytes fit, and the c is left from the call
    // before, which proves that nothing was written past the length.
    EXPECT_EQ(std::string(buffer, 3), std::string("a\0c", 3));
    std::uint32_t size = 0;
    EXPECT_FALSE(PrfQueryProfileSize(profile, nullptr, "k", &size)) << "a key needs its application";
    PrfCloseProfile(profile);
}

TEST_F(ProfileTestFolder, WriteAndReadBackThroughOneHandle)
{
    const HINI profile = PrfOpenProfile(0, path("p.ini").c_str());
    ASSERT_NE(profile, 0u);
    ASSERT_TRUE(set(profile, "app", "one", str("1")));
    ASSERT_TRUE(set(profile, "app", "two", str("2")));
    ASSERT_TRUE(set(profile, "other", "x", str("y")));
    EXPECT_EQ(names(profile, nullptr), (std::vector<std::string>{"app", "other"}));
    EXPECT_EQ(names(profile, "app"), (std::vector<std::string>{"one", "two"}));
    // A null key removes the application with its keys and its header line.
    ASSERT_TRUE(PrfWriteProfileData(profile, "app", nullptr, nullptr, 0));
    EXPECT_EQ(names(profile, nullptr), (std::vector<std::string>{"other"}));
    EXPECT_EQ(value(profile, "app", "one"), std::nullopt);
    EXPECT_EQ(readBytes(path("p.ini")), "[other]\nx=y\n");
    PrfCloseProfile(profile);
}

TEST_F(ProfileTestFolder, TheStampChangesWithTheTextAndOnlyThen)
{
    HINI first = openWith("first.ini", "[a]\nk=1\n");
    HINI again = PrfOpenProfile(0, path("first.ini").c_str());
    HINI second = openWith("second.ini", "[a]\nk=1\n");
    ASSERT_NE(first, 0u);
    ASSERT_NE(again, 0u);
    ASSERT_NE(second, 0u);
    // Uses EXPECT because the ASSERT macros return without a value and cannot stand in a lambda
    // that returns one.
    auto stampOf = [](HINI profile) {
        std::uint64_t stamp = 0;
        EXPECT_TRUE(PrfQueryProfileStamp(profile, &stamp));
        return stamp;
    };

    const std::uint64_t before = stampOf(first);
    EXPECT_EQ(value(first, "a", "k"), std::string("1", 2));
    // Reading the value in between must not move the stamp.
    EXPECT_EQ(stampOf(first), before);
    EXPECT_EQ(stampOf(again), before);
    // Same text but another file: a stamp tells versions of one file apart and does not describe
    // the content.
    EXPECT_NE(stampOf(second), before);

    // Length 2 takes in the literal's NUL, so the value is stored as text.
    ASSERT_TRUE(PrfWriteProfileData(again, "a", "k", "2", 2));
    // Asked through the other handle and without a wait, the stamp already reflects the write.
    const std::uint64_t written = stampOf(first);
    EXPECT_NE(written, before);

    // Another program's change shows from the next tick of the clock.
    writeBytes(path("first.ini"), "[a]\nk=three\n");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const std::uint64_t rewritten = stampOf(first);
    EXPECT_NE(rewritten, written);
    EXPECT_NE(rewritten, before);
    EXPECT_EQ(value(first, "a", "k"), std::string("three", 6));

    std::uint64_t none = 0;
    EXPECT_FALSE(PrfQueryProfileStamp(0x7777, &none));
    EXPECT_FALSE(PrfQueryProfileStamp(first, nullptr));
    PrfCloseProfile(second);
    PrfCloseProfile(again);
    PrfCloseProfile(first);
}
