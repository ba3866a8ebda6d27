// Reading registration-entries files into the store.

#include "store/NotifyEvent.h"
#include "store/RegistryServiceStore.h"
#include "store/StreamCursor.h"

#include "platform/corvane/core/IWindow.h"

#include <cctype>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// The header is looked for in pieces of this many characters.
constexpr std::size_t headerPieceLength = 255;

// A stream without a header within this many characters is not a registration-entries
// file; without the bound a device such as /dev/zero would be read for ever.
constexpr std::uint64_t longestHeaderSearch = 64u * 1024u;

// Data larger than the registry takes are not read into memory: such a value is
// passed over instead of allocating without bound.
constexpr std::uint64_t largestValueData = 16u * 1024u * 1024u;

bool holdsHeader(std::string_view text)
{
    return text.find("REGEDIT4") != std::string_view::npos || text.find("regedit4") != std::string_view::npos;
}

// Reads a run of hexadecimal digits after blanks, keeping the low bits that fit in
// value. False, with the stream failed, when no digit stands there.
template <typename Number>
bool readHexNumber(StreamCursor& cursor, Number& value)
{
    while (StreamCursor::isBlank(cursor.peek()))
        cursor.take();
    int digit = StreamCursor::hexValue(cursor.peek());
    if (digit < 0) {
        cursor.fail();
        return false;
    }
    value = 0;
    while (digit >= 0) {
        cursor.take();
        value = static_cast<Number>((value << 4) | static_cast<Number>(digit));
        digit = StreamCursor::hexValue(cursor.peek());
    }
    return true;
}

// Reads the quoted pieces of a string, continued over lines by a backslash outside
// the quotes, up to the line end that ends it (left for skipLine). Holds at most
// limit bytes; returns the count of all, so that more than the limit can be told.
std::uint64_t readStringPieces(StreamCursor& cursor, std::string& data, std::uint64_t limit)
{
    bool inside = false;
    bool continued = false;
    std::uint64_t count = 0;
    while (true) {
        int ch = cursor.peek();
        if (ch == StreamCursor::end)
            break;
        if (ch == '"') {
            cursor.take();
            inside = !inside;
            continued = false;
        } else if (StreamCursor::isLineEnd(ch)) {
            if (!continued)
                break;
            cursor.take();
            continued = false;
        } else if (inside) {
            cursor.take();
            if (count < limit)
                data += static_cast<char>(ch);
            ++count;
        } else {
            cursor.take();
            if (ch == '\\')
                continued = true;
        }
    }
    return count;
}

// Reads hexadecimal entries, continued over lines by a backslash. False when an
// entry holds no digit (the stream is then failed). Holds at most limit bytes.
// Every character is looked at once before it is taken: this loop reads most of an
// import's bytes.
bool readHexEntries(StreamCursor& cursor, std::string& data, std::uint64_t limit, std::uint64_t& count)
{
    bool continued = false;
    count = 0;
    int ch = cursor.peek();
    while (ch != StreamCursor::end) {
        if (StreamCursor::isBlank(ch)) {
            cursor.take();
        } else if (ch == '\\') {
            cursor.take();
            continued = true;
        } else if (StreamCursor::isLineEnd(ch)) {
            if (!continued)
                break;
            cursor.take();
            continued = false;
        } else {
            int digit = StreamCursor::hexValue(ch);
            if (digit < 0) {
                cursor.fail();
                return false;
            }
            std::uint8_t byte = 0;
            do {
                cursor.take();
                byte = static_cast<std::uint8_t>((byte << 4) | digit);
                ch = cursor.peek();
                digit = StreamCursor::hexValue(ch);
            } while (digit >= 0);
            if (count < limit)
                data += static_cast<char>(byte);
            ++count;
            // The separator is never a line end: that would swallow the next value line.
            if (ch == StreamCursor::end || StreamCursor::isLineEnd(ch))
                continue;
            cursor.take();
            if (ch == '\\')
                continued = true;
        }
        ch = cursor.peek();
    }
    return true;
}

// The position just after the first mark on the rest of the current line, NoEnd
// when the line has none. The read position stays where it was.
StreamPos positionAfter(std::istream& in, char mark)
{
    StreamCursor cursor(in);
    StreamPos restore = cursor.position();
    if (restore < 0 || !in.good())
        return NoEnd;
    StreamPos found = NoEnd;
    while (true) {
        int ch = cursor.take();
        if (ch == StreamCursor::end || StreamCursor::isLineEnd(ch))
            break;
        if (ch == mark) {
            found = cursor.position();
            break;
        }
    }
    cursor.seek(restore);
    return found;
}

// The characters from start up to the first mark (taken, not kept).
std::string textUpTo(StreamCursor& cursor, StreamPos start, char mark)
{
    cursor.seek(start);
    std::string text;
    while (true) {
        int ch = cursor.take();
        if (ch == StreamCursor::end || ch == mark)
            return text;
        text += static_cast<char>(ch);
    }
}

std::uint8_t* copyOut(const std::string& data, std::size_t extra)
{
    auto* buffer = new std::uint8_t[data.size() + extra];
    std::memcpy(buffer, data.data(), data.size());
    return buffer;
}

} // namespace

int RegistryServiceStore::importFile(IWindow* notifyWindow, std::istream& in, std::uint8_t*, IString& lastLine)
{
    if (!in.good())
        return 1;
    in.setf(std::ios_base::hex, std::ios_base::basefield);
    if (!readHeader(in, lastLine))
        return 0;

    while (true) {
        StreamPos start = findKeyStart(in);
        StreamPos end = findKeyEnd(in);
        if (start == NoStart || end <= start) {
            skipLine(in);
            if (in.good())
                continue;
            return 1;
        }

        IString keyPath;
        readKeyName(keyPath, start, end, in);
        KeyHandle path = parseKeyPath(keyPath);

        KeyHandle key;
        if (!openKey(path, AccessImport, key) && !createKey(path, key))
            return 0;

        while (true) {
            StreamPos nameStart = findValueNameStart(in);
            StreamPos nameEnd = findValueNameEnd(in);
            if (nameStart == NoStart || nameStart >= nameEnd)
                break;
            IString name;
            readValueName(name, nameStart, nameEnd, in);
            std::uint8_t type = readValueType(in);
            if (type == ValueTypeString || type == ValueTypeDword || type == ValueTypeBinary) {
                int length = 0;
                std::uint8_t* data = type == ValueTypeString  ? readStringData(in, &length)
                                     : type == ValueTypeDword ? readDwordData(in, &length)
                                                              : readHexData(in, &length);
                // A binary value may be empty, also on a last line without a line end; a
                // length of -1 marks data too large to take.
                if (data || (type == ValueTypeBinary && length == 0 && !in.fail()))
                    setValue(key, name, type, data, static_cast<std::uint32_t>(length));
                delete[] data;
            }
            skipLine(in);
            if (!in.good())
                break;
        }

        notifyImported(notifyWindow, key);
        // A close that fails means that what the section wrote is not in the store:
        // going on would report success for it.
        if (!closeKey(key, 1))
            return 0;
        // The file that the key path opened for an application's section is not needed
        // again; left open, every section would hold one more handle.
        if (path.kind == KeyKindProfile && path.hasSubKey == 1 && !path.profileFile.isEmpty()) {
            KeyHandle profileRoot(KeyKindProfile, path.nativeHandle);
            closeKey(profileRoot, 1);
        }
        skipLine(in);
        if (!in.good())
            return 1;
    }
}

int RegistryServiceStore::notifyImported(IWindow* window, const KeyHandle& key)
{
    if (!window || key.kind != KeyKindProfile)
        return 0;
    NotifyEvent event(NotifyProfileImported, 2, key.profileFile, 0);
    event.postTo(*window);
    return 1;
}

int RegistryServiceStore::readHeader(std::istream& in, IString& lastLine)
{
    StreamCursor cursor(in);
    // A long line is read in pieces; the tail of the pieces before is kept so that
    // the word is found where it straddles two of them.
    constexpr std::size_t carriedLength = 7;
    std::uint64_t searched = 0;
    while (true) {
        std::string piece;
        std::string carried;
        bool readAny = false;
        while (true) {
            if (searched++ == longestHeaderSearch) {
                lastLine = IString(piece);
                if (!holdsHeader(carried + piece))
                    return 0;
                skipLine(in);
                return 1;
            }
            int ch = cursor.take();
            if (ch == StreamCursor::end) {
                if (!readAny)
                    return 0;
                lastLine = IString(piece);
                return holdsHeader(carried + piece) ? 1 : 0;
            }
            readAny = true;
            if (StreamCursor::isLineEnd(ch))
                break;
            piece += static_cast<char>(ch);
            if (piece.size() == headerPieceLength) {
                lastLine = IString(piece);
                std::string joined = carried + piece;
                if (holdsHeader(joined)) {
                    skipLine(in);
                    return 1;
                }
                carried = joined.substr(joined.size() - carriedLength);
                piece.clear();
            }
        }
        lastLine = IString(piece);
        if (holdsHeader(carried + piece))
            return 1;
    }
}

StreamPos RegistryServiceStore::skipLine(std::istream& in)
{
    StreamCursor cursor(in);
    int ch = cursor.peek();
    while (ch != StreamCursor::end && !StreamCursor::isLineEnd(ch)) {
        cursor.take();
        ch = cursor.peek();
    }
    cursor.take();
    return cursor.position();
}

StreamPos RegistryServiceStore::findKeyStart(std::istream& in)
{
    StreamCursor cursor(in);
    while (true) {
        int ch = cursor.peek();
        if (ch == StreamCursor::end)
            return NoStart;
        if (StreamCursor::isLineEnd(ch)) {
            skipLine(in);
            continue;
        }
        cursor.take();
        if (ch == '[')
            return cursor.position();
    }
}

StreamPos RegistryServiceStore::findKeyEnd(std::istream& in)
{
    return positionAfter(in, ']');
}

void RegistryServiceStore::readKeyName(IString& out, StreamPos start, StreamPos end, std::istream& in)
{
    StreamCursor cursor(in);
    out = IString(textUpTo(cursor, start, ']'));
    cursor.seek(end);
    skipLine(in);
}

StreamPos RegistryServiceStore::findValueNameStart(std::istream& in)
{
    StreamCursor cursor(in);
    int ch = cursor.peek();
    while (StreamCursor::isBlank(ch)) {
        cursor.take();
        ch = cursor.peek();
    }
    if (ch == StreamCursor::end || StreamCursor::isLineEnd(ch))
        return NoStart;
    return cursor.position();
}

StreamPos RegistryServiceStore::findValueNameEnd(std::istream& in)
{
    return positionAfter(in, '=');
}

void RegistryServiceStore::readValueName(IString& out, StreamPos start, StreamPos end, std::istream& in)
{
    StreamCursor cursor(in);
    std::string name = start != end ? textUpTo(cursor, start, '=') : std::string();
    if (name == "@")
        name.clear();
    out = IString(std::move(name));
    cursor.seek(end);
}

std::uint8_t RegistryServiceStore::readValueType(std::istream& in)
{
    StreamCursor cursor(in);
    while (true) {
        int ch = cursor.peek();
        if (ch == StreamCursor::end || StreamCursor::isLineEnd(ch))
            return ValueTypeNone;
        if (StreamCursor::isBlank(ch)) {
            cursor.take();
            continue;
        }
        if (ch == '"')
            return ValueTypeString;
        std::string_view prefix;
        std::uint8_t type = ValueTypeNone;
        if (ch == 'd' || ch == 'D') {
            prefix = "dword:";
            type = ValueTypeDword;
        } else if (ch == 'h' || ch == 'H') {
            prefix = "hex:";
            type = ValueTypeBinary;
        } else {
            return ValueTypeNone;
        }
        for (char expected : prefix) {
            int got = cursor.peek();
            if (got == StreamCursor::end || StreamCursor::isLineEnd(got))
                return ValueTypeNone;
            cursor.take();
            if (std::tolower(got) != expected)
                return ValueTypeNone;
        }
        return type;
    }
}

std::uint8_t* RegistryServiceStore::readStringData(std::istream& in, int* length)
{
    StreamCursor cursor(in);
    std::string data;
    std::uint64_t count = readStringPieces(cursor, data, largestValueData);
    if (count >= largestValueData) {
        *length = -1;
        return nullptr;
    }
    std::uint8_t* buffer = copyOut(data, 1);
    buffer[data.size()] = 0;
    *length = static_cast<int>(data.size() + 1);
    return buffer;
}

std::uint8_t* RegistryServiceStore::readDwordData(std::istream& in, int* length)
{
    StreamCursor cursor(in);
    std::uint32_t value = 0;
    if (!readHexNumber(cursor, value)) {
        *length = 0;
        return nullptr;
    }
    auto* data = new std::uint8_t[4];
    for (int i = 0; i < 4; ++i)
        data[i] = static_cast<std::uint8_t>(value >> (8 * i));
    *length = 4;
    return data;
}

std::uint8_t* RegistryServiceStore::readHexData(std::istream& in, int* length)
{
    StreamCursor cursor(in);
    std::string data;
    std::uint64_t count = 0;
    *length = 0;
    if (!readHexEntries(cursor, data, largestValueData, count) || count == 0)
        return nullptr;
    if (count > largestValueData) {
        *length = -1;
        return nullptr;
    }
    *length = static_cast<int>(count);
    return copyOut(data, 0);
}
