// Every byte string survives a write and a reopen, stored as text when it reads
// back as the same bytes and as hexadecimal otherwise.

#include "tests/platform/profile/ProfileTestFolder.h"

namespace {

// Writes byte strings, checks the exact line they produce and reads them back through a fresh
// handle. Data becomes text only if it ends in a NUL and the reader would return the same bytes;
// otherwise it is stored as #hex: with two lower-case digits per byte. A row therefore fixes both
// the data and its stored form, so a change of format fails here even if the round trip still
// works.
struct RoundTripCase {
    const char* name;
    std::string data;
    std::string storedLine; // the key line in the file, without its end
};

std::string allBytes()
{
    std::string bytes;
    for (int b = 0; b < 256; ++b)
        bytes.push_back(static_cast<char>(b));
    return bytes;
}

// The loop variable is unsigned so that bytes from 0x80 up do not become negative indexes: 0xe9
// gives e (14), then 9.
std::string hexOf(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string out = "#hex:";
    for (unsigned char b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// abc without its NUL goes to hexadecimal because reading text would add one. Text that itself
// starts with #hex: is encoded too, or it would come back as decoded bytes.
const RoundTripCase roundTripCases[] = {
    {"Empty", "", "k=#hex:"},
    {"OneNul", std::string("\0", 1), "k="},
    {"TextWithNul", std::string("abc\0", 4), "k=abc"},
    {"TextWithoutNul", "abc", "k=#hex:616263"},
    {"EmbeddedNul", std::string("a\0b\0", 4), "k=#hex:61006200"},
    {"CarriageReturn", std::string("a\rb\0", 4), "k=#hex:610d6200"},
    {"LineFeed", std::string("a\nb\0", 4), "k=#hex:610a6200"},
    {"LeadingBlank", std::string(" ab\0", 4), "k=#hex:20616200"},
    {"TrailingTab", std::string("ab\t\0", 4), "k=#hex:61620900"},
    {"HexLookingText", std::string("#hex:00\0", 8), "k=#hex:236865783a303000"},
    {"InnerBlanksAndSigns", std::string("a b=c;#[x]\0", 11), "k=a b=c;#[x]"},
    {"Utf8Text", std::string("\xc3\xa9t\xc3\xa9\0", 6), "k=\xc3\xa9t\xc3\xa9"},
    {"FourBytesNoNul", std::string("\x01\x00\x00\x00", 4), "k=#hex:01000000"},
    {"AllByteValues", allBytes(), "k=" + hexOf(allBytes())},
};

class ProfileRoundTripTest : public ProfileTestFolder, public ::testing::WithParamInterface<RoundTripCase> {};

} // namespace

TEST_P(ProfileRoundTripTest, BytesSurviveWriteAndReopen)
{
    const RoundTripCase& c = GetParam();
    const HINI profile = openWith("p.ini", "[a]\nk=before\n");
    ASSERT_NE(profile, 0u);
    ASSERT_TRUE(set(profile, "a", "k", c.data));
    // The first write replaces an existing line and this one adds a line, so both ways of editing
    // are covered.
    ASSERT_TRUE(set(profile, "a", "new", c.data));
    PrfCloseProfile(profile);

    // substr(1) drops the k, so k=abc also gives the expected line new=abc.
    EXPECT_EQ(readBytes(path("p.ini")), "[a]\n" + c.storedLine + "\nnew" + c.storedLine.substr(1) + "\n");
    const HINI reopened = PrfOpenProfile(0, path("p.ini").c_str());
    ASSERT_NE(reopened, 0u);
    EXPECT_EQ(value(reopened, "a", "k"), c.data);
    EXPECT_EQ(value(reopened, "a", "new"), c.data);
    PrfCloseProfile(reopened);
}

INSTANTIATE_TEST_SUITE_P(ByteStrings, ProfileRoundTripTest, ::testing::ValuesIn(roundTripCases),
                         [](const auto& info) { return std::string(info.param.name); });
