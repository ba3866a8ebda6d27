#pragma once
// Character access to an input stream at the speed of its buffer. The import looks
// at every character of a file, often twice; the stream's own get() and tellg() build
// a sentry each time, which would dominate the import. End of stream and failures are
// recorded in the stream's state as its own operations would record them.

#include "store/StreamPos.h"

#include <istream>
#include <streambuf>

class StreamCursor {
public:
    static constexpr int end = std::char_traits<char>::eof();

    explicit StreamCursor(std::istream& in) : in_(in), buffer_(in.rdbuf()), ended_(!buffer_ || !in.good()) {}

    // The next character without taking it; end at the end of the stream.
    int peek()
    {
        if (ended_)
            return end;
        int ch = buffer_->sgetc();
        if (ch == end) {
            ended_ = true;
            in_.setstate(std::ios_base::eofbit);
        }
        return ch;
    }

    // Takes the next character; end at the end of the stream.
    int take()
    {
        if (ended_)
            return end;
        int ch = buffer_->sbumpc();
        if (ch == end) {
            ended_ = true;
            in_.setstate(std::ios_base::eofbit | std::ios_base::failbit);
        }
        return ch;
    }

    StreamPos position() const
    {
        if (!buffer_)
            return NoStart;
        return static_cast<StreamPos>(buffer_->pubseekoff(0, std::ios_base::cur, std::ios_base::in));
    }

    // Seeks to position, clearing an end of stream met on the way there.
    void seek(StreamPos position)
    {
        if (!buffer_ || in_.bad())
            return;
        in_.clear(in_.rdstate() & ~(std::ios_base::eofbit | std::ios_base::failbit));
        if (buffer_->pubseekpos(position, std::ios_base::in) == std::streampos(-1))
            in_.setstate(std::ios_base::failbit);
        ended_ = !in_.good();
    }

    void fail()
    {
        in_.setstate(std::ios_base::failbit);
        ended_ = true;
    }

    static bool isLineEnd(int ch) { return ch == '\r' || ch == '\n'; }
    static bool isBlank(int ch) { return ch == ' ' || ch == '\t'; }
    static int hexValue(int ch)
    {
        if (ch >= '0' && ch <= '9')
            return ch - '0';
        if (ch >= 'a' && ch <= 'f')
            return ch - 'a' + 10;
        if (ch >= 'A' && ch <= 'F')
            return ch - 'A' + 10;
        return -1;
    }

private:
    std::istream& in_;
    std::streambuf* buffer_;
    bool ended_;
};
