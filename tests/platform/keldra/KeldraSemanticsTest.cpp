// Names, limits, views, deletion and result codes as a caller of the registry sees them.

#include "platform/keldra/Keldra.h"
#include "tests/platform/keldra/KeldraCalls.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <pwd.h>
#include <unistd.h>

using namespace keldratest;

namespace {

// Calls the registry as a program would and checks names, limits, result codes and what is left
// afterwards. A write through one handle is often read through another, or by another path to the
// same key, which shows that handles and views lead to the same data. Failures show in what the
// helpers return: openKey gives 0, and queryString gives the result's number in angle brackets,
// "<2>" for a missing value and "<1010>" for a bad key. A handle can outlive its key, but calls on
// it then give KeldraBadKey.
class KeldraSemanticsTest : public testing::Test {
protected:
    ScratchFolder folder{"data/registry.db"};
};

// Copies the name at once because getpwuid returns storage that a later call may overwrite. The
// effective user needs an entry in the password database.
std::string loginName()
{
    return getpwuid(geteuid())->pw_name;
}

TEST_F(KeldraSemanticsTest, KeyNamesFoldAsciiLettersAndKeepTheirFirstSpelling)
{
    const KeldraKey made = createKey(KeldraLocalMachine, "Software\\MyApp");
    ASSERT_NE(made, 0u);
    // Creating a key that exists opens it, so both handles lead to one key, and the listing below
    // shows the first spelling alone.
    const KeldraKey again = createKey(KeldraLocalMachine, "SOFTWARE\\myapp");
    ASSERT_NE(again, 0u);
    ASSERT_EQ(setString(again, "Shared", "yes"), KeldraSuccess);
    EXPECT_EQ(queryString(made, "shared"), "yes");
    EXPECT_EQ(subKeyNames(KeldraLocalMachine), std::vector<std::string>{"Software"});
    const KeldraKey software = openKey(KeldraLocalMachine, "software");
    EXPECT_EQ(subKeyNames(software), std::vector<std::string>{"MyApp"});
    // Only ASCII letters fold: the UTF-8 bytes of A and a with diaeresis stay two names.
    KeldraCloseKey(createKey(software, "\xC3\x84"));
    KeldraCloseKey(createKey(software, "\xC3\xA4"));
    EXPECT_EQ(subKeyCount(software), 3u);
    for (KeldraKey key : {made, again, software})
        KeldraCloseKey(key);
}

TEST_F(KeldraSemanticsTest, SettingAValueAgainKeepsItsFirstSpellingAndTakesTheNewData)
{
    const KeldraKey key = createKey(KeldraLocalMachine, "Colors");
    ASSERT_EQ(setString(key, "Window", "white"), KeldraSuccess);
    // Setting a value again may also change its type: the string gives way to a number of four
    // bytes.
    ASSERT_EQ(setDword(key, "WINDOW", 7), KeldraSuccess);
    EXPECT_EQ(valueNames(key), std::vector<std::string>{"Window"});
    std::uint32_t type = 0, number = 0, length = 4;
    ASSERT_EQ(KeldraQueryValue(key, "window", nullptr, &type, reinterpret_cast<std::uint8_t*>(&number), &length),
              KeldraSuccess);
    EXPECT_EQ(type, KeldraTypeDword);
    EXPECT_EQ(number, 7u);
    KeldraCloseKey(key);
}

TEST_F(KeldraSemanticsTest, LimitsHoldJustAtAndRefuseJustOver)
{
    const KeldraKey key = createKey(KeldraLocalMachine, "Limits");
    ASSERT_NE(key, 0u);
    // One byte more than the limit, so that the call over the limit also points at memory that is
    // really there.
    const std::vector<std::uint8_t> data(KeldraMaxValueData + 1, 0x41);
    // made starts at 0, which is never an open key, so that the close after a refused create has a
    // defined value to work on; its result is dropped.
    auto keyName = [&](std::size_t length) {
        KeldraKey made = 0;
        const KeldraResult result = KeldraCreateKey(key, std::string(length, 'k').c_str(), &made);
        KeldraCloseKey(made);
        return result;
    };
    auto valueName = [&](std::size_t length) {
        return KeldraSetValue(key, std::string(length, 'v').c_str(), 0, KeldraTypeBinary, data.data(), 1);
    };
    auto dataSize = [&](std::size_t length) {
        return KeldraSetValue(key, "big", 0, KeldraTypeBinary, data.data(), static_cast<std::uint32_t>(length));
    };
    // Builds a path of one-letter levels, so 3 gives "d\d\d". It starts at the root and not at
    // key, since Limits itself takes up one level.
    auto depth = [&](std::size_t levels) {
        std::string path = "d";
        for (std::size_t i = 1; i < levels; ++i)
            path += "\\d";
        KeldraKey made = 0;
        const KeldraResult result = KeldraCreateKey(KeldraLocalMachine, path.c_str(), &made);
        KeldraCloseKey(made);
        return result;
    };
    struct Case {
        const char* what;
        // Each lambda has a type of its own; std::function lets the four share one array.
        std::function<KeldraResult(std::size_t)> call;
        std::size_t limit;
    };
    const Case cases[] = {
        {"key name", keyName, KeldraMaxKeyName},
        {"value name", valueName, KeldraMaxValueName},
        {"value data", dataSize, KeldraMaxValueData},
        {"levels below a root", depth, KeldraMaxDepth},
    };
    // The limit is tried first, so after the refused larger data "big" must still hold the size
    // accepted before, which the query after the loop checks.
    for (const Case& c : cases) {
        EXPECT_EQ(c.call(c.limit), KeldraSuccess) << c.what << " at the limit";
        EXPECT_EQ(c.call(c.limit + 1), KeldraBadParameter) << c.what << " over the limit";
    }
    std::uint32_t length = 0;
    ASSERT_EQ(KeldraQueryValue(key, "big", nullptr, nullptr, nullptr, &length), KeldraSuccess);
    EXPECT_EQ(length, KeldraMaxValueData);
    KeldraCloseKey(key);
}

TEST_F(KeldraSemanticsTest, RefusesEmptyLevelsAndNamesWithLineBreaks)
{
    // Empty levels at the start, the end and in the middle, a path of nothing but the separator,
    // and the two line-break characters.
    const char* const badPaths[] = {"\\A", "A\\", "A\\\\B", "\\", "A\rB", "A\nB"};
    for (const char* path : badPaths) {
        KeldraKey key = 0;
        EXPECT_EQ(KeldraCreateKey(KeldraLocalMachine, path, &key), KeldraBadParameter) << path;
        EXPECT_EQ(KeldraOpenKey(KeldraLocalMachine, path, 0, 0, &key), KeldraBadParameter) << path;
        EXPECT_EQ(KeldraDeleteKey(KeldraLocalMachine, path), KeldraBadParameter) << path;
    }
    // Some of these paths begin with a good level "A", so a create that made levels one by one
    // before checking the whole path would leave it behind.
    EXPECT_EQ(subKeyCount(KeldraLocalMachine), 0u);
    const KeldraKey key = createKey(KeldraLocalMachine, "Names");
    EXPECT_EQ(setString(key, "line\nbreak", "x"), KeldraBadParameter);
    EXPECT_EQ(setString(key, "carriage\rreturn", "x"), KeldraBadParameter);
    // A value name has no levels, so the backslash is an ordinary character in it.
    EXPECT_EQ(setString(key, "back\\slash", "allowed in a value name"), KeldraSuccess);
    EXPECT_EQ(valueNames(key), std::vector<std::string>{"back\\slash"});
    KeldraCloseKey(key);
}

TEST_F(KeldraSemanticsTest, CreateMakesEveryMissingLevelAndAnEmptyTextNamesTheKeyItself)
{
    const KeldraKey deep = createKey(KeldraLocalMachine, "A\\B\\C");
    ASSERT_NE(deep, 0u);
    const KeldraKey a = openKey(KeldraLocalMachine, "A");
    ASSERT_NE(a, 0u);
    EXPECT_EQ(subKeyNames(a), std::vector<std::string>{"B"});
    const KeldraKey b = openKey(a, "b");
    EXPECT_EQ(subKeyNames(b), std::vector<std::string>{"C"});
    // Opening, unlike creating, makes no missing level.
    EXPECT_EQ(openKey(a, "B\\missing"), 0u);

    // The cast gives both list items the type const char*; with a bare nullptr the type of the
    // list could not be deduced.
    for (const char* self : {static_cast<const char*>(nullptr), ""}) {
        KeldraKey same = 0;
        ASSERT_EQ(KeldraOpenKey(deep, self, 0, 0, &same), KeldraSuccess);
        // A second handle for the same key has its own number and its own life: closing it leaves
        // deep in use for the next round.
        EXPECT_NE(same, deep);
        ASSERT_EQ(setString(same, "Via", self ? "empty" : "null"), KeldraSuccess);
        EXPECT_EQ(queryString(deep, "Via"), self ? "empty" : "null");
        KeldraCloseKey(same);
    }
    for (KeldraKey key : {deep, a, b})
        KeldraCloseKey(key);
}

TEST_F(KeldraSemanticsTest, CurrentUserIsTheUsersKeyOfTheLoginName)
{
    const KeldraKey viewRoot = openKey(KeldraCurrentUser, nullptr);
    ASSERT_NE(viewRoot, 0u) << "the root of a view opens before anything is written";
    EXPECT_TRUE(subKeyNames(viewRoot).empty());
    EXPECT_EQ(queryString(viewRoot, "Missing"), "<2>");
    EXPECT_EQ(openKey(KeldraCurrentUser, "Software"), 0u);
    // Opening and reading the view has made nothing: the user's key appears with the first create
    // below.
    EXPECT_TRUE(subKeyNames(KeldraUsers).empty());

    const KeldraKey app = createKey(KeldraCurrentUser, "Software\\Editor");
    ASSERT_EQ(setString(app, "Font", "Sans"), KeldraSuccess);
    EXPECT_EQ(subKeyNames(KeldraUsers), std::vector<std::string>{loginName()});
    const KeldraKey same = openKey(KeldraUsers, (loginName() + "\\Software\\Editor").c_str());
    EXPECT_EQ(queryString(same, "Font"), "Sans");
    EXPECT_EQ(subKeyNames(viewRoot), std::vector<std::string>{"Software"}) << "an open view root sees what is made";
    for (KeldraKey key : {viewRoot, app, same})
        KeldraCloseKey(key);
}

TEST_F(KeldraSemanticsTest, ClassesRootIsSoftwareClassesOfTheLocalMachine)
{
    EXPECT_TRUE(subKeyNames(KeldraClassesRoot).empty());
    // Software\Classes does not exist yet, and setting a value on the root of the view makes it.
    // The null name means the default value, which "" names as well.
    ASSERT_EQ(setString(KeldraClassesRoot, nullptr, "root default"), KeldraSuccess);
    const KeldraKey type = createKey(KeldraClassesRoot, ".txt");
    ASSERT_EQ(setString(type, nullptr, "textfile"), KeldraSuccess);
    const KeldraKey same = openKey(KeldraLocalMachine, "SOFTWARE\\Classes\\.TXT");
    EXPECT_EQ(queryString(same, ""), "textfile");
    const KeldraKey classes = openKey(KeldraLocalMachine, "Software\\Classes");
    EXPECT_EQ(queryString(classes, nullptr), "root default");
    for (KeldraKey key : {type, same, classes})
        KeldraCloseKey(key);
}

TEST_F(KeldraSemanticsTest, DeletingAKeyTakesItsWholeSubtreeAndKeepsItsSiblings)
{
    const KeldraKey deep = createKey(KeldraLocalMachine, "Tree\\Branch\\Leaf");
    ASSERT_EQ(setString(deep, "In", "leaf"), KeldraSuccess);
    KeldraCloseKey(createKey(KeldraLocalMachine, "Tree\\Branch\\Other"));
    const KeldraKey sibling = createKey(KeldraLocalMachine, "Tree\\Sibling");
    ASSERT_EQ(setString(sibling, "Kept", "yes"), KeldraSuccess);
    // Opened before the delete, so that a handle of the deleted key itself, and not just one from
    // below it, can be tried later.
    const KeldraKey branch = openKey(KeldraLocalMachine, "Tree\\Branch");

    ASSERT_EQ(KeldraDeleteKey(KeldraLocalMachine, "TREE\\branch"), KeldraSuccess);
    const KeldraKey tree = openKey(KeldraLocalMachine, "Tree");
    EXPECT_EQ(subKeyNames(tree), std::vector<std::string>{"Sibling"});
    EXPECT_EQ(queryString(sibling, "Kept"), "yes");
    EXPECT_EQ(openKey(KeldraLocalMachine, "Tree\\Branch\\Leaf"), 0u);
    EXPECT_EQ(queryString(deep, "In"), "<1010>") << "a handle of a deleted key is a bad key";
    EXPECT_EQ(KeldraDeleteKey(KeldraLocalMachine, "Tree\\Branch"), KeldraNotFound);

    // A new key never takes the place of a deleted one behind an old handle.
    const KeldraKey fresh = createKey(KeldraLocalMachine, "Tree\\Fresh");
    ASSERT_NE(fresh, 0u);
    // If Fresh had been given the identity of a deleted key, these writes would succeed and land
    // in it.
    EXPECT_EQ(setString(branch, "Stale", "x"), KeldraBadKey);
    EXPECT_EQ(setString(deep, "Stale", "x"), KeldraBadKey);

    // The key itself, through its own handle.
    ASSERT_EQ(KeldraDeleteKey(fresh, nullptr), KeldraSuccess);
    EXPECT_EQ(subKeyNames(tree), std::vector<std::string>{"Sibling"});
    for (KeldraKey key : {deep, sibling, branch, tree, fresh})
        KeldraCloseKey(key);
}

TEST_F(KeldraSemanticsTest, RootsAndViewRootsCannotBeDeleted)
{
    // Puts something below both views, so that a delete that went through would show in the
    // listings at the end.
    KeldraCloseKey(createKey(KeldraCurrentUser, "Software"));
    KeldraCloseKey(createKey(KeldraClassesRoot, ".doc"));
    // A view root reached through an opened handle must be protected just like the constants.
    const KeldraKey viewRoot = openKey(KeldraCurrentUser, "");
    for (KeldraKey root : {KeldraLocalMachine, KeldraUsers, KeldraCurrentUser, KeldraClassesRoot, viewRoot}) {
        EXPECT_EQ(KeldraDeleteKey(root, nullptr), KeldraBadParameter) << root;
        EXPECT_EQ(KeldraDeleteKey(root, ""), KeldraBadParameter) << root;
    }
    EXPECT_EQ(subKeyNames(KeldraCurrentUser), std::vector<std::string>{"Software"});
    EXPECT_EQ(subKeyNames(KeldraClassesRoot), std::vector<std::string>{".doc"});
    KeldraCloseKey(viewRoot);
}

TEST_F(KeldraSemanticsTest, ClosedAndUnknownHandlesAreBadKeys)
{
    const KeldraKey key = createKey(KeldraLocalMachine, "Handles");
    ASSERT_EQ(KeldraCloseKey(key), KeldraSuccess);
    // A handle just closed, zero, and two numbers that were not handed out here.
    for (KeldraKey bad : {key, KeldraKey{0}, KeldraKey{123456789}, KeldraKey{0xFFFFFFEBu}}) {
        char name[16];
        std::uint32_t length = sizeof name;
        KeldraKey out = 0;
        EXPECT_EQ(KeldraCloseKey(bad), KeldraBadKey) << bad;
        EXPECT_EQ(setString(bad, "x", "y"), KeldraBadKey) << bad;
        EXPECT_EQ(KeldraEnumKey(bad, 0, name, &length, nullptr, nullptr, nullptr, nullptr), KeldraBadKey) << bad;
        EXPECT_EQ(KeldraOpenKey(bad, "x", 0, 0, &out), KeldraBadKey) << bad;
    }
    EXPECT_EQ(KeldraCloseKey(KeldraLocalMachine), KeldraSuccess);
    EXPECT_EQ(setString(KeldraLocalMachine, "StillOpen", "yes"), KeldraSuccess) << "a root survives being closed";
}

TEST_F(KeldraSemanticsTest, QueryValueGivesTheSizeOrTheDataOrTheSizeNeeded)
{
    const KeldraKey key = createKey(KeldraLocalMachine, "Query");
    ASSERT_EQ(setString(key, "Text", "hello"), KeldraSuccess);
    std::uint32_t type = 0, length = 0;
    // Without a buffer the call succeeds and gives the size, 6 for five letters and the NUL.
    ASSERT_EQ(KeldraQueryValue(key, "Text", nullptr, &type, nullptr, &length), KeldraSuccess);
    EXPECT_EQ(type, KeldraTypeString);
    EXPECT_EQ(length, 6u);

    // The 9s show whether anything was copied. The length still comes back as 6, so a caller can
    // make room and call again.
    std::uint8_t small[4] = {9, 9, 9, 9};
    length = sizeof small;
    EXPECT_EQ(KeldraQueryValue(key, "Text", nullptr, nullptr, small, &length), KeldraMoreData);
    EXPECT_EQ(length, 6u) << "the size needed";
    EXPECT_EQ(small[0], 9) << "the buffer untouched";

    std::uint8_t exact[6];
    length = sizeof exact;
    ASSERT_EQ(KeldraQueryValue(key, "TEXT", nullptr, nullptr, exact, &length), KeldraSuccess);
    EXPECT_EQ(std::memcmp(exact, "hello", 6), 0);
    EXPECT_EQ(KeldraQueryValue(key, "Missing", nullptr, nullptr, nullptr, &length), KeldraNotFound);

    // Null data is accepted with a length of 0, while a length of 3 without data is refused below.
    ASSERT_EQ(KeldraSetValue(key, "Empty", 0, KeldraTypeBinary, nullptr, 0), KeldraSuccess);
    length = 99;
    ASSERT_EQ(KeldraQueryValue(key, "Empty", nullptr, &type, nullptr, &length), KeldraSuccess);
    EXPECT_EQ(length, 0u);
    EXPECT_EQ(KeldraSetValue(key, "NoData", 0, KeldraTypeBinary, nullptr, 3), KeldraBadParameter);
    KeldraCloseKey(key);
}

TEST_F(KeldraSemanticsTest, QueryInfoCountsAndGivesLengthsWithoutTheirNul)
{
    const KeldraKey key = createKey(KeldraLocalMachine, "Info");
    KeldraCloseKey(createKey(key, "ab"));
    KeldraCloseKey(createKey(key, "abcdef"));
    // Of the names, "abcdef" gives 6 and "longname" 8; of the data, seven digits and a NUL give 8,
    // more than the 4 bytes of the number.
    ASSERT_EQ(setString(key, "x", "1234567"), KeldraSuccess);
    ASSERT_EQ(setDword(key, "longname", 1), KeldraSuccess);
    // Starts with junk so that the empty class name found at the end must have been written by the
    // call.
    char className[256] = "junk";
    std::uint32_t classLength = sizeof className;
    std::uint32_t subKeys = 0, maxSubKey = 0, maxClass = 9, values = 0, maxValueName = 0, maxValue = 0, security = 9;
    std::uint64_t time = 9;
    ASSERT_EQ(KeldraQueryInfoKey(key, className, &classLength, nullptr, &subKeys, &maxSubKey, &maxClass, &values,
                                 &maxValueName, &maxValue, &security, &time),
              KeldraSuccess);
    EXPECT_EQ(subKeys, 2u);
    EXPECT_EQ(maxSubKey, 6u);
    EXPECT_EQ(values, 2u);
    EXPECT_EQ(maxValueName, 8u);
    EXPECT_EQ(maxValue, 8u) << "bytes of the longest data, the string's NUL included";
    EXPECT_EQ(classLength, 0u);
    EXPECT_STREQ(className, "");
    KeldraCloseKey(key);
}

TEST_F(KeldraSemanticsTest, DeletedValueIsGoneAndSetAgainGoesLast)
{
    const KeldraKey key = createKey(KeldraLocalMachine, "Values");
    for (const char* name : {"one", "two", "three"})
        ASSERT_EQ(setString(key, name, name), KeldraSuccess);
    ASSERT_EQ(KeldraDeleteValue(key, "ONE"), KeldraSuccess);
    EXPECT_EQ(KeldraDeleteValue(key, "one"), KeldraNotFound);
    EXPECT_EQ(queryString(key, "one"), "<2>");
    // A deleted value leaves neither place nor spelling behind, so this counts as a first set and
    // "One" goes to the end. Setting a value that still exists would have kept its place.
    ASSERT_EQ(setString(key, "One", "back"), KeldraSuccess);
    EXPECT_EQ(valueNames(key), (std::vector<std::string>{"two", "three", "One"}));
    KeldraCloseKey(key);
}

}
