/*
 * Wraps a TextFileBuffer as an output stream and reports through failbit whether opening and
 * closing worked.
 */
#include "platform/runtime/TextFile.h"

TextOutputFile::TextOutputFile() : std::ostream(nullptr)
{
    // Attaching the buffer also clears the badbit that the null one set.
    rdbuf(&buffer_);
}

TextOutputFile::TextOutputFile(const char* path) : TextOutputFile()
{
    open(path);
}

bool TextOutputFile::open(const char* path)
{
    if (!buffer_.open(path, TextFileBuffer::Mode::WriteTruncate)) {
        setstate(std::ios_base::failbit);
        return false;
    }
    // Drops any error state left from an earlier file.
    clear();
    return true;
}

bool TextOutputFile::close()
{
    // flush() turns a failing write into badbit before the file goes away.
    if (isOpen())
        flush();
    if (!buffer_.close()) {
        setstate(std::ios_base::failbit);
        return false;
    }
    return true;
}
