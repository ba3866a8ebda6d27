/*
 * Turns the face name, size and options into a QFont built anew on each call, and measures text
 * with it, so a changed option shows in the next measurement.
 */
#include "platform/corvane/windows/IFont.h"

#include "platform/corvane/windows/IApplication.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>

IFont::IFont(const IString& faceName, unsigned long pointSize) : faceName_(faceName), pointSize_(pointSize) {}

QFont IFont::qtFont() const
{
    // Qt's font database needs the running application object, so this comes before the first
    // lookup.
    IApplication::current().startWindowSystem();
    const QString face = QString::fromUtf8(faceName_.c_str());
    QFont font = fixed_                           ? QFontDatabase::systemFont(QFontDatabase::FixedFont)
                 : QFontDatabase::hasFamily(face) ? QFont(face)
                                                  : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // Size 0 keeps the point size of the font picked above.
    font.setPointSize(pointSize_ > 0 ? static_cast<int>(pointSize_) : font.pointSize());
    font.setBold(bold_);
    return font;
}

unsigned long IFont::maxCharHeight() const
{
    return static_cast<unsigned long>(QFontMetrics(qtFont()).height());
}

unsigned long IFont::textWidth(const IString& text) const
{
    const QString shown = QString::fromUtf8(text.c_str(), static_cast<qsizetype>(text.length()));
    return static_cast<unsigned long>(QFontMetrics(qtFont()).horizontalAdvance(shown));
}
