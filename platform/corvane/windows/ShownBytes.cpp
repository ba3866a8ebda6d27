/*
 * Remembers the last bytes shown together with their text, so bytesOf() encodes only a text that
 * differs.
 */
#include "platform/corvane/windows/ShownBytes.h"

#include "platform/corvane/core/ITextCodec.h"

QString ShownBytes::show(const IString& bytes)
{
    bytes_ = bytes;
    shown_ = ITextCodec::toText(bytes.view());
    return shown_;
}

IString ShownBytes::bytesOf(const QString& shown) const
{
    if (shown == shown_)
        return bytes_;
    return ITextCodec::toBytes(shown);
}
