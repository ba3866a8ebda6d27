// The text shown for names and data and the bytes it turns back into.

#include "platform/corvane/core/ITextCodec.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks that ITextCodec turns any bytes into text and back without loss, whether or not they are
// UTF-8. The parameterised suite sends each Held value through toText and then toBytes and
// compares the result with the start. The single tests fix what the text in between looks like,
// and that typed characters become UTF-8 even beside a byte that is not.
struct Held {
    const char* what;
    std::string bytes;
};

class TextCodecTest : public testing::TestWithParam<Held> {};

TEST_P(TextCodecTest, anyBytesComeBackFromTheirText)
{
    const std::string& bytes = GetParam().bytes;
    EXPECT_EQ(ITextCodec::toBytes(ITextCodec::toText(bytes)), IString(bytes));
}

// The values cover valid text and several ways of breaking UTF-8, such as a three-byte sequence
// without its last byte. The name of each value becomes part of the test's name, so it must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Bytes, TextCodecTest,
                         testing::Values(Held{"empty", ""}, Held{"ascii", "plain text"},
                                         Held{"utf8", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80"},
                                         Held{"latin1", "caf\xe9"}, Held{"cutSequence", "ab\xe2\x82"},
                                         Held{"loneContinuation", "\x80\xbf"}, Held{"overlong", "\xc0\xaf\xe0\x80\xaf"},
                                         Held{"surrogate", "\xed\xa0\x80\xed\xbf\xbf"},
                                         Held{"pastUnicode", "\xf4\x90\x80\x80\xf5\x80"},
                                         Held{"standInCharacters", "\xef\x9e\x80\xef\x9f\xbf"},
                                         Held{"allHighBytes",
                                              [] {
                                                  std::string all;
                                                  // The counter is an int because a signed char could
                                                  // not hold 0x80 to 0xFF.
                                                  for (int byte = 0x80; byte <= 0xFF; ++byte)
                                                      all += static_cast<char>(byte);
                                                  return all;
                                              }()}),
                         [](const testing::TestParamInfo<Held>& info) { return std::string(info.param.what); });

TEST(TextCodec, validUtf8ShowsAsItsCharacters)
{
    EXPECT_EQ(ITextCodec::toText("caf\xc3\xa9 \xf0\x9f\x98\x80"), QString::fromUtf8("caf\xc3\xa9 \xf0\x9f\x98\x80"));
}

TEST(TextCodec, eachByteThatIsNotUtf8ShowsAsOneCharacterOfItsOwn)
{
    const QString shown = ITextCodec::toText("caf\xe9");
    // Stops here on a wrong length, because the fourth character is read below.
    ASSERT_EQ(shown.size(), 4);
    EXPECT_EQ(shown.left(3), QString("caf"));
    EXPECT_NE(shown[3], QChar(QChar::ReplacementCharacter));
    // Two different bytes never show as the same character.
    EXPECT_NE(ITextCodec::toText("\xe9"), ITextCodec::toText("\xe8"));
}

TEST(TextCodec, typedTextBecomesUtf8)
{
    EXPECT_EQ(ITextCodec::toBytes(QString::fromUtf8("\xc3\xa9t\xc3\xa9")), IString("\xc3\xa9t\xc3\xa9"));
    // The lone byte goes back to one byte while the typed character becomes two: three bytes after
    // "caf".
    EXPECT_EQ(ITextCodec::toBytes(ITextCodec::toText("caf\xe9") + QString::fromUtf8("\xc3\xa9")),
              IString("caf\xe9\xc3\xa9"));
}

} // namespace
