/*
 * Checks the text that exportFile produces for registry keys and profile sections, both in the
 * file form and in the print form. Most tests create a key of their own through TestKey, fill it
 * with values and compare the export with literal text. exportToFile sends the output through a
 * text-mode file and printForm through a string stream, which matters for the line ends. A
 * complete export ends in a single zero byte, so whole-text comparisons have to include it.
 */
#include "store/RegistryServiceStore.h"
#include "store/RegistryStore.h"

#include "platform/runtime/TextFile.h"

#include "tests/store/TestEnvironment.h"
#include "tests/support/FileBytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>

using testing_support::scratchPath;
using testing_support::uniqueKey;

namespace {

// A key below HKEY_LOCAL_MACHINE, created for the test and open for writing values.
class TestKey {
public:
    // Creation is checked with EXPECT, so a failure is recorded but the object still comes into
    // being, and the later writes then report their own failures.
    TestKey(RegistryServiceStore& store, const std::string& path) : store_(store), path_(path)
    {
        KeyHandle parsed = parseKeyPath(path.c_str());
        EXPECT_EQ(store_.createKey(parsed, key_), 1);
    }
    ~TestKey() { store_.closeKey(key_, 0); }

    // The length is passed on as given and not derived from the data, so a test can store a string
    // without its terminator, a dword of one byte, or null data with length 0.
    void set(const char* name, std::uint8_t type, const void* data, std::uint32_t length)
    {
        ASSERT_EQ(store_.setValue(key_, name, type, static_cast<const std::uint8_t*>(data), length), 1);
    }
    // The stored length counts the terminator, so "words" takes six bytes.
    void setString(const char* name, const char* text)
    {
        set(name, ValueTypeString, text, static_cast<std::uint32_t>(std::strlen(text) + 1));
    }
    void createSubKey(const char* name)
    {
        // Only the existence of the sub key matters to the export, so its handle is closed at
        // once.
        KeyHandle sub;
        ASSERT_EQ(store_.createSubKey(key_, name, sub), 1);
        store_.closeKey(sub, 0);
    }
    const std::string& path() const { return path_; }

private:
    RegistryServiceStore& store_;
    std::string path_;
    KeyHandle key_;
};

// The whole export of one branch, written through a text-mode file as the program writes it.
std::string exportToFile(RegistryServiceStore& store, const std::string& keyPath, int* result = nullptr)
{
    std::string file = scratchPath("export.reg");
    TextOutputFile out(file.c_str());
    KeyHandle root = parseKeyPath(keyPath.c_str());
    // The export may change the path it is given, as the test of the standard branches shows, so
    // it gets a copy and not the caller's string.
    IString path(keyPath);
    // Of the last two arguments, the first asks for the standard branches instead of the given
    // root, and the second for the print form.
    int exported = store.exportFile(out, path, &root, root.subKey, 0, 0);
    if (result)
        *result = exported;
    // Closing before the read brings buffered output into the file, and its result shows whether
    // the writing succeeded.
    EXPECT_TRUE(out.close());
    return readBytes(file);
}

std::string printForm(RegistryServiceStore& store, const std::string& keyPath)
{
    // A string stream translates no line ends, so each CR LF seen in the print form was written by
    // the export itself.
    std::ostringstream out;
    KeyHandle root = parseKeyPath(keyPath.c_str());
    IString path(keyPath);
    store.exportFile(out, path, &root, root.subKey, 0, 1);
    return out.str();
}

TEST(Export, WritesTheFileFormByteForByte)
{
    RegistryStore store;
    TestKey key(store, uniqueKey("Bytes"));
    // The empty name is the key's default value, written as @, and a string without any data comes
    // out as a pair of quotes.
    key.set("", ValueTypeString, nullptr, 0);
    std::uint8_t ten[4] = {10, 0, 0, 0};
    key.set("Number", ValueTypeDword, ten, 4);
    key.setString("Text", "plain words");
    key.set("Empty", ValueTypeBinary, nullptr, 0);
    std::uint8_t two[2] = {0x05, 0xab};
    key.set("Bytes", ValueTypeBinary, two, 2);
    key.createSubKey("beta");
    // Made after beta but expected before it, so sub keys come out sorted, while the values above
    // keep the order in which they were set.
    key.createSubKey("Alpha");

    const std::string& p = key.path();
    std::string expected = "REGEDIT4\r\n\r\n"
                           "[" +
                           p +
                           "]\r\n"
                           "@=\"\"\r\n"
                           "Number=dword:0000000a\r\n"
                           "Text=\"plain words\"\r\n"
                           "Empty=hex:\r\n"
                           "Bytes=hex:05,ab\r\n"
                           "\r\n"
                           "[" +
                           p +
                           "\\Alpha]\r\n"
                           "\r\n"
                           "[" +
                           p +
                           "\\beta]\r\n"
                           "\r\n";
    // The zero byte is added as a character, since appending the literal "\0" would add nothing.
    expected += '\0';
    int result = 0;
    EXPECT_EQ(exportToFile(store, p, &result), expected);
    EXPECT_EQ(result, 1);
}

TEST(Export, BreaksLongStringsAndHexNearColumn76)
{
    RegistryStore store;
    TestKey key(store, uniqueKey("Long"));
    std::string hundred;
    for (int i = 0; i < 100; ++i)
        hundred += static_cast<char>('a' + i % 26);
    key.setString("a", hundred.c_str());
    std::uint8_t forty[40];
    for (int i = 0; i < 40; ++i)
        forty[i] = static_cast<std::uint8_t>(i);
    key.set("b", ValueTypeBinary, forty, 40);

    std::string file = exportToFile(store, key.path());
    // 74 characters of data bring the first line past 76; the rest follows in quotes.
    std::string stringLines = "a=\"" + hundred.substr(0, 74) + "\"\\\r\n\"" + hundred.substr(74) + "\"\r\n";
    // In the file form a=" takes 3 columns, and 3 + 74 = 77 is the first length beyond 76. The
    // backslash after the closing quote marks the continuation.
    EXPECT_NE(file.find(stringLines), std::string::npos) << file;
    std::string hexLines = "b=hex:00,01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10,11,12,13,14,15,16,17,\\\r\n"
                           "18,19,1a,1b,1c,1d,1e,1f,20,21,22,23,24,25,26,27\r\n";
    // The prefix b=hex: takes 6 columns and each byte 3 with its comma: 23 bytes reach 75, the
    // 24th reaches 78, and the line breaks there.
    EXPECT_NE(file.find(hexLines), std::string::npos) << file;

    std::string printed = printForm(store, key.path());
    // Without the opening quote the start is one column shorter, so 75 characters fit before the
    // break: 2 + 75 = 77.
    EXPECT_NE(printed.find("a=" + hundred.substr(0, 75) + "\r\n" + hundred.substr(75) + "\r\n"), std::string::npos)
        << printed;
    // Here b= takes 2 columns, so 24 bytes reach 74 and the 25th, 18, reaches 77. The comma at the
    // break is left out.
    EXPECT_NE(printed.find("b=00,01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10,11,12,13,14,15,16,17,18\r\n19,1a,"),
              std::string::npos)
        << printed;
}

TEST(Export, StringsHoldingLineEndsGoIntoTheFileAsBytes)
{
    RegistryStore store;
    TestKey key(store, uniqueKey("LineEnd"));
    // Written as quoted text, this value would put a line into the file that looks like the start
    // of another key.
    key.setString("Injected", "x\r\n[HKEY_LOCAL_MACHINE\\Evil]");
    std::string file = exportToFile(store, key.path());
    // The bytes are x, CR, LF, the bracket and H, so the line end survives as data without
    // breaking the line.
    EXPECT_NE(file.find("Injected=hex:78,0d,0a,5b,48"), std::string::npos) << file;
    EXPECT_EQ(file.find("\n[HKEY_LOCAL_MACHINE\\Evil]"), std::string::npos);
    // The print form shows the text as it is.
    EXPECT_NE(printForm(store, key.path()).find("Injected=x\r\n[HKEY_LOCAL_MACHINE\\Evil]"), std::string::npos);
}

TEST(Export, ShortDwordsAndStringsWithoutNulStopAtTheirLength)
{
    RegistryStore store;
    TestKey key(store, uniqueKey("Short"));
    std::uint8_t one = 0x2a;
    // Only the low byte is stored; the missing upper bytes count as zero, which gives 0000002a.
    key.set("Small", ValueTypeDword, &one, 1);
    // Three bytes with no terminator: the export has to stop at the stored length and not look for
    // a zero.
    key.set("Unterminated", ValueTypeString, "abc", 3);
    std::string file = exportToFile(store, key.path());
    EXPECT_NE(file.find("Small=dword:0000002a\r\n"), std::string::npos) << file;
    EXPECT_NE(file.find("Unterminated=\"abc\"\r\n"), std::string::npos) << file;
}

TEST(Export, PrintFormDropsQuotesAndPrefixes)
{
    RegistryStore store;
    TestKey key(store, uniqueKey("Print"));
    key.setString("Text", "words");
    std::uint8_t ten[4] = {10, 0, 0, 0};
    key.set("Number", ValueTypeDword, ten, 4);
    std::uint8_t two[2] = {1, 2};
    key.set("Raw", ValueTypeBinary, two, 2);
    std::string expected = "REGEDIT4\r\n\r\n[" + key.path() + "]\r\nText=words\r\nNumber=0000000a\r\nRaw=01,02\r\n\r\n";
    expected += '\0';
    EXPECT_EQ(printForm(store, key.path()), expected);
}

TEST(Export, AKeyThatCannotBeOpenedLeavesItsLineAndFails)
{
    RegistryStore store;
    std::string missing = uniqueKey("Missing");
    // Starting from 1 makes sure that a 0 below comes from the export.
    int result = 1;
    std::string file = exportToFile(store, missing, &result);
    EXPECT_EQ(result, 0);
    // The header and the key line are written before the key is opened, so they stay, as does the
    // closing zero byte. The blank line that ends a complete section is absent.
    std::string expected = "REGEDIT4\r\n\r\n[" + missing + "]\r\n";
    expected += '\0';
    EXPECT_EQ(file, expected);
}

TEST(Export, TheRegistryServiceAloneCannotReachProfiles)
{
    std::string ini = scratchPath("profile.ini");
    writeBytes(ini, "[App]\nkey=value\n");
    RegistryServiceOnlyStore serviceOnly;
    // A profile path is the file name in quotes, followed by a backslash and the application.
    std::string path = "\"" + ini + "\"\\App";
    int result = 1;
    std::string file = exportToFile(serviceOnly, path, &result);
    EXPECT_EQ(result, 0);
    std::string expected = "REGEDIT4\r\n\r\n[" + path + "]\r\n";
    expected += '\0';
    EXPECT_EQ(file, expected);

    // The window exports a profile's application from the profile's root handle.
    RegistryStore store;
    KeyHandle profileRoot;
    ASSERT_EQ(store.openProfile(ini.c_str(), profileRoot), 1);
    std::ostringstream out;
    IString keyPath(path);
    EXPECT_EQ(store.exportFile(out, keyPath, &profileRoot, "App", 0, 0), 1);
    // The file form writes a bare LF, which a string stream keeps; the CR LF in the earlier file
    // tests comes from the text-mode file.
    EXPECT_EQ(out.str(), "REGEDIT4\n\n[" + path + "]\nkey=\"value\"\n\n" + std::string(1, '\0'));
    store.closeKey(profileRoot, 1);
}

TEST(Export, StandardBranchesInOrderEndingOnHkeyUsers)
{
    RegistryStore store;
    std::ostringstream out;
    IString path;
    // With the standard branches asked for, no root handle or sub key is needed, and the empty
    // path is filled in by the export.
    EXPECT_EQ(store.exportFile(out, path, nullptr, nullptr, 1, 0), 1);
    std::string text = out.str();
    std::size_t user = text.find("[HINI_USER_PROFILE]\n");
    std::size_t machine = text.find("[HKEY_LOCAL_MACHINE]\n");
    std::size_t users = text.find("[HKEY_USERS]\n");
    // These checks must be fatal: npos is the largest value of its type, so a missing later branch
    // would pass the order comparisons.
    ASSERT_NE(user, std::string::npos);
    ASSERT_NE(machine, std::string::npos);
    ASSERT_NE(users, std::string::npos);
    EXPECT_LT(user, machine);
    EXPECT_LT(machine, users);
    EXPECT_EQ(path, "HKEY_USERS");
    EXPECT_EQ(text.back(), '\0');
}

TEST(Export, NothingIsWrittenToABadStream)
{
    RegistryStore store;
    std::ostringstream out;
    out.setstate(std::ios_base::badbit);
    IString path("HKEY_USERS");
    KeyHandle root = keyHandleForRoot(RootUsers);
    EXPECT_EQ(store.exportFile(out, path, &root, nullptr, 0, 0), 0);
    // Not even the header gets through, and str() shows the buffer whatever state the stream is
    // in.
    EXPECT_TRUE(out.str().empty());
}

} // namespace
