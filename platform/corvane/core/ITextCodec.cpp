/*
 * Converts between byte strings and QString in two passes that mirror each other. toText decodes
 * one sequence at a time and turns a byte it cannot decode into an escape character; toBytes joins
 * surrogate pairs, writes UTF-8 and turns escape characters back into single bytes. Both share
 * escapeBase and isEscape, so a change to the escape range or to one direction alone breaks the
 * round trip. Text that is wholly ASCII takes a shortcut in both.
 */
#include "platform/corvane/core/ITextCodec.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr char32_t escapeBase = 0xF780; // stands for byte 0x80
constexpr char32_t escapeLast = escapeBase + 0x7F;

bool isEscape(char32_t ch)
{
    return ch >= escapeBase && ch <= escapeLast;
}

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence at bytes[at] and its character; 0 when the
// byte there starts none (overlong forms, surrogates and code points past U+10FFFF
// included).
std::size_t sequenceAt(std::string_view bytes, std::size_t at, char32_t& ch)
{
    // Does no bounds check of its own; at must be inside bytes, and later bytes may be read only
    // after the length check below.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[at + i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    // Leads 0x80 to 0xC1 and those above 0xF4 fall through to the final else: they are
    // continuation bytes, could only begin overlong forms, or lie beyond Unicode.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        ch = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        ch = lead & 0x0F;
        // After 0xE0 a second byte below 0xA0 would be overlong; after 0xED one above 0x9F would
        // encode a surrogate.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        ch = lead & 0x07;
        // After 0xF0 a second byte below 0x90 would be overlong; after 0xF4 one above 0x8F would
        // pass U+10FFFF.
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The length test must come first, as it keeps byte(1) from reading past the end of a
    // truncated sequence.
    if (at + length > bytes.size() || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if (!isContinuation(byte(i)))
            return 0;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 through 0x82 to 0x20AC.
        // Since ch changes before the sequence is known to be valid, callers must check the
        // returned length first.
        ch = (ch << 6) | (byte(i) & 0x3F);
    }
    return length;
}

void append(QString& text, char32_t ch)
{
    // QString holds UTF-16, so a character above U+FFFF takes two units.
    if (ch > 0xFFFF) {
        text += QChar(QChar::highSurrogate(ch));
        text += QChar(QChar::lowSurrogate(ch));
    } else {
        text += QChar(static_cast<char16_t>(ch));
    }
}

void appendUtf8(std::string& bytes, char32_t ch)
{
    if (ch < 0x80) {
        bytes += static_cast<char>(ch);
    } else if (ch < 0x800) {
        bytes += static_cast<char>(0xC0 | (ch >> 6));
        bytes += static_cast<char>(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        bytes += static_cast<char>(0xE0 | (ch >> 12));
        bytes += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        bytes += static_cast<char>(0xF0 | (ch >> 18));
        bytes += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
        bytes += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (ch & 0x3F));
    }
}

} // namespace

QString ITextCodec::toText(std::string_view bytes)
{
    // Most names and strings are ASCII, which Qt converts fastest.
    if (std::all_of(bytes.begin(), bytes.end(), [](char byte) { return static_cast<unsigned char>(byte) < 0x80; }))
        return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (std::size_t at = 0; at < bytes.size();) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        if (byte < 0x80) {
            text += QChar(byte);
            ++at;
            continue;
        }
        char32_t ch = 0;
        const std::size_t length = sequenceAt(bytes, at, ch);
        // A genuine character of the escape range is escaped too, or toBytes would shrink it to
        // one byte. U+F780, stored as EF 9E 80, becomes U+F7EF, U+F79E, U+F780.
        if (length > 0 && !isEscape(ch)) {
            append(text, ch);
            at += length;
        } else {
            append(text, escapeBase + (byte - 0x80));
            // Only one byte is consumed, so decoding resumes right behind it: C3 41 gives U+F7C3
            // and then a plain A.
            ++at;
        }
    }
    return text;
}

IString ITextCodec::toBytes(const QString& text)
{
    if (std::all_of(text.begin(), text.end(), [](QChar ch) { return ch.unicode() < 0x80; })) {
        const QByteArray ascii = text.toLatin1();
        return IString(ascii.constData(), static_cast<std::size_t>(ascii.size()));
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char16_t unit = text[at].unicode();
        char32_t ch = unit;
        // The bounds test precedes the look at the next unit, and the extra step past the low
        // surrogate keeps it from being read again as a lone one.
        if (QChar::isHighSurrogate(unit) && at + 1 < text.size() && QChar::isLowSurrogate(text[at + 1].unicode())) {
            ch = QChar::surrogateToUcs4(unit, text[at + 1].unicode());
            ++at;
        } else if (QChar::isSurrogate(unit)) {
            ch = 0xFFFD;
        }
        // Undoes the escape by the same offset: U+F7C3 lies 0x43 above escapeBase and gives byte
        // 0xC3.
        if (isEscape(ch))
            bytes += static_cast<char>(0x80 + (ch - escapeBase));
        else
            appendUtf8(bytes, ch);
    }
    return IString(std::move(bytes));
}
