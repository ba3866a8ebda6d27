/*
 * Checks that TextInputFile hands out CR LF as one LF, leaves other CRs alone and keeps its stream
 * positions usable. The reading tests write known bytes into a scratch folder, open the file and
 * compare what the stream gives. One parameterized suite pairs short inputs with their expected
 * text; the other reads and seeks through a long generated text with buffers of 2 to 16384 bytes
 * and gets the expected text from withoutCrLf. The rest cover byte offsets, hexadecimal input and
 * failed opens.
 */
#include "platform/runtime/TextFile.h"

#include "tests/support/CaseName.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <vector>

namespace {

// Reads the whole stream character by character, the way the importer does.
std::string readAll(std::istream& in)
{
    std::string text;
    // c stays an int so that a byte of 0xFF differs from eof. The get that meets the end leaves
    // eofbit and failbit set on the stream.
    for (int c = in.get(); c != std::char_traits<char>::eof(); c = in.get())
        text += static_cast<char>(c);
    return text;
}

// Line ends in all the shapes a file can hold: CR LF pairs, lone CRs before LF, CR
// and plain text, and runs of them, with lengths that move them across buffer ends.
std::string mixedBytes()
{
    static const char* const pieces[] = {"\r\n", "\r", "\n", "\r\r\n", "\r\n\r\n", "\n\r"};
    std::string bytes;
    // Each turn adds up to 8 letters and one of the 6 pieces. Pieces also meet: turn 17 ends in
    // \n\r, and turn 18 has no letters and adds \r\n, which gives \n\r\r\n.
    for (int i = 0; i < 600; ++i) {
        bytes.append(static_cast<std::size_t>(i % 9), static_cast<char>('A' + i % 26));
        bytes += pieces[i % 6];
    }
    return bytes;
}

std::string withoutCrLf(const std::string& bytes)
{
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Only a CR directly before an LF is dropped, so \r\r\n becomes \r\n. The size test keeps
        // a CR that ends the text.
        if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n'))
            text += bytes[i];
    }
    return text;
}

struct Read {
    const char* bytes;
    const char* text;
};

class TextInputFileText : public testing::TestWithParam<Read> {};

TEST_P(TextInputFileText, ReadsCrLfAsLineFeed)
{
    ScratchFolder folder;
    const std::string path = folder.file("in.reg");
    writeBytes(path, GetParam().bytes);
    TextInputFile in(path.c_str());
    ASSERT_TRUE(in.isOpen());
    EXPECT_EQ(readAll(in), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Files, TextInputFileText,
                         testing::Values(Read{"a\r\nb\rc\r", "a\nb\rc\r"}, Read{"", ""}, Read{"\r", "\r"},
                                         Read{"\r\r\n", "\r\n"}, Read{"\r\n\r\n", "\n\n"}, Read{"x\n", "x\n"},
                                         Read{"\n\r", "\n\r"}),
                         [](const auto& info) { return caseName(info.param.bytes); });

class TextInputFileBufferSize : public testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        path_ = folder_.file("in.reg");
        writeBytes(path_, mixedBytes());
        buffer_.resize(static_cast<std::size_t>(GetParam()));
        in_.open(path_.c_str());
        ASSERT_NE(in_.rdbuf()->pubsetbuf(buffer_.data(), GetParam()), nullptr);
    }

    ScratchFolder folder_;
    std::string path_;
    // Declared before in_, so that it is destroyed after the stream that uses it.
    std::vector<char> buffer_;
    TextInputFile in_;
};

TEST_P(TextInputFileBufferSize, JoinsCrLfSplitAcrossFills)
{
    EXPECT_EQ(readAll(in_), withoutCrLf(mixedBytes()));
}

TEST_P(TextInputFileBufferSize, SeeksToEveryPositionItTold)
{
    const std::string text = withoutCrLf(mixedBytes());
    std::vector<std::streampos> positions;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Taken before the character is read, so positions[i] belongs to text[i], even though each
        // joined CR LF moves the byte offset further from the index.
        positions.push_back(in_.tellg());
        ASSERT_EQ(in_.get(), static_cast<unsigned char>(text[i])) << "at character " << i;
    }
    // Jumping back and forth, so that targets lie before, inside and after the buffer.
    for (std::size_t k = 0; k < 200; ++k) {
        const std::size_t i = k * 7919 % text.size();
        in_.clear();
        in_.seekg(positions[i]);
        std::string again;
        // peek ends the loop at the end of the file, where substr gives fewer than 50 characters
        // as well.
        for (int n = 0; n < 50 && in_.peek() != std::char_traits<char>::eof(); ++n)
            again += static_cast<char>(in_.get());
        EXPECT_EQ(again, text.substr(i, 50)) << "from character " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, TextInputFileBufferSize, testing::Values(2, 3, 4, 7, 64, 16384),
                         [](const auto& info) { return "bytes" + std::to_string(info.param); });

TEST(TextInputFile, CrLfOnTheBufferEdgeIsOneLineFeed)
{
    ScratchFolder folder;
    const std::string path = folder.file("in.reg");
    writeBytes(path, "abc\r\ndefgh\r\nij");
    // The first four bytes of the file are abc and the CR, so the CR just fits and its LF is left
    // for the next four.
    char buffer[4];
    TextInputFile in(path.c_str());
    in.rdbuf()->pubsetbuf(buffer, sizeof buffer);
    EXPECT_EQ(readAll(in), "abc\ndefgh\nij");
}

TEST(TextInputFile, SeeksAroundTheBufferedBytes)
{
    ScratchFolder folder;
    const std::string path = folder.file("in.reg");
    writeBytes(path, "abcdefgh\r\nij");
    char buffer[4];
    TextInputFile in(path.c_str());
    in.rdbuf()->pubsetbuf(buffer, sizeof buffer);
    EXPECT_EQ(in.get(), 'a');
    std::string seen;
    // Offsets count bytes of the file, with the CR at 8 and the LF at 9. Both give one \n: 8 by
    // joining the pair, 9 by starting on the LF alone.
    for (int offset : {4, 5, 3, 0, 9, 8, 10, 11, 1}) {
        in.seekg(offset);
        seen += static_cast<char>(in.get());
    }
    EXPECT_EQ(seen, "efda\n\nijb");
}

TEST(TextInputFile, TellgIsTheByteOffsetInTheFile)
{
    ScratchFolder folder;
    const std::string path = folder.file("in.reg");
    writeBytes(path, "a\r\nb\r\r\nc");
    TextInputFile in(path.c_str());
    EXPECT_EQ(in.tellg(), std::streampos(0));
    in.get();
    in.get();
    // a, CR and LF take bytes 0 to 2, so two characters read leave the offset at 3. b, the lone CR
    // and the pair take bytes 3 to 6, hence the 7 below.
    EXPECT_EQ(in.tellg(), std::streampos(3));
    EXPECT_EQ(in.get(), 'b');
    EXPECT_EQ(in.get(), '\r');
    EXPECT_EQ(in.get(), '\n');
    EXPECT_EQ(in.tellg(), std::streampos(7));
    EXPECT_EQ(in.peek(), 'c');
}

TEST(TextInputFile, TwoPassesFromTheSameStart)
{
    ScratchFolder folder;
    const std::string path = folder.file("in.reg");
    writeBytes(path, "\"first\\\r\nsecond\"");
    TextInputFile in(path.c_str());
    EXPECT_EQ(in.get(), '"');
    const std::streampos start = in.tellg();
    const std::string firstPass = readAll(in);
    EXPECT_TRUE(in.eof());
    // readAll left failbit set, and seekg does not move a stream in that state.
    in.clear();
    in.seekg(start);
    EXPECT_EQ(readAll(in), firstPass);
    EXPECT_EQ(firstPass, "first\\\nsecond\"");
}

TEST(TextInputFile, ReadsHexadecimalNumbers)
{
    ScratchFolder folder;
    const std::string path = folder.file("in.reg");
    writeBytes(path, "dword:0000000a\r\nhex:ff,0A,  7f\r\nDWORD:FFFFFFFF\r\n");
    char buffer[3];
    TextInputFile in(path.c_str());
    in.rdbuf()->pubsetbuf(buffer, sizeof buffer);
    in >> std::hex;
    std::uint32_t dword = 0;
    in.ignore(6);
    in >> dword;
    EXPECT_EQ(dword, 10u);
    EXPECT_EQ(in.get(), '\n');
    in.ignore(4);
    std::vector<unsigned> bytes;
    for (unsigned byte; in >> byte;) {
        bytes.push_back(byte);
        // The get after 7f takes the LF and ends the loop, so the ignore(6) below starts exactly
        // at DWORD:. The blanks before 7f are skipped by the extraction.
        if (in.get() != ',')
            break;
    }
    EXPECT_EQ(bytes, (std::vector<unsigned>{0xff, 0x0a, 0x7f}));
    in.ignore(6);
    in >> dword;
    EXPECT_EQ(dword, 0xffffffffu);
}

TEST(TextInputFile, HexadecimalWithoutDigitsFails)
{
    ScratchFolder folder;
    const std::string path = folder.file("in.reg");
    writeBytes(path, "dword:\r\n");
    TextInputFile in(path.c_str());
    in.ignore(6);
    // The extraction skips the line end as white space and then meets the end of the file without
    // having seen a digit.
    unsigned value = 0;
    in >> std::hex >> value;
    EXPECT_TRUE(in.fail());
}

TEST(TextInputFile, FailsOnAMissingFile)
{
    ScratchFolder folder;
    // Cleared so that a value left by an earlier call cannot satisfy the check. errno is compared
    // first below, before another call can change it.
    errno = 0;
    TextInputFile in(folder.file("missing.reg").c_str());
    EXPECT_EQ(errno, ENOENT) << "the reason a caller reports";
    EXPECT_FALSE(in.isOpen());
    EXPECT_TRUE(in.fail());
}

TEST(TextInputFile, FailsOnAFolder)
{
    ScratchFolder folder;
    errno = 0;
    // A plain read-only open of a directory succeeds on Linux, so the result of that call alone
    // would not give this failure.
    TextInputFile in(folder.path().c_str());
    EXPECT_EQ(errno, EISDIR) << "the reason a caller reports";
    EXPECT_FALSE(in.isOpen());
    EXPECT_TRUE(in.fail());
    EXPECT_EQ(in.get(), std::char_traits<char>::eof());
}

}
