/*
 * Feeds registry text to importFile and reads the stored values back, to fix which lines are
 * accepted, skipped or end the import. importText writes the text to a scratch file and imports
 * it, while valueOf and keyExists look at the result through the same store. exportText closes the
 * circle for the round trip. A result of 1 does not mean that each line was stored, so the tests
 * look at the values as well as the result.
 */
#include "store/NotifyEvent.h"
#include "store/RegistryStore.h"

#include "platform/corvane/core/IWindow.h"
#include "platform/runtime/TextFile.h"

#include "tests/store/TestEnvironment.h"
#include "tests/support/FileBytes.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using testing_support::scratchPath;
using testing_support::uniqueKey;

namespace {

// The bytes are kept raw, so a string's data includes its terminator if one was stored.
struct StoredValue {
    std::uint8_t type;
    std::string data;
};

// A key that cannot be opened and a value that is not there both give nullopt, so a test that
// needs to tell them apart calls keyExists too.
std::optional<StoredValue> valueOf(RegistryStore& store, const std::string& keyPath, const char* name)
{
    KeyHandle key;
    if (!store.openKey(parseKeyPath(keyPath.c_str()), AccessRead, key))
        return std::nullopt;
    std::uint32_t size = 0;
    std::optional<StoredValue> result;
    // The first query passes no buffer and only learns the size; the second fetches type and data
    // into a string of that size.
    if (store.queryValue(key, name, nullptr, nullptr, &size)) {
        std::string data(size, '\0');
        std::uint8_t type = 0;
        // The length goes in as the room available and comes back as the bytes delivered, to which
        // the data is then cut.
        std::uint32_t length = size;
        if (store.queryValue(key, name, &type, reinterpret_cast<std::uint8_t*>(data.data()), &length))
            result = StoredValue{type, data.substr(0, length)};
    }
    store.closeKey(key, 1);
    return result;
}

bool keyExists(RegistryStore& store, const std::string& keyPath)
{
    KeyHandle key;
    if (!store.openKey(parseKeyPath(keyPath.c_str()), AccessRead, key))
        return false;
    store.closeKey(key, 1);
    return true;
}

int importText(RegistryStore& store, const std::string& text, IWindow* window = nullptr)
{
    std::string file = scratchPath("import.reg");
    // The text is written byte for byte, so each test decides whether its lines end in LF or CR
    // LF.
    writeBytes(file, text);
    TextInputFile in(file.c_str());
    EXPECT_TRUE(in.isOpen());
    // The call needs a flag and a last line to work with; the tests here do not look at them
    // afterwards.
    std::uint8_t flag = 0;
    IString lastLine;
    return store.importFile(window, in, &flag, lastLine);
}

std::string exportText(RegistryStore& store, const std::string& keyPath)
{
    std::string file = scratchPath("roundtrip.reg");
    {
        // The inner block ends the file object's life before readBytes opens the file, so buffered
        // output has arrived by then.
        TextOutputFile out(file.c_str());
        KeyHandle root = parseKeyPath(keyPath.c_str());
        IString path(keyPath);
        EXPECT_EQ(store.exportFile(out, path, &root, root.subKey, 0, 0), 1);
    }
    return readBytes(file);
}

// The string constructor with a count is needed because a zero byte in a plain literal would end
// the text.
std::string withNul(const std::string& text)
{
    return text + std::string(1, '\0');
}

TEST(Import, ReadsBackWhatTheExportWrote)
{
    RegistryStore store;
    std::string root = uniqueKey("RoundTrip");
    std::string longText;
    // The text grows past 300 characters, so it spans several continued lines, and its brackets
    // and equals signs must be read as data and not as syntax.
    while (longText.size() < 300)
        longText += "Words, digits 0123456789 and [brackets] = signs; ";
    std::string binary;
    // The cast keeps the low byte, so the data runs through zero and control bytes too: i = 38
    // gives 266, which is stored as 0x0a.
    for (int i = 0; i < 200; ++i)
        binary += static_cast<char>(i * 7);
    std::string source = "REGEDIT4\n\n[" + root + "]\n@=\"default\"\n";
    // Importing this small file creates the key and its default value, so the key can be opened
    // for writing below.
    importText(store, source);
    {
        KeyHandle key;
        ASSERT_EQ(store.openKey(parseKeyPath(root.c_str()), AccessWrite, key), 1);
        store.setValue(key, "Long", ValueTypeString, reinterpret_cast<const std::uint8_t*>(longText.c_str()),
                       static_cast<std::uint32_t>(longText.size() + 1));
        store.setValue(key, "Blob", ValueTypeBinary, reinterpret_cast<const std::uint8_t*>(binary.data()),
                       static_cast<std::uint32_t>(binary.size()));
        // The least significant byte comes first, so this is 0x12345678.
        std::uint8_t dword[4] = {0x78, 0x56, 0x34, 0x12};
        store.setValue(key, "Word", ValueTypeDword, dword, 4);
        KeyHandle sub;
        // One call names two levels, which gives the export a nested branch to walk.
        ASSERT_EQ(store.createSubKey(key, "Deeper\\Deepest", sub), 1);
        // Length 1 stores just the terminator, which is an empty string and not a value without
        // data.
        store.setValue(sub, "leaf", ValueTypeString, reinterpret_cast<const std::uint8_t*>(""), 1);
        store.closeKey(sub, 0);
        store.closeKey(key, 0);
    }
    std::string first = exportText(store, root);

    KeyHandle parent;
    // The path is split at its last backslash, because a key is deleted by name through its
    // parent's handle.
    std::string parentPath = root.substr(0, root.rfind('\\'));
    ASSERT_EQ(store.openKey(parseKeyPath(parentPath.c_str()), AccessWrite, parent), 1);
    ASSERT_EQ(store.deleteSubKey(parent, root.substr(root.rfind('\\') + 1).c_str()), 1);
    store.closeKey(parent, 0);
    // If the branch were still there, the comparisons below would pass without the import having
    // done anything.
    ASSERT_FALSE(keyExists(store, root));

    EXPECT_EQ(importText(store, first), 1);
    // Comparing the two exports covers the default value and the nested keys as well, which are
    // not looked up one by one below.
    EXPECT_EQ(exportText(store, root), first);
    auto value = valueOf(store, root, "Long");
    ASSERT_TRUE(value);
    EXPECT_EQ(value->type, ValueTypeString);
    EXPECT_EQ(value->data, longText + std::string(1, '\0'));
    auto blob = valueOf(store, root, "Blob");
    ASSERT_TRUE(blob);
    EXPECT_EQ(blob->data, binary);
    auto word = valueOf(store, root, "Word");
    ASSERT_TRUE(word);
    EXPECT_EQ(word->type, ValueTypeDword);
    // The explicit length keeps the comparison at the four stored bytes.
    EXPECT_EQ(word->data, std::string("\x78\x56\x34\x12", 4));
}

struct LineCase {
    const char* name;                // test label
    const char* line;                // one value line of a section
    const char* valueName;           // the value it should write
    std::optional<std::string> data; // nullopt: nothing written under that name
    std::uint8_t type;
};

// Runs each line as the only special one in a new key, followed by an ordinary value and a blank
// line.
class ValueLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(ValueLineTest, WritesWhatTheLineHolds)
{
    const LineCase& c = GetParam();
    RegistryStore store;
    std::string key = uniqueKey("Line");
    std::string text = "REGEDIT4\r\n\r\n[" + key + "]\r\n" + c.line + "\r\nafter=\"kept\"\r\n\r\n";
    // A line that is not understood is passed over without failing the import, so the result is 1
    // for all cases, including those that store nothing.
    EXPECT_EQ(importText(store, text), 1);
    auto value = valueOf(store, key, c.valueName);
    // For these cases the absence of the value is the whole test, and the type in the table is not
    // used.
    if (!c.data) {
        EXPECT_FALSE(value) << "wrote " << (value ? value->data : "");
        return;
    }
    ASSERT_TRUE(value);
    EXPECT_EQ(value->data, *c.data);
    EXPECT_EQ(value->type, c.type);
}

// A quoted string ends at the next quote, so the rest of innerQuote is dropped. Quotes around a
// name belong to the name, and only a bare @ means the default value, so "@ " is an ordinary name.
// Of the nine hex digits in 123456789 the low eight remain, giving 0x23456789, stored as 89 67 45
// 23.
INSTANTIATE_TEST_SUITE_P(
    Lines, ValueLineTest,
    ::testing::Values(
        LineCase{"plain", "name=\"text\"", "name", withNul("text"), ValueTypeString},
        LineCase{"innerQuote", "v=\"say \"hi\"\"", "v", withNul("say "), ValueTypeString},
        LineCase{"quotedName", "\"named\"=\"x\"", "\"named\"", withNul("x"), ValueTypeString},
        LineCase{"defaultAfterBlanks", "   @=\"d\"", "", withNul("d"), ValueTypeString},
        LineCase{"atAndBlank", "@ =\"d\"", "@ ", withNul("d"), ValueTypeString},
        LineCase{"emptyString", "e=\"\"", "e", std::string(1, '\0'), ValueTypeString},
        LineCase{"dword", "w=dword:0000002a", "w", std::string("\x2a\0\0\0", 4), ValueTypeDword},
        LineCase{"dwordUpperCasePrefix", "w=DWORD:FFFFFFFE", "w", std::string("\xfe\xff\xff\xff", 4), ValueTypeDword},
        LineCase{"dwordKeepsLow32Bits", "w=dword:123456789", "w", std::string("\x89\x67\x45\x23", 4), ValueTypeDword},
        LineCase{"hex", "h=hex:01,ff,7A", "h", std::string("\x01\xff\x7a", 3), ValueTypeBinary},
        LineCase{"hexTrailingComma", "h=hex:01,02,", "h", std::string("\x01\x02", 2), ValueTypeBinary},
        LineCase{"hexContinued", "h=hex:01,\\\r\n  02,03", "h", std::string("\x01\x02\x03", 3), ValueTypeBinary},
        LineCase{"emptyHex", "h=hex:", "h", std::string(), ValueTypeBinary},
        LineCase{"stringContinued", "s=\"ab\"\\\r\n\"cd\"", "s", withNul("abcd"), ValueTypeString},
        LineCase{"unknownPrefix", "u=hexa:01", "u", std::nullopt, 0},
        LineCase{"unknownData", "u=42", "u", std::nullopt, 0},
        LineCase{"noEquals", "justtext", "justtext", std::nullopt, 0}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(Import, TheLineAfterEachValueIsStillRead)
{
    // Every case above is followed by a value that must survive the line before it.
    RegistryStore store;
    // One key serves all the lines, so values pile up in it from round to round.
    std::string key = uniqueKey("After");
    const char* lines[] = {"h=hex:01,", "h=hex:", "u=42", "s=\"ab\"", "v=\"say \"hi\"\""};
    for (const char* line : lines) {
        std::string text = "REGEDIT4\n\n[" + key + "]\n" + line + "\nafter=\"kept\"\n\n";
        ASSERT_EQ(importText(store, text), 1);
        auto after = valueOf(store, key, "after");
        ASSERT_TRUE(after) << line;
        EXPECT_EQ(after->data, withNul("kept")) << line;
        KeyHandle open;
        ASSERT_EQ(store.openKey(parseKeyPath(key.c_str()), AccessWrite, open), 1);
        // Without this, the value left by one round would hide that the next line had swallowed
        // its successor.
        store.deleteValue(open, "after");
        store.closeKey(open, 0);
    }
}

TEST(Import, TheLastLineIsReadWithoutALineEnd)
{
    // The stream ends right after the data: what the line holds is still written.
    struct LastLine {
        const char* line;
        const char* name;
        std::string data;
        std::uint8_t type;
    };
    // An empty hex value must be stored with no bytes even when the text stops right after the
    // prefix or after blanks, and is not to be taken for a missing value.
    const LastLine cases[] = {{"b=hex:", "b", std::string(), ValueTypeBinary},
                              {"b=hex:  ", "b", std::string(), ValueTypeBinary},
                              {"h=hex:0a,0b", "h", std::string("\x0a\x0b", 2), ValueTypeBinary},
                              {"w=dword:0000000c", "w", std::string("\x0c\0\0\0", 4), ValueTypeDword},
                              {"s=\"end\"", "s", withNul("end"), ValueTypeString}};
    for (const LastLine& c : cases) {
        RegistryStore store;
        std::string key = uniqueKey("LastLine");
        // The value a stands on a complete line before the unfinished one, so the check on it
        // shows that the end of the stream costs nothing already read.
        EXPECT_EQ(importText(store, "REGEDIT4\n\n[" + key + "]\na=\"1\"\n" + c.line), 1) << c.line;
        EXPECT_TRUE(valueOf(store, key, "a")) << c.line;
        auto value = valueOf(store, key, c.name);
        ASSERT_TRUE(value) << c.line;
        EXPECT_EQ(value->data, c.data) << c.line;
        EXPECT_EQ(value->type, c.type) << c.line;
    }
}

TEST(Import, AKeyLineRightAfterValuesIsSkippedWithItsValues)
{
    RegistryStore store;
    std::string k1 = uniqueKey("First"), k2 = uniqueKey("Skipped"), k3 = uniqueKey("Third");
    // No blank line separates the first value from the second key line, so that line is not taken
    // as a new section. The blank line after b ends the skipping, and the third key is read as
    // usual.
    std::string text = "REGEDIT4\n\n[" + k1 + "]\na=\"1\"\n[" + k2 + "]\nb=\"2\"\n\n[" + k3 + "]\nc=\"3\"\n\n";
    EXPECT_EQ(importText(store, text), 1);
    EXPECT_TRUE(valueOf(store, k1, "a"));
    EXPECT_FALSE(keyExists(store, k2));
    // The skipped value must not land in the key that was open before it.
    EXPECT_FALSE(valueOf(store, k1, "b"));
    EXPECT_TRUE(valueOf(store, k3, "c"));
}

TEST(Import, DwordWithoutDigitsEndsTheImport)
{
    RegistryStore store;
    std::string k1 = uniqueKey("Stops"), k2 = uniqueKey("NeverReached");
    std::string text = "REGEDIT4\n\n[" + k1 + "]\nbefore=\"x\"\nw=dword:\nlater=\"y\"\n\n[" + k2 + "]\nz=\"z\"\n";
    // The import stops at the bad dword but still gives 1: what came before stays, while the rest
    // of the section and the next key are not read.
    EXPECT_EQ(importText(store, text), 1);
    EXPECT_TRUE(valueOf(store, k1, "before"));
    EXPECT_FALSE(valueOf(store, k1, "w"));
    EXPECT_FALSE(valueOf(store, k1, "later"));
    EXPECT_FALSE(keyExists(store, k2));
}

TEST(Import, HeaderRules)
{
    RegistryStore store;
    std::string k1 = uniqueKey("Header");
    // The header may stand anywhere in its line, with other text on both sides.
    EXPECT_EQ(importText(store, "junk REGEDIT4 junk\n\n[" + k1 + "]\na=\"1\"\n"), 1);
    EXPECT_TRUE(valueOf(store, k1, "a"));

    std::string k2 = uniqueKey("MixedCase");
    // Its letters must be capitals. Without a header the result is 0 and no key is created.
    EXPECT_EQ(importText(store, "Regedit4\n\n[" + k2 + "]\na=\"1\"\n"), 0);
    EXPECT_FALSE(keyExists(store, k2));

    std::string k3 = uniqueKey("LongLine");
    std::string longLine(1000, '-');
    // The 252 dashes put the eight letters of the header at offsets 252 to 259 of a line that runs
    // on for another 1000 characters.
    EXPECT_EQ(importText(store, longLine.substr(0, 252) + "REGEDIT4" + longLine + "\n[" + k3 + "]\na=\"1\"\n"), 1);
    EXPECT_TRUE(valueOf(store, k3, "a")) << "the header straddles two pieces of its line";

    EXPECT_EQ(importText(store, ""), 0);
}

TEST(Import, TheHeaderIsLookedForInTheFirst64KiBOnly)
{
    struct Case {
        const char* holds;
        std::string beforeHeader;
        int result;
    };
    // Each line has 18 characters, so the loop stops after 3889 of them, at 70002 characters and
    // well past 65536.
    const std::string shortLines = [] {
        std::string lines;
        while (lines.size() < 70000)
            lines += "not a header line\n";
        return lines;
    }();
    // 65536 - 9 leaves room for the eight letters of the header and its line end, so it finishes
    // exactly at the bound. The cut in the third case falls inside a line, which does no harm
    // because the header may follow other text.
    const Case cases[] = {
        {"a long first line just within the bound", std::string(64 * 1024 - 9, 'x'), 1},
        {"a first line longer than the bound", std::string(64 * 1024, 'x'), 0},
        {"short lines just within the bound", shortLines.substr(0, 64 * 1024 - 9), 1},
        {"short lines longer than the bound", shortLines, 0},
    };
    RegistryStore store;
    for (const Case& c : cases) {
        std::string key = uniqueKey("Bounded");
        EXPECT_EQ(importText(store, c.beforeHeader + "REGEDIT4\n\n[" + key + "]\na=\"1\"\n"), c.result) << c.holds;
        // Looking for the value as well shows that nothing is stored when the header is out of
        // reach.
        EXPECT_EQ(valueOf(store, key, "a").has_value(), c.result == 1) << c.holds;
    }
}

TEST(Import, AKeyThatCannotBeCreatedStopsTheImportAndKeepsWhatCameBefore)
{
    RegistryStore store;
    std::string k1 = uniqueKey("Kept");
    // The last part of this path is 300 characters long, which the store refuses as a key name.
    std::string tooLong = uniqueKey("") + "\\" + std::string(300, 'n');
    std::string k3 = uniqueKey("After");
    std::string text = "REGEDIT4\n\n[" + k1 + "]\na=\"1\"\n\n[" + tooLong + "]\nb=\"2\"\n\n[" + k3 + "]\nc=\"3\"\n";
    // Unlike a line that is not understood, a key that cannot be created makes the result 0. The
    // section before it is kept and the one after it is not reached.
    EXPECT_EQ(importText(store, text), 0);
    EXPECT_TRUE(valueOf(store, k1, "a"));
    EXPECT_FALSE(keyExists(store, k3));
}

TEST(Import, ABadStreamReadsNothing)
{
    RegistryStore store;
    std::istringstream in("REGEDIT4\n");
    in.setstate(std::ios_base::failbit);
    std::uint8_t flag = 0;
    IString lastLine;
    // A stream that has already failed gives 1, whereas an empty but readable file gives 0 for
    // want of a header.
    EXPECT_EQ(store.importFile(nullptr, in, &flag, lastLine), 1);
}

// Stands in for the program's window and keeps what it is sent, so a test can look at the
// notifications in order.
class RecordingWindow : public IWindow {
public:
    bool postEvent(const IEvent& event) const override
    {
        NotifyEvent received(event);
        // The text is copied into the record before the payload is deleted, and the deletion falls
        // to the receiver of the event.
        posted.push_back({received.notificationCode(), received.notificationText().text(), received.flag()});
        delete received.payload();
        return true;
    }
    struct Posted {
        std::uint8_t code;
        std::string text;
        std::uint8_t flag;
    };
    // Mutable because postEvent is const in the interface but has to record here.
    mutable std::vector<Posted> posted;
};

TEST(Import, ProfileSectionsWriteTheFileAndNotifyTheWindow)
{
    RegistryStore store;
    std::string ini = scratchPath("imported.ini");
    // Three sections: a profile named by its file, the user profile by its root name, and a
    // registry key, of which only the first two are expected to notify.
    std::string text = "REGEDIT4\n\n[\"" + ini +
                       "\"\\Settings]\nName=\"value\"\nCount=dword:00000003\n\n"
                       "[HINI_USER_PROFILE\\Editor]\nWidth=\"640\"\n\n"
                       "[" +
                       uniqueKey("NoNotice") + "]\nr=\"1\"\n\n";
    RecordingWindow window;
    EXPECT_EQ(importText(store, text, &window), 1);

    std::string written = readBytes(ini);
    EXPECT_NE(written.find("[Settings]"), std::string::npos) << written;
    EXPECT_NE(written.find("Name=value"), std::string::npos) << written;
    // The user profile's root name leads to user.ini in the scratch folder.
    EXPECT_NE(readBytes(testing_support::scratchFolder() + "/user.ini").find("Width=640"), std::string::npos);

    // The check is fatal because the lines below index both entries.
    ASSERT_EQ(window.posted.size(), 2u) << "registry sections post nothing";
    EXPECT_EQ(window.posted[0].code, NotifyProfileImported);
    EXPECT_EQ(window.posted[0].text, ini);
    EXPECT_EQ(window.posted[0].flag, 2);
    EXPECT_EQ(window.posted[1].code, NotifyProfileImported);
    // The user profile is reported with an empty text, while a profile given by its path is
    // reported with that path.
    EXPECT_EQ(window.posted[1].text, "");

    auto count = valueOf(store, "\"" + ini + "\"\\Settings", "Count");
    ASSERT_TRUE(count);
    // The type comes back as a dword although the value went through a text profile.
    EXPECT_EQ(count->type, ValueTypeDword);
    EXPECT_EQ(count->data, std::string("\x03\0\0\0", 4));
}

TEST(Import, UnsupportedRootsNameAProfileFile)
{
    // The unsupported root is used as a relative file name, so the test works from a folder of its
    // own to keep that file out of the directory it was started in.
    std::string folder = scratchPath("cwd");
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    char previous[4096];
    ASSERT_TRUE(getcwd(previous, sizeof previous));
    ASSERT_EQ(chdir(folder.c_str()), 0);
    RegistryStore store;
    EXPECT_EQ(importText(store, "REGEDIT4\n\n[HKEY_CURRENT_CONFIG\\Display]\nMode=\"1\"\n\n"), 1);
    std::string written = readBytes(folder + "/HKEY_CURRENT_CONFIG");
    // The file is read first and the directory restored before the remaining checks, so later
    // tests start from where this one did.
    EXPECT_EQ(chdir(previous), 0);
    EXPECT_NE(written.find("[Display]"), std::string::npos) << written;
    EXPECT_NE(written.find("Mode=1"), std::string::npos) << written;
}

} // namespace
