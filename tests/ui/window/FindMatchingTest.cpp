// What one Find Next selects, from a chosen key, with the options and the text a
// user gave: the key, and the value when the hit is a value.

#include "tests/ui/window/FindFixture.h"

#include "store/ValueType.h"
#include "tests/support/CaseName.h"

namespace {

const std::string computer = "My Computer";
const std::string machine = "My Computer\\HKEY_LOCAL_MACHINE";
const std::string tovrin = machine + "\\Software\\Tovrin";

// Shown sorted: Hardware, Software (Grüße, Softer, Tovrin), System.
std::vector<SampleValue> sampleTree()
{
    // The data give each kind of value one text that finds it and one that must not: Count is
    // found by "1a2b" but not by its decimal 6699, and Blob by "0aff" but not by "0a ff".
    return {
        {"Hardware", "Vendor", ValueTypeString, stringData("Acme")},
        {"Hardware", "Zero", ValueTypeDword, dwordData(0)},
        {"Software\\Tovrin", "Path", ValueTypeString, stringData("C:\\Apps\\Tovrin")},
        {"Software\\Tovrin", "Count", ValueTypeDword, dwordData(0x1A2B)},
        {"Software\\Tovrin", "Blob", ValueTypeBinary, std::string("\x0A\xFF", 2)},
    };
}
// Keys without values, for the searches by key name. The literal is split before the "e" because a
// hex escape takes in all hex digits that follow it.
const std::vector<const char*> sampleKeys = {"Software\\Softer",
                                             "Software\\Gr\xC3\xBC\xC3\x9F"
                                             "e",
                                             "System"};

// Values whose data are empty, and one whose data hold the text only after a zero.
std::vector<SampleValue> emptyDataTree()
{
    // Hidden has three bytes, "x", a zero and "0"; the length is given because the literal would
    // otherwise end at the zero, and the split keeps the digit out of the octal escape. A search
    // for "x0" must not join the two sides. Unset has no bytes and must not count as the number 0.
    return {
        {"Empty", "Nothing", ValueTypeBinary, std::string()},
        {"Empty", "Unset", ValueTypeDword, std::string()},
        {"Empty", "Blank", ValueTypeString, std::string()},
        {"Empty", "Hidden", ValueTypeString,
         std::string("x\0"
                     "0",
                     3)},
    };
}

// The flags stand in the order keys, values, data, whole string.
const FindOptions keysOnly{true, false, false, false};
const FindOptions keysWhole{true, false, false, true};
const FindOptions valuesOnly{false, true, false, false};
const FindOptions dataOnly{false, false, true, false};
const FindOptions dataWhole{false, false, true, true};
const FindOptions everything{true, true, true, false};

// One search and its expected end. The name becomes part of the test's name, and emptyData picks
// emptyDataTree instead of sampleTree.
struct FindCase {
    const char* name;
    bool emptyData;
    FindOptions options;
    std::string text;
    // Display path of the key selected before the search. Its own name is not matched, but its
    // values are: "(default)" started at HKEY_LOCAL_MACHINE hits that same key's unnamed value.
    std::string start;
    // The key selected afterwards; empty: the search finished without a hit.
    std::string key;
    // Empty when the hit is the key itself, as no value is selected then.
    std::string value;
};

// The cases mostly come in pairs around one rule. With whole-string matching "s*e" covers all of
// "Software" while "oftw" is refused, though it hits as a part. Only ASCII letters are folded:
// "gr" finds "Gr", but the bytes C3 9C do not match C3 BC.
std::vector<FindCase> findCases()
{
    return {
        {"keyNameInAnyCase", false, keysOnly, "soft", computer, machine + "\\Software", ""},
        {"upperCaseTextFindsMixedCaseName", false, keysOnly, "SOFT", computer, machine + "\\Software", ""},
        {"wildcardMatchesWholeName", false, keysWhole, "s*e", computer, machine + "\\Software", ""},
        {"wholeStringRefusesPart", false, keysWhole, "oftw", computer, "", ""},
        {"partWithoutWholeString", false, keysOnly, "oftw", computer, machine + "\\Software", ""},
        {"questionMarkIsOneCharacter", false, keysWhole, "s?stem", computer, machine + "\\System", ""},
        {"onlyAsciiLettersFolded", false, keysOnly, "GR\xC3\x9C", computer, "", ""},
        {"nonAsciiBytesCompareExactly", false, keysOnly, "gr\xC3\xBC", computer,
         machine + "\\Software\\Gr\xC3\xBC\xC3\x9F"
                   "e",
         ""},
        {"startKeyNameNotReported", false, keysOnly, "soft", machine + "\\Software", machine + "\\Software\\Softer",
         ""},
        {"noWrapAroundFromLastKey", false, keysOnly, "hardware", machine + "\\System", "", ""},
        {"bytesByLowerHex", false, dataOnly, "0aff", computer, tovrin, "Blob"},
        {"bytesByPartOfHex", false, dataOnly, "aff", computer, tovrin, "Blob"},
        {"bytesByUpperHex", false, dataOnly, "0AFF", computer, tovrin, "Blob"},
        {"bytesWholeHex", false, dataWhole, "0aff", computer, tovrin, "Blob"},
        {"bytesWholeRefusesPart", false, dataWhole, "aff", computer, "", ""},
        {"bytesNeverByOtherText", false, dataOnly, "0a ff", computer, "", ""},
        {"dwordByHexNumber", false, dataOnly, "1a2b", computer, tovrin, "Count"},
        {"dwordNotByDecimalText", false, dataOnly, "6699", computer, "", ""},
        {"dwordZero", false, dataOnly, "0", computer, machine + "\\Hardware", "Zero"},
        {"stringByText", false, dataOnly, "apps", computer, tovrin, "Path"},
        {"valueName", false, valuesOnly, "cou", computer, tovrin, "Count"},
        {"valueNameNotByData", false, valuesOnly, "acme", computer, "", ""},
        {"keyNameBeforeItsValues", false, everything, "tovrin", computer, tovrin, ""},
        {"emptyDataNeverFound", true, dataOnly, "0", computer, "", ""},
        {"stringDataEndAtZero", true, dataOnly, "x0", computer, "", ""},
        {"unnamedValueByListedName", true, valuesOnly, "(default)", machine, machine, "(Default)"},
    };
}

// The fixture already brings the test base class, so only the parameter interface is added.
class FindMatchingTest : public FindFixture, public testing::WithParamInterface<FindCase> {};

TEST_P(FindMatchingTest, selectsTheFirstHitAfterTheStart)
{
    const FindCase& c = GetParam();
    if (c.emptyData)
        openWindowOver(emptyDataTree());
    else
        openWindowOver(sampleTree(), sampleKeys);
    // The start is selected before the search because the walk begins at the current key.
    selectKey(c.start);
    setSearch(c.options, c.text);

    const bool finished = findNext();

    // A search without a hit must say so in its box and leave the start key selected; a hit must
    // bring no box at all.
    if (c.key.empty()) {
        EXPECT_TRUE(finished);
        EXPECT_EQ(selectedKeyPath(), c.start);
    } else {
        EXPECT_FALSE(finished);
        EXPECT_EQ(selectedKeyPath(), c.key);
        EXPECT_EQ(selectedValueName(), c.value);
    }
}

// GoogleTest needs these names to be unique within the suite, so a new case needs a name of its
// own.
INSTANTIATE_TEST_SUITE_P(Searches, FindMatchingTest, testing::ValuesIn(findCases()),
                         [](const testing::TestParamInfo<FindCase>& info) { return caseName(info.param.name); });

} // namespace
