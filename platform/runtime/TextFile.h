#pragma once
// Text-mode file streams of the runtime library: written LF becomes CR LF in the
// file, CR LF in the file is read as LF, and a lone CR passes unchanged.
//
// Reading positions (tellg, seekg) are byte offsets in the file, so a position taken
// while reading can be sought back to; tellg costs no work. The writing position
// (tellp) counts the characters handed to the stream, a line feed as one, so the
// difference of two tellp() is what was written between them. Writing streams
// cannot seek.
//
// The buffer is fixed: the stream's own (allocated at the first read or write), or
// one the caller hands over with rdbuf()->pubsetbuf() after open and before the first
// read or write (at least 2 bytes; the caller keeps it alive until the stream is
// closed). Memory does not grow with the file.
//
// A failed write sets badbit on the stream; close() tells whether every character
// reached the file. Opening a folder or a missing file fails, with errno telling why
// (EISDIR for a folder).

#include <cstddef>
#include <istream>
#include <memory>
#include <ostream>
#include <streambuf>

class TextFileBuffer : public std::streambuf {
public:
    enum class Mode { Read, WriteTruncate };

    TextFileBuffer();
    ~TextFileBuffer() override;
    TextFileBuffer(const TextFileBuffer&) = delete;
    TextFileBuffer& operator=(const TextFileBuffer&) = delete;

    bool open(const char* path, Mode mode);
    bool isOpen() const { return fd_ >= 0; }
    // Flushes what is written; false when the file could not take it all.
    bool close();

protected:
    std::streambuf* setbuf(char* buffer, std::streamsize size) override;
    int_type underflow() override;
    int_type overflow(int_type ch) override;
    int sync() override;
    pos_type seekoff(off_type offset, std::ios_base::seekdir direction, std::ios_base::openmode which) override;
    pos_type seekpos(pos_type position, std::ios_base::openmode which) override;

private:
    bool ensureBuffer();
    void useBuffer(char* buffer, std::size_t size);
    bool fill();
    bool flushPut();
    bool drainStaging();
    bool writeAll(const char* data, std::size_t size);
    off_type readPosition() const;
    pos_type seekRead(off_type position);

    int fd_ = -1;
    Mode mode_ = Mode::Read;
    std::unique_ptr<char[]> own_;
    char* buffer_ = nullptr;
    std::size_t capacity_ = 0;
    // Reading: buffer_ holds rawEnd_ raw file bytes starting at file offset
    // bufferFileOffset_; the get area is a run of them without a CR LF pair.
    off_type bufferFileOffset_ = 0;
    std::size_t rawEnd_ = 0;
    bool endOfFile_ = false;
    // Writing: the put area is buffer_; staging_ holds translated bytes until it is
    // full or flushed: a fixed block of the stream's own, so that the file is written
    // in large pieces whatever the size of the buffer handed over (half of buffer_
    // when that block cannot be had).
    std::unique_ptr<char[]> stagingBlock_;
    char* staging_ = nullptr;
    std::size_t stagingSize_ = 0;
    std::size_t stagingUsed_ = 0;
    off_type charactersFlushed_ = 0; // characters that left the put area
    bool failed_ = false;
};

class TextOutputFile : public std::ostream {
public:
    TextOutputFile();
    // Opens path for writing, truncating an existing file (mode 0666 less the umask).
    explicit TextOutputFile(const char* path);
    bool open(const char* path);
    bool isOpen() const { return buffer_.isOpen(); }
    // Flushes and closes; false (and failbit) when the data did not all reach the file.
    bool close();

private:
    TextFileBuffer buffer_;
};

class TextInputFile : public std::istream {
public:
    TextInputFile();
    explicit TextInputFile(const char* path);
    bool open(const char* path);
    bool isOpen() const { return buffer_.isOpen(); }
    void close();

private:
    TextFileBuffer buffer_;
};
