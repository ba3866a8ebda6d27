/*
 * Translates line ends between memory and a file descriptor, in one direction per open. Reading
 * goes from underflow through fill into buffer_, and the get area exposes one stretch of it at a
 * time. Writing goes from the put area through flushPut, which adds the CRs, into staging_, which
 * drainStaging hands to writeAll. ensureBuffer and setbuf both lay out the areas through
 * useBuffer. After a read or write error failed_ makes underflow, overflow and the flushing steps
 * refuse work until the next open.
 */
#include "platform/runtime/TextFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t ownBufferSize = 16384;
// Translated bytes leave for the file in pieces of this size.
constexpr std::size_t stagingBlockSize = 65536;

}

TextFileBuffer::TextFileBuffer() = default;

TextFileBuffer::~TextFileBuffer()
{
    // The result is lost here, so a caller who must know whether the data reached the file calls
    // close() first.
    close();
}

bool TextFileBuffer::open(const char* path, Mode mode)
{
    if (fd_ >= 0 || path == nullptr)
        return false;
    int fd = -1;
    if (mode == Mode::Read) {
        fd = ::open(path, O_RDONLY | O_CLOEXEC);
        struct stat status;
        // A folder opens for reading on Linux, but it holds no text.
        if (fd >= 0) {
            // Held in a local because ::close below may overwrite errno.
            int reason = 0;
            if (::fstat(fd, &status) != 0)
                reason = errno;
            else if (S_ISDIR(status.st_mode))
                reason = EISDIR;
            if (reason != 0) {
                ::close(fd);
                fd = -1;
                // The caller names the reason from errno.
                errno = reason;
            }
        }
    } else {
        fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    }
    if (fd < 0)
        return false;
    fd_ = fd;
    mode_ = mode;
    bufferFileOffset_ = 0;
    rawEnd_ = 0;
    endOfFile_ = false;
    stagingUsed_ = 0;
    charactersFlushed_ = 0;
    failed_ = false;
    // A buffer handed over before open was only remembered; the get or put area can be laid out
    // now that the mode is known.
    if (buffer_ != nullptr)
        useBuffer(buffer_, capacity_);
    return true;
}

bool TextFileBuffer::close()
{
    if (fd_ < 0)
        return false;
    bool ok = true;
    // The put area has to move into staging_ before staging_ is drained, or the last characters
    // would stay behind.
    if (mode_ == Mode::WriteTruncate)
        ok = flushPut() && drainStaging();
    if (::close(fd_) != 0)
        ok = false;
    ok = ok && !failed_;
    fd_ = -1;
    setg(nullptr, nullptr, nullptr);
    setp(nullptr, nullptr);
    // The caller's buffer is only lent until the stream is closed.
    buffer_ = nullptr;
    capacity_ = 0;
    own_.reset();
    return ok;
}

std::streambuf* TextFileBuffer::setbuf(char* buffer, std::streamsize size)
{
    // Two bytes are the least that works: reading must see a CR and its LF together, and the split
    // in useBuffer needs a byte for each half.
    if (buffer == nullptr || size < 2)
        return nullptr;
    // Only an empty buffer may be exchanged, or buffered characters would be lost.
    if (fd_ >= 0 && mode_ == Mode::Read && rawEnd_ != 0)
        return nullptr;
    if (fd_ >= 0 && mode_ == Mode::WriteTruncate && (pptr() != pbase() || stagingUsed_ != 0))
        return nullptr;
    own_.reset();
    useBuffer(buffer, static_cast<std::size_t>(size));
    return this;
}

bool TextFileBuffer::ensureBuffer()
{
    if (buffer_ != nullptr)
        return true;
    own_.reset(new (std::nothrow) char[ownBufferSize]);
    if (!own_)
        return false;
    useBuffer(own_.get(), ownBufferSize);
    return true;
}

void TextFileBuffer::useBuffer(char* buffer, std::size_t size)
{
    buffer_ = buffer;
    capacity_ = size;
    if (fd_ < 0) {
        setg(nullptr, nullptr, nullptr);
        setp(nullptr, nullptr);
    } else if (mode_ == Mode::Read) {
        setg(buffer_, buffer_, buffer_);
    } else {
        if (!stagingBlock_)
            stagingBlock_.reset(new (std::nothrow) char[stagingBlockSize]);
        if (stagingBlock_) {
            staging_ = stagingBlock_.get();
            stagingSize_ = stagingBlockSize;
            setp(buffer_, buffer_ + size);
        } else {
            // Without the block one buffer serves both purposes: 9 bytes give 4 to the put area
            // and 5 to staging_.
            const std::size_t putSize = size / 2;
            staging_ = buffer_ + putSize;
            stagingSize_ = size - putSize;
            setp(buffer_, buffer_ + putSize);
        }
    }
}

bool TextFileBuffer::fill()
{
    ssize_t count;
    do {
        // There must be room left, since a request for 0 bytes would return 0 and pass for the end
        // of the file. underflow sees to that: it keeps at most one byte, an undecided CR, and the
        // capacity is at least 2.
        count = ::read(fd_, buffer_ + rawEnd_, capacity_ - rawEnd_);
    } while (count < 0 && errno == EINTR);
    if (count < 0) {
        failed_ = true;
        return false;
    }
    if (count == 0)
        endOfFile_ = true;
    rawEnd_ += static_cast<std::size_t>(count);
    return true;
}

TextFileBuffer::int_type TextFileBuffer::underflow()
{
    if (fd_ < 0 || mode_ != Mode::Read || failed_)
        return traits_type::eof();
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    if (!ensureBuffer())
        return traits_type::eof();

    std::size_t next = static_cast<std::size_t>(gptr() - buffer_);
    for (;;) {
        // A run stops in front of the CR of a pair, so stepping over that CR delivers the LF
        // alone. From "a\r\nb" the first run is "a" and the second "\nb".
        if (next + 1 < rawEnd_ && buffer_[next] == '\r' && buffer_[next + 1] == '\n')
            ++next;
        // A CR as the last byte read so far may still be the first half of a pair.
        const bool undecidedCr = next + 1 == rawEnd_ && buffer_[next] == '\r' && !endOfFile_;
        if (next < rawEnd_ && !undecidedCr)
            break;
        if (next >= rawEnd_ && endOfFile_) {
            setg(buffer_ + next, buffer_ + next, buffer_ + next);
            return traits_type::eof();
        }
        // What is kept is nothing or a single CR. The file offset advances with the move, so
        // buffer_[0] still matches bufferFileOffset_, and the get area is reset before fill so
        // that a read error leaves a correct position.
        const std::size_t kept = rawEnd_ - next;
        std::memmove(buffer_, buffer_ + next, kept);
        bufferFileOffset_ += static_cast<off_type>(next);
        rawEnd_ = kept;
        next = 0;
        setg(buffer_, buffer_, buffer_);
        if (!fill())
            return traits_type::eof();
    }

    // The run ends before the next CR LF pair, so every character in the get area
    // sits at its own file offset and tellg needs no counting.
    char* const limit = buffer_ + rawEnd_;
    char* runEnd = limit;
    char* scan = buffer_ + next;
    while ((scan = static_cast<char*>(std::memchr(scan, '\r', static_cast<std::size_t>(limit - scan)))) != nullptr) {
        // A CR at the end of the buffer stays out of the run until the byte after it is known; at
        // the end of the file it is delivered as it is.
        if (scan + 1 == limit) {
            if (!endOfFile_)
                runEnd = scan;
            break;
        }
        if (scan[1] == '\n') {
            runEnd = scan;
            break;
        }
        ++scan;
    }
    // The run holds at least one character, because the loop above has ruled out a pair or an
    // undecided CR at next. The read of *gptr() relies on that.
    setg(buffer_ + next, buffer_ + next, runEnd);
    return traits_type::to_int_type(*gptr());
}

TextFileBuffer::int_type TextFileBuffer::overflow(int_type ch)
{
    if (fd_ < 0 || mode_ != Mode::WriteTruncate || failed_)
        return traits_type::eof();
    if (pbase() == nullptr) {
        if (!ensureBuffer())
            return traits_type::eof();
    } else if (!flushPut()) {
        return traits_type::eof();
    }
    // An eof argument asks only for the flush. Otherwise there is room for ch, as the put area has
    // just been made or emptied.
    if (traits_type::eq_int_type(ch, traits_type::eof()))
        return traits_type::not_eof(ch);
    *pptr() = traits_type::to_char_type(ch);
    pbump(1);
    return ch;
}

int TextFileBuffer::sync()
{
    if (fd_ < 0 || mode_ != Mode::WriteTruncate)
        return 0;
    return flushPut() && drainStaging() && !failed_ ? 0 : -1;
}

bool TextFileBuffer::flushPut()
{
    if (failed_)
        return false;
    const char* from = pbase();
    const char* const end = pptr();
    // Counted before translation, so a line feed adds one although two bytes leave for it.
    charactersFlushed_ += end - from;
    setp(pbase(), epptr());
    while (from < end) {
        const char* lineFeed = static_cast<const char*>(std::memchr(from, '\n', static_cast<std::size_t>(end - from)));
        const char* const runEnd = lineFeed != nullptr ? lineFeed : end;
        while (from < runEnd) {
            // staging_ is drained the moment it is full, so at least one byte is free here and
            // count is never 0.
            const std::size_t count = std::min(static_cast<std::size_t>(runEnd - from), stagingSize_ - stagingUsed_);
            std::memcpy(staging_ + stagingUsed_, from, count);
            stagingUsed_ += count;
            from += count;
            if (stagingUsed_ == stagingSize_ && !drainStaging())
                return false;
        }
        if (lineFeed == nullptr)
            break;
        // Stored one at a time, since staging_ may have room for the CR only; a pair can then
        // straddle two writes.
        for (char byte : {'\r', '\n'}) {
            staging_[stagingUsed_++] = byte;
            if (stagingUsed_ == stagingSize_ && !drainStaging())
                return false;
        }
        ++from;
    }
    return true;
}

bool TextFileBuffer::drainStaging()
{
    if (failed_)
        return false;
    const bool ok = writeAll(staging_, stagingUsed_);
    // Emptied on failure too: part of it may already be in the file, and another attempt could
    // write those bytes twice.
    stagingUsed_ = 0;
    if (!ok) {
        failed_ = true;
        setp(pbase(), epptr());
    }
    return ok;
}

bool TextFileBuffer::writeAll(const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t count = ::write(fd_, data, size);
        if (count < 0 && errno == EINTR)
            continue;
        // A write may take only part of the data, and the loop offers the rest again. A count of 0
        // is treated as failure, so the loop cannot spin without progress.
        if (count <= 0)
            return false;
        data += count;
        size -= static_cast<std::size_t>(count);
    }
    return true;
}

TextFileBuffer::off_type TextFileBuffer::readPosition() const
{
    return bufferFileOffset_ + (gptr() != nullptr ? gptr() - buffer_ : 0);
}

TextFileBuffer::pos_type TextFileBuffer::seekRead(off_type position)
{
    if (position < 0)
        return pos_type(off_type(-1));
    // A target within the buffered bytes needs no lseek. The end itself is included because the
    // descriptor stands exactly there. The get area is left empty, so the next read goes through
    // underflow, which works out a new run from that place.
    if (buffer_ != nullptr && position >= bufferFileOffset_ &&
        position <= bufferFileOffset_ + static_cast<off_type>(rawEnd_)) {
        char* const at = buffer_ + (position - bufferFileOffset_);
        setg(at, at, at);
        return pos_type(position);
    }
    if (::lseek(fd_, position, SEEK_SET) < 0)
        return pos_type(off_type(-1));
    bufferFileOffset_ = position;
    rawEnd_ = 0;
    endOfFile_ = false;
    setg(buffer_, buffer_, buffer_);
    return pos_type(position);
}

TextFileBuffer::pos_type TextFileBuffer::seekoff(off_type offset, std::ios_base::seekdir direction,
                                                 std::ios_base::openmode which)
{
    const pos_type invalid(off_type(-1));
    if (fd_ < 0)
        return invalid;
    if (mode_ == Mode::WriteTruncate) {
        if (!(which & std::ios_base::out) || direction != std::ios_base::cur || offset != 0)
            return invalid;
        // With 100 characters flushed and 20 still in the put area, the answer is 120.
        return pos_type(charactersFlushed_ + (pptr() - pbase()));
    }
    if (!(which & std::ios_base::in))
        return invalid;
    switch (direction) {
    case std::ios_base::beg: return seekRead(offset);
    // An offset of 0 is the tellg query and must not disturb the get area, which seekRead would
    // empty.
    case std::ios_base::cur: return offset == 0 ? pos_type(readPosition()) : seekRead(readPosition() + offset);
    case std::ios_base::end: {
        struct stat status;
        if (::fstat(fd_, &status) != 0)
            return invalid;
        // The size is in file bytes, CRs included, like the other reading positions.
        return seekRead(static_cast<off_type>(status.st_size) + offset);
    }
    default: return invalid;
    }
}

TextFileBuffer::pos_type TextFileBuffer::seekpos(pos_type position, std::ios_base::openmode which)
{
    return seekoff(off_type(position), std::ios_base::beg, which);
}
