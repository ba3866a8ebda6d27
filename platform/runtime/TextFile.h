#pragma once
// Text-mode file streams of the runtime library: written LF becomes CR LF in the
// file, CR LF in the file is read as LF, and a lone CR passes unchanged.
//
// Positions (tellg/tellp, seekg) are byte offsets in the file, so a position taken
// while reading can be sought back to. The buffer is fixed: the stream's own, or one
// the caller hands over with rdbuf()->pubsetbuf() before the first read or write
// (the caller keeps it alive until the stream is closed). Memory does not grow with
// the file.

#include <cstddef>
#include <istream>
#include <ostream>
#include <streambuf>
#include <vector>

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
    bool flushPut();
    bool writeAll(const char* data, std::size_t size);

    int fd_ = -1;
    Mode mode_ = Mode::Read;
    std::vector<char> own_;
    char* buffer_ = nullptr;
    std::size_t capacity_ = 0;
    char* staging_ = nullptr;          // translation area for writes (second half of the buffer)
    std::size_t stagingSize_ = 0;
    off_type bufferFileOffset_ = 0;    // file offset of eback() while reading
    std::size_t rawEnd_ = 0;           // raw bytes held in buffer_ while reading
    off_type filePosition_ = 0;        // offset of the next byte the file descriptor gives or takes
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
