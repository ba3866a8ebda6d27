// The texts the program shows, as the user reads them.

#include "platform/corvane/core/IException.h"
#include "platform/corvane/core/IResourceLibrary.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// One id and the exact text expected under it, compared character by character, blanks included.
struct StringCase {
    unsigned long id;
    const char* text;
};

// GoogleTest finds this overload through the namespace of StringCase and uses it in failure
// messages, which then show the id and text rather than raw bytes.
void PrintTo(const StringCase& entry, std::ostream* out)
{
    *out << entry.id << " \"" << entry.text << "\"";
}

// GoogleTest builds a new fixture for each case, so each one asks a library object of its own.
class StringTableTest : public ::testing::TestWithParam<StringCase> {
protected:
    IResourceLibrary library;
};

TEST_P(StringTableTest, HoldsTheTextUnderItsId)
{
    const StringCase& expected = GetParam();
    // A missing id ends the case here with a plain failure; loadString would throw an IException
    // for it.
    ASSERT_TRUE(library.hasString(expected.id));
    EXPECT_EQ(library.loadString(expected.id).text(), expected.text);
}

// The misspellings are the program's own wording and must stay as they are.
const StringCase messages[] = {
    {1000, "Halcyra Registry Editor"},
    {10001, "TamberSans"},
    {10002, "9"},
    {10101, "My Computer"},
    {10102, "HKEY_CLASSES_ROOT"},
    {10103, "HKEY_CURRENT_USER"},
    {10104, "HKEY_LOCAL_MACHINE"},
    {10105, "HKEY_USERS"},
    {10106, "HKEY_CURRENT_CONFIG"},
    {10107, "HKEY_DYN_DATA"},
    {10108, "HINI_SYSTEM_PROFILE"},
    {10109, "HINI_USER_PROFILE"},
    {10112, "(Default)"},
    {10113, "(value not set)"},
    {10114, "(zero-length binary value)"},
    {10115, "New Key #"},
    {10123, "Are you sure you want to delete this key?"},
    {10125, "Are you sure you want to delete this value?"},
    {10127, "is not a valid HLX Initialization (*.ini) file."},
    {10134, "Registry Editor"},
    {10153, "is not a valid branch pathname."},
    {10173, "An error has occured during the export of key"},
    {10176, " has completed sucessfully."},
    {10179, "An error has occured during the import of file"},
    {10193, "Default;"},
    {10198, " has been spooled successfully."},
    {10199, "An error occured while printing"},
    {10209, "Finished searching through the registry"},
    {10210, "Searching the registry ..."},
    {10230, "Invalid command arguments"},
    {10238, "Command line help"},
    {10252, "Help file not found. Help is not available."},
};
INSTANTIATE_TEST_SUITE_P(Messages, StringTableTest, ::testing::ValuesIn(messages),
                         [](const ::testing::TestParamInfo<StringCase>& info) {
                             // The id becomes the case name, as in Id10193 for "Default;".
                             // GoogleTest wants these names unique, so an id may stand in the
                             // table only once.
                             return "Id" + std::to_string(info.param.id);
                         });

TEST(UsageTextTest, ReadsAsTheCommandLineHelp)
{
    IResourceLibrary library;
    std::string usage;
    // Both ends are included: the seven ids hold one line of the help each, and their order is the
    // order on screen. The stored texts carry no line end, so it is added here.
    for (unsigned long id = 10231; id <= 10237; ++id)
        usage += library.loadString(id).text() + "\n";
    EXPECT_EQ(usage, "tovrin2 [-options] [-e key] [f exportfile] [-i importfile]\n"
                     "Options:\n"
                     "-e export the following key to file\n"
                     "-f export file name\n"
                     "-i import keys from file\n"
                     "-x exit after processing command arguments\n"
                     "-? show this help\n");
}

// Notification texts are joined to a path with nothing in between.
TEST(NotificationTextTest, JoinsAroundAPathWithTheBlanksItCarries)
{
    IResourceLibrary library;
    // The first text ends in "of" without a blank while the last begins with one, so the path
    // touches the word before it and stands apart from the word after it.
    EXPECT_EQ(library.loadString(10175) + "C:\\A\\B.REG" + library.loadString(10176),
              "The import ofC:\\A\\B.REG has completed sucessfully.");
    EXPECT_EQ(library.loadString(10174) + "HKEY_USERS" + library.loadString(10176),
              "The export ofHKEY_USERS has completed sucessfully.");
    // The literal is wrapped so that the plus has an IString on its left, as in the checks above.
    EXPECT_EQ(IString("HKEY_USERS") + library.loadString(10198), "HKEY_USERS has been spooled successfully.");
}

TEST(StringTableGapsTest, AnIdWithoutTextIsReported)
{
    IResourceLibrary library;
    // This id lies inside the used range, between 10115 and 10123, so the test covers a gap in the
    // table and not just an id beyond its end.
    EXPECT_FALSE(library.hasString(10117));
    EXPECT_THROW(library.loadString(10117), IException);
}

} // namespace
