#pragma once
// The bytes a text control was given and the text it shows for them. Names and
// data are byte strings that need not be UTF-8: a text the user left as it was
// gives back the very bytes it came from, and an edited text keeps every byte the
// user did not touch (ITextCodec).

#include "platform/corvane/core/IString.h"

#include <QString>

class ShownBytes {
public:
    // The text to show for bytes, remembered with them.
    QString show(const IString& bytes);
    // The bytes for what the control shows now.
    IString bytesOf(const QString& shown) const;

private:
    IString bytes_;
    QString shown_;
};
