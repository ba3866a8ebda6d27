/*
 * Wraps a TextFileBuffer as an input stream, turning its results into stream state.
 */
#include "platform/runtime/TextFile.h"

TextInputFile::TextInputFile() : std::istream(nullptr)
{
    // Attached here because the base is built before buffer_.
    rdbuf(&buffer_);
}

TextInputFile::TextInputFile(const char* path) : TextInputFile()
{
    open(path);
}

bool TextInputFile::open(const char* path)
{
    if (!buffer_.open(path, TextFileBuffer::Mode::Read)) {
        setstate(std::ios_base::failbit);
        return false;
    }
    clear();
    return true;
}

void TextInputFile::close()
{
    if (!buffer_.close())
        setstate(std::ios_base::failbit);
}
