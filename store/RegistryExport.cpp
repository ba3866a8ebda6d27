// Writing registration-entries files and their print form.

#include "store/RegistryServiceStore.h"
#include "store/ScopedKey.h"

#include "platform/corvane/core/IResourceLibrary.h"

#include <cstring>
#include <memory>
#include <string>

namespace {

constexpr char hexDigits[] = "0123456789abcdef";

// Characters on a line before a string is continued on the next one.
constexpr std::size_t stringLineLimit = 76;
// Characters on a line before hexadecimal data are continued.
constexpr std::size_t hexLineLimit = 76;

constexpr std::uint8_t standardBranches[] = {RootUserProfile, RootLocalMachine, RootUsers};

void appendByte(std::string& line, std::uint8_t byte)
{
    const char digits[2] = {hexDigits[byte >> 4], hexDigits[byte & 0x0F]};
    line.append(digits, 2);
}

// One value line, built whole in a buffer that is reused from value to value, so
// that it reaches the stream in one write.
class ValueLine {
public:
    ValueLine(std::string& buffer, int printMode) : print_(printMode != 0), line_(buffer) { line_.clear(); }

    const std::string& text() const { return line_; }

    void name(const char* valueName, std::size_t length)
    {
        if (length > 0)
            line_.append(valueName, length);
        else
            line_ += '@';
        line_ += '=';
    }

    void string(const std::uint8_t* data, std::uint32_t length)
    {
        if (!print_)
            line_ += '"';
        const char* text = reinterpret_cast<const char*>(data);
        const void* nul = std::memchr(text, 0, length);
        std::size_t remaining = nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - text) : length;
        while (remaining > 0) {
            // A character may follow while no more than stringLineLimit stand on the line.
            if (column() > stringLineLimit)
                breakLine(print_ ? "" : "\"\\", print_ ? "" : "\"");
            std::size_t room = stringLineLimit + 1 - column();
            std::size_t run = remaining < room ? remaining : room;
            line_.append(text, run);
            text += run;
            remaining -= run;
        }
        if (!print_)
            line_ += '"';
    }

    void dword(const std::uint8_t* data, std::uint32_t length)
    {
        if (!print_)
            line_ += "dword:";
        if (length == 0)
            return;
        std::uint32_t value = 0;
        for (std::uint32_t i = 0; i < 4 && i < length; ++i)
            value |= static_cast<std::uint32_t>(data[i]) << (8 * i);
        for (int shift = 24; shift >= 0; shift -= 8)
            appendByte(line_, static_cast<std::uint8_t>(value >> shift));
    }

    void hex(const std::uint8_t* data, std::uint32_t length)
    {
        if (!print_)
            line_ += "hex:";
        if (length == 0)
            return;
        // Written in place: a byte takes at most five characters (digits and a break).
        std::size_t at = line_.size();
        line_.resize(at + 5 * static_cast<std::size_t>(length));
        char* out = line_.data();
        auto put = [&](std::uint8_t byte) {
            out[at++] = hexDigits[byte >> 4];
            out[at++] = hexDigits[byte & 0x0F];
        };
        put(data[0]);
        for (std::uint32_t i = 1; i < length; ++i) {
            if (at - lineStart_ < hexLineLimit) {
                out[at++] = ',';
            } else {
                if (!print_) {
                    out[at++] = ',';
                    out[at++] = '\\';
                } else {
                    out[at++] = '\r';
                }
                out[at++] = '\n';
                lineStart_ = at;
            }
            put(data[i]);
        }
        line_.resize(at);
    }

    void end() { line_ += print_ ? "\r\n" : "\n"; }

private:
    std::size_t column() const { return line_.size() - lineStart_; }

    void breakLine(const char* closing, const char* opening)
    {
        line_ += closing;
        line_ += print_ ? "\r\n" : "\n";
        lineStart_ = line_.size();
        line_ += opening;
    }

    bool print_;
    std::string& line_;
    std::size_t lineStart_ = 0;
};

// A string whose text holds a line end would split the file's lines; such data go
// into the file as bytes instead.
bool holdsLineEnd(const std::uint8_t* data, std::uint32_t length)
{
    for (std::uint32_t i = 0; i < length && data[i] != 0; ++i)
        if (data[i] == '\r' || data[i] == '\n')
            return true;
    return false;
}

} // namespace

int RegistryServiceStore::exportFile(std::ostream& out, IString& path, KeyHandle* rootKey, const char* subKey,
                                     int allStandardBranches, int printMode)
{
    if (!out.good())
        return 0;
    out << (printMode ? "REGEDIT4\r\n\r\n" : "REGEDIT4\n\n");

    int result = 1;
    if (allStandardBranches) {
        IResourceLibrary resources;
        for (std::uint8_t code : standardBranches) {
            path = resources.loadString(rootNameId(static_cast<RootCode>(code)));
            KeyHandle root = keyHandleForRoot(code);
            if (!exportKey(out, root, path, nullptr, printMode)) {
                result = 0;
                break;
            }
        }
    } else if (!rootKey || !exportKey(out, *rootKey, path, subKey, printMode)) {
        result = 0;
    }
    out.put('\0');
    return result;
}

int RegistryServiceStore::exportKey(std::ostream& out, KeyHandle& root, IString path, const char* subKey, int printMode)
{
    const char* eol = printMode ? "\r\n" : "\n";
    out << '[' << path.text() << ']' << eol;

    ScopedKey opened(*this);
    if (!opened.openSubKey(root, subKey, AccessRead))
        return 0;
    KeyHandle& key = opened.handle();
    int subKeys = 0, maxSubKeyLength = 0, values = 0, maxValueNameLength = 0;
    std::uint32_t maxValueLength = 0;
    if (!queryKeyInfo(key, &subKeys, &maxSubKeyLength, &values, &maxValueNameLength, &maxValueLength))
        return 1;
    if (values > 0)
        exportValues(out, key, values, maxValueNameLength + 1, static_cast<int>(maxValueLength + 1), printMode);
    out << eol;
    if (subKeys > 0)
        exportSubKeys(out, key, path, subKeys, maxSubKeyLength + 1, printMode);
    return 1;
}

void RegistryServiceStore::exportSubKeys(std::ostream& out, KeyHandle& key, IString path, int count, int nameBufferSize,
                                         int printMode)
{
    // One byte more than the size handed over: a name cut to the size still gets its NUL.
    std::unique_ptr<char[]> name(new char[static_cast<std::size_t>(nameBufferSize) + 1]);
    for (int index = 0; index < count; ++index) {
        int length = nameBufferSize;
        name[0] = '\0';
        if (!enumSubKey(key, index, name.get(), &length))
            continue;
        exportKey(out, key, path + "\\" + name.get(), name.get(), printMode);
    }
}

void RegistryServiceStore::exportValues(std::ostream& out, KeyHandle& key, int count, int nameBufferSize,
                                        int dataBufferSize, int printMode)
{
    std::unique_ptr<char[]> name(new char[static_cast<std::size_t>(nameBufferSize) + 1]);
    std::unique_ptr<std::uint8_t[]> data(new std::uint8_t[static_cast<std::size_t>(dataBufferSize)]);
    std::string lineBuffer;
    for (int index = 0; index < count; ++index) {
        int nameLength = nameBufferSize;
        std::uint8_t type = ValueTypeNone;
        std::uint32_t dataLength = static_cast<std::uint32_t>(dataBufferSize);
        name[0] = '\0';
        bool read = enumValue(key, index, name.get(), &nameLength, &type, data.get(), &dataLength);
        // A name written since the key's longest was asked is read again with room for it.
        if (!read && nameLength >= nameBufferSize) {
            nameBufferSize = nameLength + 1;
            name.reset(new char[static_cast<std::size_t>(nameBufferSize) + 1]);
            nameLength = nameBufferSize;
            dataLength = static_cast<std::uint32_t>(dataBufferSize);
            name[0] = '\0';
            read = enumValue(key, index, name.get(), &nameLength, &type, data.get(), &dataLength);
        }
        if (!read)
            continue;
        // The back end reports the whole size even when it cut the data to the buffer.
        if (dataLength > static_cast<std::uint32_t>(dataBufferSize))
            dataLength = static_cast<std::uint32_t>(dataBufferSize);

        ValueLine line(lineBuffer, printMode);
        line.name(name.get(), std::strlen(name.get()));
        if (type == ValueTypeString && !(printMode == 0 && holdsLineEnd(data.get(), dataLength)))
            line.string(data.get(), dataLength);
        else if (type == ValueTypeDword || type == ValueTypeDwordAlternate)
            line.dword(data.get(), dataLength);
        else
            line.hex(data.get(), dataLength);
        line.end();
        out.write(line.text().data(), static_cast<std::streamsize>(line.text().size()));
    }
}
