// Reopening a file uses the document kept from before: what changed on disk since
// must still be seen, and every spelling of one file must reach the same text.

#include "tests/platform/profile/ProfileTestFolder.h"

#include <cstdio>
#include <unistd.h>

namespace {

// The explicit length 2 keeps the NUL, which the constructor from a plain C string would drop;
// values are compared together with that final byte.
const std::string One = std::string("1\0", 2);
const std::string Two = std::string("2\0", 2);

struct OutsideChange {
    const char* name;
    bool replace; // by a new file renamed over it, else rewritten in place
    std::string text;
    std::optional<std::string> expected; // k of [a]; nothing when it must not open
};

class ReopenAfterChange : public ProfileTestFolder, public ::testing::WithParamInterface<OutsideChange> {};

} // namespace

// The same size and, within one clock tick, the same times: only the content differs.
TEST_P(ReopenAfterChange, SeesTheNewText)
{
    // The first open, read and close leave a document behind with no handle on it, so the open
    // after the change has something old it could wrongly reuse.
    const OutsideChange& change = GetParam();
    const HINI first = openWith("p.ini", "[a]\nk=1\n");
    ASSERT_NE(first, 0u);
    ASSERT_EQ(value(first, "a", "k"), One);
    ASSERT_TRUE(PrfCloseProfile(first));

    // A rename puts a different file under the same path, while writing in place keeps the file
    // and changes its bytes. Each way has to be noticed on reopening.
    if (change.replace) {
        writeBytes(path("new.ini"), change.text);
        ASSERT_EQ(std::rename(path("new.ini").c_str(), path("p.ini").c_str()), 0);
    } else {
        writeBytes(path("p.ini"), change.text);
    }
    const HINI again = PrfOpenProfile(0, path("p.ini").c_str());
    if (!change.expected) {
        EXPECT_EQ(again, 0u);
        return;
    }
    ASSERT_NE(again, 0u);
    EXPECT_EQ(value(again, "a", "k"), change.expected);
    // A write must build on the new text too. With k=2 on disk the file has to become
    // "[a]\nk=2\nn=1\n"; a write based on the old document would bring k=1 back.
    ASSERT_TRUE(set(again, "a", "n", One));
    EXPECT_EQ(readBytes(path("p.ini")), change.text + "n=1\n");
    PrfCloseProfile(again);
}

// The case name becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cache, ReopenAfterChange,
                         ::testing::Values(OutsideChange{"InPlace", false, "[a]\nk=2\n", Two},
                                           OutsideChange{"Replaced", true, "[a]\nk=2\n", Two},
                                           OutsideChange{"NoLongerAProfile", false, "a]\nk=1\n", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProfileTestFolder, OpenHandleSeesTextChangedBeforeAnotherHandleOpened)
{
    const HINI first = openWith("p.ini", "[a]\nk=1\n");
    // Reading here makes the first handle load the old text before the file is changed under it.
    ASSERT_EQ(value(first, "a", "k"), One);
    writeBytes(path("p.ini"), "[a]\nk=2\n");
    const HINI second = PrfOpenProfile(0, path("p.ini").c_str());
    EXPECT_EQ(value(second, "a", "k"), Two);
    EXPECT_EQ(value(first, "a", "k"), Two) << "both handles hold one file";
    PrfCloseProfile(first);
    PrfCloseProfile(second);
}

TEST_F(ProfileTestFolder, SpellingsOfOneFileShareItsText)
{
    std::filesystem::create_directory(path("real"));
    std::filesystem::create_directory_symlink(path("real"), path("alias"));
    // The test has not written p.ini at this point, so the three spellings have to be matched
    // without relying on an existing profile text.
    const HINI direct = PrfOpenProfile(0, path("real/p.ini").c_str());
    const HINI linked = PrfOpenProfile(0, path("alias/p.ini").c_str());
    const HINI dotted = PrfOpenProfile(0, path("real/../alias/./p.ini").c_str());
    ASSERT_NE(direct, 0u);
    ASSERT_NE(linked, 0u);
    ASSERT_NE(dotted, 0u);
    // Each handle writes once, and each write must start from what the others stored. If one kept
    // its own copy, its write would drop the other handles' lines, and [b] or the final k=2 would
    // be missing.
    ASSERT_TRUE(set(direct, "a", "k", One));
    ASSERT_TRUE(set(linked, "b", "k", One));
    ASSERT_TRUE(set(dotted, "a", "k", Two));
    EXPECT_EQ(readBytes(path("real/p.ini")), "[a]\nk=2\n\n[b]\nk=1\n");
    EXPECT_EQ(names(linked, nullptr), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(std::filesystem::is_symlink(path("alias")));
    PrfCloseProfile(direct);
    PrfCloseProfile(linked);
    PrfCloseProfile(dotted);
}

TEST_F(ProfileTestFolder, RelativePathStaysWithTheFolderItWasOpenedIn)
{
    std::filesystem::create_directory(path("elsewhere"));
    // The working directory belongs to the whole process, so it is put back before the first
    // assertion: an ASSERT returns at once and would leave later tests in the wrong folder.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
    const HINI profile = PrfOpenProfile(0, "p.ini");
    std::filesystem::current_path(path("elsewhere"));
    // The result is only noted here and checked after the directory is restored.
    const bool written = profile != 0 && set(profile, "a", "k", One);
    std::filesystem::current_path(before);
    ASSERT_TRUE(written);
    EXPECT_EQ(readBytes(path("p.ini")), "[a]\nk=1\n");
    EXPECT_FALSE(std::filesystem::exists(path("elsewhere/p.ini")));
    PrfCloseProfile(profile);
}

TEST_F(ProfileTestFolder, ManyFilesOpenedInTurnEachKeepTheirOwnText)
{
    const auto fileName = [](int i) { return std::string("p").append(std::to_string(i)).append(".ini"); };
    const char* const keys[] = {"k0", "k1"};
    // The second round returns to each file after the eleven others have been opened, so its
    // document may have been dropped or reused in between, and k1 must still be added next to k0.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 12; ++i) {
            const HINI profile = PrfOpenProfile(0, path(fileName(i)).c_str());
            ASSERT_NE(profile, 0u);
            ASSERT_TRUE(set(profile, "a", keys[round], std::to_string(i * 10 + round) + '\0'));
            PrfCloseProfile(profile);
        }
    }
    // The files are compared only after both rounds, so a write that landed in a neighbour's text
    // shows up. File 3, for example, must hold k0=30 and k1=31.
    for (int i = 0; i < 12; ++i) {
        std::ostringstream expected;
        expected << "[a]\nk0=" << i * 10 << "\nk1=" << i * 10 + 1 << "\n";
        EXPECT_EQ(readBytes(path(fileName(i))), expected.str());
    }
}
