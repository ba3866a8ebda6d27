// Handles: the two standard profiles, opened files, closed and unknown handles.

#include "tests/platform/profile/ProfileTestFolder.h"

#include <sys/stat.h>

namespace {

// Exercises the lifetime of handles and how fresh the data behind them is. ProfileUser and
// ProfileSystem work without an open and cannot be closed, while PrfOpenProfile gives a new handle
// per call, even for a file that is already open. Changes made outside the service are put on disk
// with writeBytes or remove; a test that then expects a plain read to see them first calls
// waitForNextCheck. Writes need no such wait, because they take the file's current text into
// account. One is the value 1 with its terminating NUL, the form in which text data is passed and
// returned.
const std::string One = std::string("1\0", 2);

} // namespace

TEST_F(ProfileTestFolder, StandardProfilesLiveWhereTheEnvironmentSays)
{
    EXPECT_TRUE(set(ProfileUser, "u", "k", One));
    EXPECT_TRUE(set(ProfileSystem, "s", "k", One));
    EXPECT_EQ(readBytes(path("user.ini")), "[u]\nk=1\n");
    EXPECT_EQ(readBytes(path("system.ini")), "[s]\nk=1\n");
    EXPECT_EQ(names(ProfileUser, nullptr), (std::vector<std::string>{"u"}));
    EXPECT_EQ(names(ProfileSystem, nullptr), (std::vector<std::string>{"s"}));
}

// Two fallbacks are tried in turn: norix under XDG_CONFIG_HOME, then .config/norix under HOME. The
// same handles follow each change of the environment in mid-test, so the location is not fixed at
// first use.
TEST_F(ProfileTestFolder, StandardProfilesDefaultUnderConfigFolderCreatedAtFirstWrite)
{
    ::unsetenv("NORIX_USER_PROFILE");
    ::unsetenv("NORIX_SYSTEM_PROFILE");
    ::setenv("XDG_CONFIG_HOME", path("config").c_str(), 1);
    std::uint32_t size = 0;
    EXPECT_TRUE(PrfQueryProfileSize(ProfileUser, nullptr, nullptr, &size));
    // An empty list is not zero bytes long: it still holds the one NUL that ends a list.
    EXPECT_EQ(size, 1u);
    EXPECT_FALSE(std::filesystem::exists(path("config"))) << "reading creates nothing";
    EXPECT_TRUE(set(ProfileUser, "u", "k", One));
    EXPECT_TRUE(set(ProfileSystem, "s", "k", One));
    EXPECT_EQ(readBytes(path("config/norix/user.ini")), "[u]\nk=1\n");
    EXPECT_EQ(readBytes(path("config/norix/system.ini")), "[s]\nk=1\n");

    ::unsetenv("XDG_CONFIG_HOME");
    // Copied into a string because the pointer from getenv may not survive the setenv that
    // follows.
    const std::string home = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
    ::setenv("HOME", path("home").c_str(), 1);
    // The write and the read of its file happen while HOME points into the scratch folder; the
    // checks wait until HOME is put back.
    const bool written = set(ProfileUser, "h", "k", One);
    const std::string stored = readBytes(path("home/.config/norix/user.ini"));
    ::setenv("HOME", home.c_str(), 1);
    EXPECT_TRUE(written);
    EXPECT_EQ(stored, "[h]\nk=1\n");
}

TEST_F(ProfileTestFolder, StandardProfilesCannotBeClosed)
{
    ASSERT_TRUE(set(ProfileUser, "u", "k", One));
    EXPECT_FALSE(PrfCloseProfile(ProfileUser));
    EXPECT_FALSE(PrfCloseProfile(ProfileSystem));
    EXPECT_EQ(value(ProfileUser, "u", "k"), One) << "still open after the refused close";
}

TEST_F(ProfileTestFolder, HandleZeroFailsEveryCall)
{
    // An arbitrary start value, compared again at the end: a failed query leaves the caller's size
    // as it was.
    std::uint32_t size = 7;
    char buffer[8];
    std::uint32_t length = sizeof buffer;
    EXPECT_FALSE(PrfQueryProfileSize(0, nullptr, nullptr, &size));
    EXPECT_FALSE(PrfQueryProfileData(0, nullptr, nullptr, buffer, &length));
    EXPECT_FALSE(set(0, "a", "k", One));
    EXPECT_FALSE(PrfWriteProfileData(0, "a", nullptr, nullptr, 0));
    EXPECT_FALSE(PrfCloseProfile(0));
    EXPECT_EQ(size, 7u);
}

TEST_F(ProfileTestFolder, ClosedAndUnknownHandlesFail)
{
    const HINI profile = openWith("p.ini", "[a]\nk=1\n");
    ASSERT_NE(profile, 0u);
    // Opens the same file a second time, now with a real anchor block instead of 0; either is
    // accepted.
    const HINI second = PrfOpenProfile(WinQueryAnchorBlock(HwndDesktop), path("p.ini").c_str());
    ASSERT_NE(second, 0u);
    EXPECT_NE(second, profile);
    EXPECT_TRUE(PrfCloseProfile(profile));
    // Closing twice is a plain failure and does not touch the second handle, which is read further
    // down.
    EXPECT_FALSE(PrfCloseProfile(profile));
    std::uint32_t size = 0;
    EXPECT_FALSE(PrfQueryProfileSize(profile, nullptr, nullptr, &size));
    EXPECT_FALSE(set(profile, "a", "k", One));
    EXPECT_FALSE(PrfQueryProfileSize(0x12345u, nullptr, nullptr, &size));
    EXPECT_EQ(value(second, "a", "k"), One) << "another handle of the same file stays open";
    EXPECT_TRUE(PrfCloseProfile(second));
}

TEST_F(ProfileTestFolder, MissingFileOpensEmptyAndIsCreatedWithItsFolders)
{
    const HINI profile = PrfOpenProfile(0, path("deep/er/p.ini").c_str());
    ASSERT_NE(profile, 0u);
    // Opening a missing path makes neither the file nor its two folders; the first write makes
    // them together.
    EXPECT_FALSE(std::filesystem::exists(path("deep")));
    EXPECT_TRUE(set(profile, "a", "k", One));
    EXPECT_EQ(readBytes(path("deep/er/p.ini")), "[a]\nk=1\n");
    PrfCloseProfile(profile);
}

TEST_F(ProfileTestFolder, WriteKeepsPermissionsAndFollowsSymbolicLink)
{
    writeBytes(path("real.ini"), "[a]\nk=0\n");
    ::chmod(path("real.ini").c_str(), 0640);
    std::filesystem::create_symlink(path("real.ini"), path("link.ini"));
    const HINI profile = PrfOpenProfile(0, path("link.ini").c_str());
    ASSERT_NE(profile, 0u);
    ASSERT_TRUE(set(profile, "a", "k", One));
    struct stat st;
    // stat is asked about real.ini directly, so the mode belongs to the target and not to the
    // link.
    ASSERT_EQ(::stat(path("real.ini").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_TRUE(std::filesystem::is_symlink(path("link.ini")));
    EXPECT_EQ(readBytes(path("real.ini")), "[a]\nk=1\n");
    PrfCloseProfile(profile);
}

TEST_F(ProfileTestFolder, ReaderSeesAnotherProgramsChange)
{
    const HINI profile = openWith("p.ini", "[a]\nk=1\n");
    ASSERT_NE(profile, 0u);
    ASSERT_EQ(value(profile, "a", "k"), One);
    writeBytes(path("p.ini"), "[a]\nk=22\n[b]\n");
    // Without the wait the reader could still answer from the text it read before, and the test
    // would depend on timing.
    waitForNextCheck();
    EXPECT_EQ(value(profile, "a", "k"), std::string("22\0", 3));
    EXPECT_EQ(names(profile, nullptr), (std::vector<std::string>{"a", "b"}));
    // The handle stays valid without its file: the list call succeeds and gives no names, where a
    // closed handle would fail.
    std::filesystem::remove(path("p.ini"));
    waitForNextCheck();
    EXPECT_EQ(names(profile, nullptr), std::vector<std::string>{}) << "a removed file is an empty profile";
    PrfCloseProfile(profile);
}

TEST_F(ProfileTestFolder, WriteKeepsAnotherProgramsChange)
{
    const HINI profile = openWith("p.ini", "[a]\nk=1\n");
    ASSERT_NE(profile, 0u);
    ASSERT_EQ(value(profile, "a", "k"), One);
    // No wait before the write, on purpose. A write built on the text read earlier would drop
    // other=yes; instead the new key lands after it, at the end of the section.
    writeBytes(path("p.ini"), "[a]\nk=1\nother=yes\n");
    ASSERT_TRUE(set(profile, "a", "mine", One));
    EXPECT_EQ(readBytes(path("p.ini")), "[a]\nk=1\nother=yes\nmine=1\n");
    PrfCloseProfile(profile);
}

TEST_F(ProfileTestFolder, FileThatStopsBeingAProfileIsNotWritten)
{
    const HINI profile = openWith("p.ini", "[a]\nk=1\n");
    ASSERT_NE(profile, 0u);
    // Text before the first header makes the file something other than a profile, so the write
    // must leave these bytes alone.
    writeBytes(path("p.ini"), "garbage line\n");
    EXPECT_FALSE(set(profile, "a", "k", One));
    // The handle fails instead of answering with the k=1 it was opened with. It stays usable,
    // though, and recovers below once the file is a profile again.
    EXPECT_EQ(value(profile, "a", "k"), std::nullopt);
    EXPECT_EQ(readBytes(path("p.ini")), "garbage line\n");
    writeBytes(path("p.ini"), "[a]\nk=3\n");
    waitForNextCheck();
    EXPECT_EQ(value(profile, "a", "k"), std::string("3\0", 2)) << "a repaired file is read again";
    PrfCloseProfile(profile);
}

TEST_F(ProfileTestFolder, WriteThroughOneHandleIsSeenAtOnceThroughAnother)
{
    const HINI first = openWith("p.ini", "[a]\nk=1\n");
    const HINI second = PrfOpenProfile(0, path("p.ini").c_str());
    ASSERT_NE(first, 0u);
    ASSERT_NE(second, 0u);
    // Reads through the second handle first, so that it has already seen the old value when the
    // write comes through the other one.
    ASSERT_EQ(value(second, "a", "k"), One);
    ASSERT_TRUE(set(first, "a", "k", std::string("2\0", 2)));
    // No wait here, unlike after another program's change: handles of one file share what a write
    // stores.
    EXPECT_EQ(value(second, "a", "k"), std::string("2\0", 2));
    PrfCloseProfile(first);
    PrfCloseProfile(second);
}
