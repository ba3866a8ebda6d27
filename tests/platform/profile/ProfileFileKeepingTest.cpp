// What a write keeps of the file it replaces: its mode, its owner, the symbolic links
// that lead to it and its other names; a file its owner made read-only is left alone.

#include "tests/platform/profile/ProfileTestFolder.h"

#include <grp.h>
#include <iterator>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Puts a profile file on disk with a chosen mode, owner, second name or link leading to it, writes
// one key through a handle, then compares the bytes and the file status with what they were. A
// write normally turns k=0 into k=1, so the result is either exactly `before` or exactly `after`,
// and a rewrite that lost the comment line would show as well. Table rows carry the expected
// outcome next to the input, and the same flag decides both the return value and the bytes to
// expect. The two tests that involve other owners need root and skip without it; one of them forks
// to give up root for good in a child.
const std::string One("1\0", 2);
const std::string before = "; kept as it is\n[a]\nk=0\n";
const std::string after = "; kept as it is\n[a]\nk=1\n";

// Follows symbolic links. A failed stat does not end the test: it records a failure and returns
// the zeroed struct, so later comparisons run against zeros rather than undefined bytes.
struct stat statusOf(const std::string& file)
{
    struct stat st {};
    EXPECT_EQ(::stat(file.c_str(), &st), 0) << file;
    return st;
}

struct ModeCase {
    const char* name;
    mode_t mode;
    bool written;
};

// The owner's write bit (0200) decides: 0664 has it and is written, 0444 lacks it and is refused.
// 01444 shows that the sticky bit does not count as a write permission.
const ModeCase modeCases[] = {
    {"ReadOnlyForAll", 0444, false}, {"ReadOnlyForOwner", 0400, false},    {"OwnerOnly", 0600, true},
    {"GroupReads", 0640, true},      {"GroupWrites", 0664, true},          {"AllRead", 0644, true},
    {"SetGroupIdKept", 02664, true}, {"ReadOnlyWithSticky", 01444, false},
};

class ProfileModeTest : public ProfileTestFolder, public ::testing::WithParamInterface<ModeCase> {};

} // namespace

TEST_P(ProfileModeTest, ReadOnlyIsRefusedAndOtherModesAreKept)
{
    const ModeCase& c = GetParam();
    const HINI profile = openWith("p.ini", before);
    ASSERT_NE(profile, 0u);
    // The mode changes after the open, so the handle is already valid and the refusal has to come
    // from the write itself.
    ASSERT_EQ(::chmod(path("p.ini").c_str(), c.mode), 0);
    // Bytes and mode could match even after a replacement, but a new file renamed into place would
    // have another inode.
    const ino_t inode = statusOf(path("p.ini")).st_ino;

    EXPECT_EQ(set(profile, "a", "k", One), c.written);
    EXPECT_EQ(readBytes(path("p.ini")), c.written ? after : before);
    // The mask drops the file type and keeps the permissions with the set-id and sticky bits:
    // 0102664 & 07777 is 02664.
    EXPECT_EQ(statusOf(path("p.ini")).st_mode & 07777, c.mode);
    if (!c.written) {
        EXPECT_EQ(statusOf(path("p.ini")).st_ino, inode) << "the refused file was not replaced";
        // Null data removes the key, and a null key on the next call removes the whole
        // application; both are rewrites and meet the same refusal.
        EXPECT_FALSE(PrfWriteProfileData(profile, "a", "k", nullptr, 0)) << "a delete is refused too";
        EXPECT_FALSE(PrfWriteProfileData(profile, "a", nullptr, nullptr, 0));
        EXPECT_EQ(readBytes(path("p.ini")), before);
        EXPECT_EQ(value(profile, "a", "k"), std::string("0\0", 2)) << "the refused edit is not seen either";
    }
    PrfCloseProfile(profile);
}

INSTANTIATE_TEST_SUITE_P(Modes, ProfileModeTest, ::testing::ValuesIn(modeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProfileTestFolder, RootWritingAnotherUsersFileLeavesItTheirs)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    const uid_t otherUser = 4321;
    const gid_t otherGroup = 4322;
    writeBytes(path("theirs.ini"), before);
    // The owner is set before the mode because chown may clear the set-group-id bit that the test
    // wants to find again.
    ASSERT_EQ(::chown(path("theirs.ini").c_str(), otherUser, otherGroup), 0);
    ASSERT_EQ(::chmod(path("theirs.ini").c_str(), 02640), 0);
    const HINI profile = PrfOpenProfile(0, path("theirs.ini").c_str());
    ASSERT_NE(profile, 0u);

    EXPECT_TRUE(set(profile, "a", "k", One));
    EXPECT_EQ(readBytes(path("theirs.ini")), after);
    const struct stat st = statusOf(path("theirs.ini"));
    // A file newly created by root would belong to root, so these ids hold only if the write gives
    // the owner and group back.
    EXPECT_EQ(st.st_uid, otherUser);
    EXPECT_EQ(st.st_gid, otherGroup);
    EXPECT_EQ(st.st_mode & 07777, 02640u) << "the change of owner did not drop the set-group-id bit";

    // Permission bits do not stop root in the kernel, so this refusal must come from looking at
    // the mode. The new value differs from the stored one, so a write that slipped through would
    // show in the bytes.
    ASSERT_EQ(::chmod(path("theirs.ini").c_str(), 0444), 0);
    EXPECT_FALSE(set(profile, "a", "k", std::string("2\0", 2))) << "root too leaves a read-only file alone";
    EXPECT_EQ(readBytes(path("theirs.ini")), after);
    PrfCloseProfile(profile);
}

TEST_F(ProfileTestFolder, AnOrdinaryUserWritesOnlyWhatTheModeAndOwnerAllow)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can act as two other users";
    const uid_t user = 4321;
    const uid_t otherUser = 4500;
    struct Case {
        const char* name;
        uid_t owner;
        mode_t mode;
        bool written;
    };
    // The position of a row is its bit in the child's exit status. That status has eight bits and
    // 255 means a failed change of user, so at most seven rows fit.
    const Case cases[] = {
        {"own.ini", user, 0644, true},
        {"ownReadOnly.ini", user, 0444, false},
        // Writable, but a rewrite by this user could not leave the file its owner's.
        {"othersShared.ini", otherUser, 0666, false},
    };
    // The child needs to create files in this folder for a rewrite. If it could not, own.ini would
    // fail for a reason unrelated to the case.
    ASSERT_EQ(::chmod(scratch_.path().c_str(), 0777), 0);
    for (const Case& c : cases) {
        writeBytes(path(c.name), before);
        ASSERT_EQ(::chown(path(c.name).c_str(), c.owner, c.owner), 0);
        ASSERT_EQ(::chmod(path(c.name).c_str(), c.mode), 0);
    }

    // Giving up root with setuid cannot be undone, so a child does it and the test process stays
    // root. Checks made in the child would not reach the parent, hence the answer in the exit
    // status; _exit skips inherited exit handlers and destructors.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The order matters: groups and group id can be changed only while still root, so setuid
        // comes last. Dropping the supplementary groups keeps root's groups from granting access.
        if (::setgroups(0, nullptr) != 0 || ::setgid(user) != 0 || ::setuid(user) != 0)
            ::_exit(255);
        int written = 0;
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const HINI profile = PrfOpenProfile(0, path(cases[i].name).c_str());
            // A failed open and a refused write both leave the bit clear; the parent's check of
            // the bytes covers either.
            if (profile != 0 && set(profile, "a", "k", One))
                written |= 1 << i;
        }
        ::_exit(written);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), 255) << "the child could not become the user";
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // The shift binds tighter than the mask. With status 1, row 0 gives 1 & 1 = 1 (written)
        // and row 1 gives 0 & 1 = 0 (refused).
        EXPECT_EQ((WEXITSTATUS(status) >> i & 1) != 0, c.written) << c.name;
        EXPECT_EQ(readBytes(path(c.name)), c.written ? after : before) << c.name;
        const struct stat st = statusOf(path(c.name));
        EXPECT_EQ(st.st_uid, c.owner) << c.name;
        EXPECT_EQ(st.st_mode & 07777, c.mode) << c.name;
    }
}

TEST_F(ProfileTestFolder, FileWithSeveralNamesIsNotWritten)
{
    writeBytes(path("first.ini"), before);
    ASSERT_EQ(::link(path("first.ini").c_str(), path("second.ini").c_str()), 0);
    const HINI profile = PrfOpenProfile(0, path("first.ini").c_str());
    ASSERT_NE(profile, 0u);

    EXPECT_FALSE(set(profile, "a", "k", One));
    EXPECT_EQ(readBytes(path("first.ini")), before);
    EXPECT_EQ(readBytes(path("second.ini")), before);
    // Replacing first.ini by a rename would split the pair: a new inode under one name, the old
    // text under the other.
    EXPECT_EQ(statusOf(path("first.ini")).st_ino, statusOf(path("second.ini")).st_ino) << "the names stay one file";
    EXPECT_EQ(statusOf(path("first.ini")).st_nlink, 2u);

    // The same handle is used again, so the number of names is looked at for each write and not
    // remembered from the open.
    ASSERT_EQ(::unlink(path("second.ini").c_str()), 0);
    EXPECT_TRUE(set(profile, "a", "k", One)) << "with one name left the file is written again";
    EXPECT_EQ(readBytes(path("first.ini")), after);
    PrfCloseProfile(profile);
}

namespace {

struct LinkCase {
    const char* name;
    std::string link;   // where the profile is opened
    std::string target; // what the link leads to, as stored in the link
    std::string real;   // the file that holds the profile, from the scratch folder
};

// An empty target stands for the absolute path of the real file, which is known only once the
// scratch folder exists. A relative target counts from the link's own folder:
// ../elsewhere/real.ini in sub/ leads to elsewhere/real.ini.
const LinkCase linkCases[] = {
    {"AbsoluteIntoAnotherFolder", "link.ini", "", "elsewhere/real.ini"},
    {"RelativeIntoAnotherFolder", "link.ini", "elsewhere/real.ini", "elsewhere/real.ini"},
    {"RelativeFromASubfolder", "sub/link.ini", "../elsewhere/real.ini", "elsewhere/real.ini"},
    {"ChainOfTwoLinks", "link.ini", "sub/middle.ini", "elsewhere/real.ini"},
};

class ProfileLinkTest : public ProfileTestFolder, public ::testing::WithParamInterface<std::tuple<LinkCase, bool>> {};

// Sorted because directory_iterator gives entries in no specified order, and the callers compare
// whole lists.
std::vector<std::string> entriesOf(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST_P(ProfileLinkTest, TargetIsRewrittenAndTheLinkKept)
{
    const auto& [c, targetExists] = GetParam();
    // Both folders are made for every case, since entriesOf would throw on a missing one.
    std::filesystem::create_directories(path("elsewhere"));
    std::filesystem::create_directories(path("sub"));
    if (targetExists)
        writeBytes(path(c.real), before);
    if (std::string(c.name) == "ChainOfTwoLinks")
        std::filesystem::create_symlink("../elsewhere/real.ini", path("sub/middle.ini"));
    std::filesystem::create_symlink(c.target.empty() ? path(c.real) : c.target, path(c.link));
    const std::vector<std::string> linkFolder = entriesOf(path("sub"));

    // Without a target the link dangles, yet the open succeeds and the write creates the file the
    // link names. That file has no comment line, as there was no earlier text to keep.
    const HINI profile = PrfOpenProfile(0, path(c.link).c_str());
    ASSERT_NE(profile, 0u);
    EXPECT_TRUE(set(profile, "a", "k", One));
    // Looks at the link itself; a rename onto the link's path would have turned it into a regular
    // file.
    EXPECT_TRUE(std::filesystem::is_symlink(path(c.link)));
    EXPECT_EQ(readBytes(path(c.real)), targetExists ? after : "[a]\nk=1\n");
    EXPECT_EQ(readBytes(path(c.link)), readBytes(path(c.real)));
    // The exact list catches a leftover temporary file. The lock file stays, and it lies beside
    // the target rather than beside the link.
    EXPECT_EQ(entriesOf(path("elsewhere")), (std::vector<std::string>{"real.ini", "real.ini.lock"}))
        << "the temporary file went beside the target and is gone";
    EXPECT_EQ(entriesOf(path("sub")), linkFolder) << "nothing is left beside a link in a folder of its own";
    PrfCloseProfile(profile);
}

// Four layouts times two states of the target give eight tests.
INSTANTIATE_TEST_SUITE_P(Links, ProfileLinkTest, ::testing::Combine(::testing::ValuesIn(linkCases), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "ToAFile" : "ToNoFileYet");
                         });
