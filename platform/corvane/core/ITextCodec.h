#pragma once
// The one mapping between the byte strings of names and data and the text that Qt
// shows and edits, so that every byte the user did not touch goes back as it was.
//
// Valid UTF-8 becomes its characters. Every byte that is not part of valid UTF-8
// becomes a character of its own, U+F780 plus the byte's value less 0x80 (private
// use, shown as the font shows such characters), and turns back into that byte.
// The UTF-8 of a character of that range is held byte by byte in the same way, so
// toBytes(toText(bytes)) == bytes for any bytes. A character of that range that the
// user types stands for its byte; a lone surrogate becomes U+FFFD. Any thread.

#include "platform/corvane/core/IString.h"

#include <QString>

#include <string_view>

class ITextCodec {
public:
    static QString toText(std::string_view bytes);
    static IString toBytes(const QString& text);
};
