// What one write leaves in the file: only what it must change, byte for byte.

#include "tests/platform/profile/ProfileTestFolder.h"

namespace {

// All three go through PrfWriteProfileData: Set passes key and data, DeleteKey a null data
// pointer, and DeleteApplication a null key as well.
enum class Op { Set, DeleteKey, DeleteApplication };

struct EditCase {
    const char* name;
    std::string before;
    Op op;
    const char* application;
    // Null for DeleteApplication.
    const char* key;
    // The exact bytes to write, with the final NUL for text; empty for the deletions, which do not
    // use it.
    std::string data;
    std::string after;
};

// Length 2 reaches into the literal's own terminator.
const std::string V = std::string("v", 2); // "v" with its NUL

// Two rows need a closer look. In LastLineEndingInCr the last line has no "\n", and its "\r"
// belongs to the line. Adding just "\n" would turn that "\r" into part of a line end, so "\r\n" is
// put after it, giving "k=1\r\r\n". In DeleteApplicationRemovesEachSection a section reaches from
// its header to the next one, so "; in a" and the blank line go with [a], while "; top", which
// stands before any header, stays.
const EditCase editCases[] = {
    {"ChangedValueKeepsKeyTextAndSpacing", "[a]\n  k1 =  old  \nk2=x\n", Op::Set, "a", "k1", V,
     "[a]\n  k1 =  v\nk2=x\n"},
    {"ChangedEmptyValueKeepsSpacing", "[a]\nk =   \n", Op::Set, "a", "k", V, "[a]\nk =   v\n"},
    {"NewKeyAfterLastKeyLineBeforeComments", "[a]\nk=1\n; note\n\n[b]\nm=2\n", Op::Set, "a", "n", V,
     "[a]\nk=1\nn=v\n; note\n\n[b]\nm=2\n"},
    {"NewKeyInApplicationWithoutKeysFollowsHeader", "[a]\n; c\n[b]\nm=2\n", Op::Set, "a", "k", V,
     "[a]\nk=v\n; c\n[b]\nm=2\n"},
    {"NewKeyGoesToLastKeyOfSplitApplication", "[a]\nk=1\n[b]\nm=2\n[a]\nj=3\n# end\n", Op::Set, "a", "n", V,
     "[a]\nk=1\n[b]\nm=2\n[a]\nj=3\nn=v\n# end\n"},
    {"NewApplicationAtEndAfterBlankLine", "# top\n[a]\nk=1\n", Op::Set, "b", "n", V, "# top\n[a]\nk=1\n\n[b]\nn=v\n"},
    {"NewApplicationAfterExistingBlankLine", "[a]\nk=1\n\n", Op::Set, "b", "n", V, "[a]\nk=1\n\n[b]\nn=v\n"},
    {"NewApplicationInEmptyFile", "", Op::Set, "a", "k", V, "[a]\nk=v\n"},
    {"NoFinalLineEndStaysSo", "[a]\nk=1", Op::Set, "a", "n", V, "[a]\nk=1\nn=v"},
    {"NoFinalLineEndNewApplication", "[a]\nk=1", Op::Set, "b", "n", V, "[a]\nk=1\n\n[b]\nn=v"},
    {"LastLineEndingInCrKeepsIt", "[a]\nk=1\r", Op::Set, "a", "n", V, "[a]\nk=1\r\r\nn=v"},
    {"CrLfKept", "[a]\r\nk=1\r\n; c\r\n", Op::Set, "a", "n", V, "[a]\r\nk=1\r\nn=v\r\n; c\r\n"},
    {"CrLfNewApplication", "[a]\r\nk=1\r\n", Op::Set, "b", "n", V, "[a]\r\nk=1\r\n\r\n[b]\r\nn=v\r\n"},
    {"CrLfChangedValue", "[a]\r\nk=1\r\nj=2\n", Op::Set, "a", "k", V, "[a]\r\nk=v\r\nj=2\n"},
    {"DuplicateKeyFirstChangedOthersRemoved", "[a]\nk=1\nj=0\nk=2\n[a]\nk=3\n", Op::Set, "a", "k", V,
     "[a]\nk=v\nj=0\n[a]\n"},
    {"DeleteKeyRemovesEveryLineOfIt", "[a]\nk=1\n;c\nk=2\n[b]\nk=3\n", Op::DeleteKey, "a", "k", "",
     ("[a]\n;c\n[b]\nk=3\n")},
    {"DeleteApplicationRemovesEachSection", "; top\n[a]\nk=1\n; in a\n\n[b]\nm=2\n[a]\nj=3\n", Op::DeleteApplication,
     "a", nullptr, "", "; top\n[b]\nm=2\n"},
    {"NamesAreCaseSensitive", "[A]\nK=1\n", Op::Set, "a", "K", V, "[A]\nK=1\n\n[a]\nK=v\n"},
    {"BinaryValueAsHex", "[a]\nk=1\n", Op::Set, "a", "k", std::string("\x00\x01\xff", 3), "[a]\nk=#hex:0001ff\n"},
    {"ValueKeepsEqualsSigns", "[a]\nk=1\n", Op::Set, "a", "k", std::string("x=y\0", 4), "[a]\nk=x=y\n"},
};

class ProfileEditTest : public ProfileTestFolder, public ::testing::WithParamInterface<EditCase> {};

} // namespace

TEST_P(ProfileEditTest, FileHoldsExactlyTheChange)
{
    const EditCase& c = GetParam();
    const HINI profile = openWith("p.ini", c.before);
    ASSERT_NE(profile, 0u);
    bool written = false;
    switch (c.op) {
    case Op::Set: written = set(profile, c.application, c.key, c.data); break;
    case Op::DeleteKey: written = PrfWriteProfileData(profile, c.application, c.key, nullptr, 0); break;
    case Op::DeleteApplication: written = PrfWriteProfileData(profile, c.application, nullptr, nullptr, 0); break;
    }
    EXPECT_TRUE(written);
    // Checked while the handle is still open: the write itself must bring the file up to date, not
    // the close.
    EXPECT_EQ(readBytes(path("p.ini")), c.after);
    EXPECT_TRUE(PrfCloseProfile(profile));

    // What the file now holds is what a fresh reader sees.
    const HINI reopened = PrfOpenProfile(0, path("p.ini").c_str());
    ASSERT_NE(reopened, 0u);
    // Data set must come back with the same bytes, also when the file holds it as hex. After
    // DeleteApplication the key is null, so the question is about the application as a whole.
    if (c.op == Op::Set)
        EXPECT_EQ(value(reopened, c.application, c.key), c.data);
    else
        EXPECT_EQ(value(reopened, c.application, c.key), std::nullopt);
    PrfCloseProfile(reopened);
}

INSTANTIATE_TEST_SUITE_P(Edits, ProfileEditTest, ::testing::ValuesIn(editCases),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

// The final text shows how the line ends carry on. Without a final line end the file still has
// none after five writes, and CrLf uses "\r\n" for every line added. In LastLineEndingInCr only
// the old last line gets "\r\n", the later ones a plain "\n". In FinalBlankLine the new keys of
// [a] go above the blank line, which then separates [a] from [b].
struct WritesInTurnCase {
    const char* name;
    std::string before;
    std::string after;
};

// Later writes through one handle start from the text the earlier ones stored, some
// adding at the end, some in the middle.
const WritesInTurnCase writesInTurnCases[] = {
    {"NoFinalLineEnd", "[a]\nk=1", "[a]\nk=1\nk2=2\nk3=5\n\n[b]\nk=3\nk2=4\n\n[c]\nk=6"},
    {"CrLf", "[a]\r\nk=1", "[a]\r\nk=1\r\nk2=2\r\nk3=5\r\n\r\n[b]\r\nk=3\r\nk2=4\r\n\r\n[c]\r\nk=6"},
    {"LastLineEndingInCr", "[a]\nk=1\r", "[a]\nk=1\r\r\nk2=2\nk3=5\n\n[b]\nk=3\nk2=4\n\n[c]\nk=6"},
    {"FinalBlankLine", "[a]\nk=1\n\n", "[a]\nk=1\nk2=2\nk3=5\n\n[b]\nk=3\nk2=4\n\n[c]\nk=6\n"},
};

class WritesInTurnTest : public ProfileTestFolder, public ::testing::WithParamInterface<WritesInTurnCase> {};

} // namespace

TEST_P(WritesInTurnTest, FileHoldsEveryWrite)
{
    const HINI profile = openWith("p.ini", GetParam().before);
    ASSERT_NE(profile, 0u);
    ASSERT_TRUE(set(profile, "a", "k2", std::string("2\0", 2)));
    // Listing between the writes makes the handle use its text at each stage, so a list left over
    // from before a write would be noticed.
    ASSERT_EQ(names(profile, nullptr), (std::vector<std::string>{"a"}));
    ASSERT_TRUE(set(profile, "b", "k", std::string("3\0", 2)));
    ASSERT_TRUE(set(profile, "b", "k2", std::string("4\0", 2)));
    // This one adds in the middle: [b] already follows, so its lines move down, and the later
    // additions must still find the right place.
    ASSERT_TRUE(set(profile, "a", "k3", std::string("5\0", 2)));
    ASSERT_EQ(names(profile, nullptr), (std::vector<std::string>{"a", "b"}));
    // The new application has to go after [b], at the end as it is since the insertion above.
    ASSERT_TRUE(set(profile, "c", "k", std::string("6\0", 2)));
    EXPECT_EQ(readBytes(path("p.ini")), GetParam().after);
    EXPECT_EQ(names(profile, nullptr), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(names(profile, "b"), (std::vector<std::string>{"k", "k2"}));
    PrfCloseProfile(profile);
}

INSTANTIATE_TEST_SUITE_P(Edits, WritesInTurnTest, ::testing::ValuesIn(writesInTurnCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProfileTestFolder, DeletingWhatDoesNotExistFailsAndChangesNothing)
{
    const std::string text = "[a]\nk=1\n";
    const HINI profile = openWith("p.ini", text);
    ASSERT_NE(profile, 0u);
    // Each call names something that is not there: a key in an existing application, a key in a
    // missing one, a missing application, and then one that differs only in case.
    EXPECT_FALSE(PrfWriteProfileData(profile, "a", "missing", nullptr, 0));
    EXPECT_FALSE(PrfWriteProfileData(profile, "missing", "k", nullptr, 0));
    EXPECT_FALSE(PrfWriteProfileData(profile, "missing", nullptr, nullptr, 0));
    EXPECT_FALSE(PrfWriteProfileData(profile, "A", nullptr, nullptr, 0));
    EXPECT_FALSE(PrfWriteProfileData(profile, "a", nullptr, "x", 2)) << "data without a key";
    // A refused deletion must leave every byte alone.
    EXPECT_EQ(readBytes(path("p.ini")), text);
    PrfCloseProfile(profile);
}

TEST_F(ProfileTestFolder, DeletingTheLastKeyKeepsTheApplication)
{
    const HINI profile = openWith("p.ini", "[a]\nk=1\n[b]\nm=2\n");
    ASSERT_NE(profile, 0u);
    // Only the key's line may go; the header stays, so the application is still listed, unlike
    // after a deletion with a null key.
    ASSERT_TRUE(PrfWriteProfileData(profile, "a", "k", nullptr, 0));
    EXPECT_EQ(readBytes(path("p.ini")), "[a]\n[b]\nm=2\n");
    EXPECT_EQ(names(profile, nullptr), (std::vector<std::string>{"a", "b"}));
    // Starts at 0, so the 1 expected below can only come from the call.
    std::uint32_t size = 0;
    EXPECT_TRUE(PrfQueryProfileSize(profile, "a", nullptr, &size));
    EXPECT_EQ(size, 1u) << "the key list of an application without keys is the empty name alone";
    PrfCloseProfile(profile);
}
