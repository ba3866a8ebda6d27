/*
 * Checks that TextOutputFile writes each LF as CR LF, whatever buffer it is given, and that it
 * reports failures. The tests put text into the stream, close or destroy it, and then compare the
 * raw bytes of the file, since text may wait in the buffer until then. withCrLf computes the
 * expected bytes for the long text of manyLines. The failing cases use a missing folder, a folder
 * as the path, and the device /dev/full.
 */
#include "platform/runtime/TextFile.h"

#include "platform/base/DosMemory.h"
#include "tests/support/CaseName.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Every LF of text preceded by a CR: what the file must hold.
std::string withCrLf(const std::string& text)
{
    std::string bytes;
    for (char c : text) {
        // An LF gets its CR even when the text already has one before it, so \r\n becomes \r\r\n.
        if (c == '\n')
            bytes += '\r';
        bytes += c;
    }
    return bytes;
}

// Lines of varying length, so that line ends fall on every offset of a small buffer.
std::string manyLines()
{
    std::string text;
    for (int line = 0; line < 400; ++line) {
        text.append(static_cast<std::size_t>(line % 13), static_cast<char>('a' + line % 26));
        text += line % 5 == 0 ? "\r\n" : "\n";
        if (line % 7 == 0)
            text += '\n';
    }
    return text;
}

struct Written {
    const char* text;
    const char* bytes;
};

class TextOutputFileBytes : public testing::TestWithParam<Written> {};

TEST_P(TextOutputFileBytes, WritesEachLineFeedAsCrLf)
{
    ScratchFolder folder;
    const std::string path = folder.file("out.reg");
    TextOutputFile out(path.c_str());
    ASSERT_TRUE(out.isOpen());
    out << GetParam().text;
    ASSERT_TRUE(out.close());
    EXPECT_EQ(readBytes(path), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Texts, TextOutputFileBytes,
                         testing::Values(Written{"a\nb\n", "a\r\nb\r\n"}, Written{"", ""}, Written{"\n\n", "\r\n\r\n"},
                                         Written{"no end", "no end"}, Written{"cr\rlf\r\n", "cr\rlf\r\r\n"}),
                         [](const auto& info) { return caseName(info.param.text); });

class TextOutputFileBufferSize : public testing::TestWithParam<int> {};

TEST_P(TextOutputFileBufferSize, TranslatesAcrossEveryFlush)
{
    ScratchFolder folder;
    const std::string path = folder.file("out.reg");
    // Lives outside the inner block because the stream uses it until it is destroyed.
    std::vector<char> buffer(static_cast<std::size_t>(GetParam()));
    const std::string text = manyLines();
    {
        TextOutputFile out(path.c_str());
        ASSERT_NE(out.rdbuf()->pubsetbuf(buffer.data(), GetParam()), nullptr);
        // put hands over single characters and the << below a whole run, so both ways into the
        // buffer are exercised and the file must hold the text twice.
        for (char c : text)
            out.put(c);
        out << text;
        ASSERT_TRUE(out.close());
    }
    EXPECT_EQ(readBytes(path), withCrLf(text + text));
}

INSTANTIATE_TEST_SUITE_P(Sizes, TextOutputFileBufferSize, testing::Values(2, 3, 4, 7, 64, 4096),
                         [](const auto& info) { return "bytes" + std::to_string(info.param); });

TEST(TextOutputFile, TellpCountsLineFeedAsOneCharacter)
{
    ScratchFolder folder;
    const std::string path = folder.file("out.reg");
    char buffer[5];
    TextOutputFile out(path.c_str());
    out.rdbuf()->pubsetbuf(buffer, sizeof buffer);
    out << "REGEDIT4\n\n";
    // REGEDIT4 and two LFs are 10 characters, though the file ends up with 12 bytes for them. They
    // do not fit the 5-byte buffer, so the count has to last across flushes.
    EXPECT_EQ(out.tellp(), std::streampos(10));
    const std::streampos lineStart = out.tellp();
    out << "name=";
    EXPECT_EQ(out.tellp() - lineStart, 5);
    out << "\"value\"\n";
    // The 5 characters of name= plus 8 for the quoted value and its LF.
    EXPECT_EQ(out.tellp() - lineStart, 13);
    ASSERT_TRUE(out.close());
    EXPECT_EQ(readBytes(path), "REGEDIT4\r\n\r\nname=\"value\"\r\n");
}

TEST(TextOutputFile, WritesThroughADosAllocMemBlock)
{
    ScratchFolder folder;
    const std::string path = folder.file("out.reg");
    void* block = nullptr;
    ASSERT_EQ(DosAllocMem(&block, 4096, PAG_COMMIT | PAG_READ | PAG_WRITE), NO_ERROR);
    const std::string text = manyLines();
    {
        // The inner block ends the stream before DosFreeMem takes back the memory it writes
        // through.
        TextOutputFile out(path.c_str());
        ASSERT_NE(out.rdbuf()->pubsetbuf(static_cast<char*>(block), 4096), nullptr);
        // 12 characters and the LF make the 13 compared below. The LF stands alone in the block,
        // so its CR is added only on the way to the file.
        out << "[HKEY_USERS]\n";
        // Nothing has left yet: the characters wait in the caller's block.
        EXPECT_EQ(std::memcmp(block, "[HKEY_USERS]\n", 13), 0);
        EXPECT_EQ(readBytes(path), "");
        out << text;
        EXPECT_TRUE(out.close());
    }
    EXPECT_EQ(DosFreeMem(block), NO_ERROR);
    EXPECT_EQ(readBytes(path), withCrLf("[HKEY_USERS]\n" + text));
}

TEST(TextOutputFile, FlushesWhenDestroyedOpen)
{
    ScratchFolder folder;
    const std::string path = folder.file("out.reg");
    {
        TextOutputFile out(path.c_str());
        out << "left\nopen\n";
    }
    EXPECT_EQ(readBytes(path), "left\r\nopen\r\n");
}

TEST(TextOutputFile, TruncatesAnExistingFile)
{
    ScratchFolder folder;
    const std::string path = folder.file("out.reg");
    // Longer than the new text, so that an old tail would show if the file were not cut to nothing
    // first.
    writeBytes(path, "a much longer old content\r\n");
    TextOutputFile out(path.c_str());
    out << "new\n";
    ASSERT_TRUE(out.close());
    EXPECT_EQ(readBytes(path), "new\r\n");
}

TEST(TextOutputFile, FullDiskFailsAtClose)
{
    // Linux lets /dev/full be opened but fails writes to it with ENOSPC. So short a text can still
    // be waiting in the buffer, so the error is asked of close.
    TextOutputFile out("/dev/full");
    ASSERT_TRUE(out.isOpen());
    out << "REGEDIT4\n";
    EXPECT_FALSE(out.close());
    EXPECT_TRUE(out.bad());
    EXPECT_TRUE(out.fail());
}

TEST(TextOutputFile, FullDiskSetsBadbitWhileWriting)
{
    char buffer[16];
    TextOutputFile out("/dev/full");
    out.rdbuf()->pubsetbuf(buffer, sizeof buffer);
    // More than the stream holds back before it writes to the file.
    out << std::string(1 << 18, 'x');
    EXPECT_TRUE(out.bad());
    EXPECT_FALSE(out.close());
}

TEST(TextOutputFile, FailsInAMissingFolder)
{
    ScratchFolder folder;
    TextOutputFile out((folder.file("missing") + "/out.reg").c_str());
    EXPECT_FALSE(out.isOpen());
    EXPECT_TRUE(out.fail());
    // Inserting into a stream that has already failed writes nothing, and close must still report
    // the failure.
    out << "lost\n";
    EXPECT_FALSE(out.close());
}

TEST(TextOutputFile, FailsOnAFolder)
{
    ScratchFolder folder;
    TextOutputFile out(folder.path().c_str());
    EXPECT_FALSE(out.isOpen());
    EXPECT_TRUE(out.fail());
}

}
