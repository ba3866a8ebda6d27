// Writes a registration-entries file for the import and export benchmarks:
// KEYS keys three and four levels deep with VALUES values each, a mix of strings of
// 10-80 characters, DWORDs and binary values of 8-200 bytes, long lines continued as
// the export continues them. Usage: generate_registration_file FILE KEYS VALUES

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>

namespace {

constexpr char hexDigits[] = "0123456789abcdef";

// Adds two lowercase digits, the high half first: 175 becomes "af".
void appendByte(std::string& line, unsigned byte)
{
    line += hexDigits[(byte >> 4) & 15];
    line += hexDigits[byte & 15];
}

// The text is written without escaping, so it must hold no quote or backslash; the letters main
// draws from include neither.
std::string stringLine(const std::string& name, const std::string& text)
{
    std::string line = name + "=\"";
    std::size_t lineStart = 0;
    for (char ch : text) {
        // Each piece is a quoted string of its own, so the quote is closed before the backslash
        // and opened again on the next line. "Value0=" and its quote take 8 characters, so 69
        // characters of text fill the line to 77 and the 70th starts a new one.
        if (line.size() - lineStart > 76) {
            line += "\"\\\r\n";
            lineStart = line.size();
            line += '"';
        }
        line += ch;
    }
    return line + "\"\r\n";
}

std::string hexLine(const std::string& name, const std::string& bytes)
{
    std::string line = name + "=hex:";
    std::size_t lineStart = 0;
    // The first byte stands outside the loop because no comma precedes it, so bytes must not be
    // empty; main passes at least 8.
    appendByte(line, static_cast<unsigned char>(bytes[0]));
    for (std::size_t i = 1; i < bytes.size(); ++i) {
        // After "Value0=hex:" the first line takes 22 bytes, 11 + 2 + 21 * 3 = 76 characters, and
        // the 23rd goes to the next line.
        if (line.size() - lineStart < 76) {
            line += ',';
        } else {
            line += ",\\\r\n";
            lineStart = line.size();
        }
        appendByte(line, static_cast<unsigned char>(bytes[i]));
    }
    return line + "\r\n";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s FILE KEYS VALUES\n", argv[0]);
        return 2;
    }
    // Binary mode keeps the "\r\n" pairs as they are written on every platform.
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    const long keys = std::atol(argv[2]);
    const long valuesPerKey = std::atol(argv[3]);
    // The fixed seed makes equal KEYS and VALUES give the same file, so that timings can be
    // compared between runs.
    std::mt19937 random(20261231);
    const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .,-_";

    out << "REGEDIT4\r\n\r\n";
    std::string line;
    for (long k = 0; k < keys; ++k) {
        // 100 vendors, 10 products each, then one or two more levels.
        std::string path = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Bench\\Vendor" + std::to_string(k % 100) + "\\Product" +
                           std::to_string((k / 100) % 10) + "\\Item" + std::to_string(k / 1000);
        // Odd keys go one level deeper: 1234 ends in Vendor34\Product2\Item1, 1235 in
        // Vendor35\Product2\Item1\Detail3. The three numbers together hold all digits of k, so no
        // path occurs twice.
        if (k % 2)
            path += "\\Detail" + std::to_string(k % 7);
        out << "[" << path << "]\r\n";
        for (long v = 0; v < valuesPerKey; ++v) {
            std::string name = "Value" + std::to_string(v);
            switch (random() % 3) {
            case 0: {
                std::string text(10 + random() % 71, ' ');
                // The remainder is 0 to 70, giving 10 to 80 characters; below, sizeof letters - 1
                // leaves out the closing NUL.
                for (char& ch : text)
                    ch = letters[random() % (sizeof letters - 1)];
                line = stringLine(name, text);
                break;
            }
            case 1: {
                std::uint32_t number = static_cast<std::uint32_t>(random());
                line = name + "=dword:";
                // Eight digits from the highest down, zeros included: 42 is written as 0000002a.
                for (int shift = 28; shift >= 0; shift -= 4)
                    line += hexDigits[(number >> shift) & 15];
                line += "\r\n";
                break;
            }
            default: {
                std::string bytes(8 + random() % 193, '\0');
                for (char& byte : bytes)
                    byte = static_cast<char>(random());
                line = hexLine(name, bytes);
                break;
            }
            }
            out << line;
        }
        out << "\r\n";
    }
    out.put('\0');
    return out.good() ? 0 : 1;
}
