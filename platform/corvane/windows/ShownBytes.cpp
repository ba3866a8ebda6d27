#include "platform/corvane/windows/ShownBytes.h"

QString ShownBytes::show(const IString& bytes)
{
    bytes_ = bytes;
    shown_ = QString::fromUtf8(bytes.c_str(), static_cast<qsizetype>(bytes.length()));
    return shown_;
}

IString ShownBytes::bytesOf(const QString& shown) const
{
    if (shown == shown_)
        return bytes_;
    const QByteArray utf8 = shown.toUtf8();
    return IString(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}
