// The drawing primitives and metrics that owner-drawn items use, over QPainter.

#include "platform/corvane/container/IGRectangle.h"
#include "platform/corvane/container/IGString.h"
#include "platform/corvane/container/IGUIColor.h"
#include "platform/corvane/container/IGraphicContext.h"
#include "platform/corvane/container/TextMetrics.h"
#include "platform/corvane/core/ITextCodec.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QStyle>

namespace {

QColor qtColor(const IColor& color)
{
    return QColor(color.redMix(), color.greenMix(), color.blueMix());
}

// The length is given explicitly, so the text need not end in a null character; it must not be
// negative.
QString decoded(const char* text, long length)
{
    return ITextCodec::toText(std::string_view(text, static_cast<std::size_t>(length)));
}

}

IGraphicContext::IGraphicContext(QPainter& painter, long height, const IFont& font)
    : painter_(painter), height_(height), font_(font)
{
}

IGString::IGString(const IString& text, const IPoint& point) : text_(text), point_(point) {}

IGString::IGString(const IString& text, const IPoint& point, const IFont& font)
    : text_(text), point_(point), font_(font)
{
}

// The font given to the string wins over the context's current font. The painter's state is saved
// around the change, so the next primitive does not inherit this font or pen.
IGString& IGString::drawOn(IGraphicContext& context)
{
    QPainter& painter = context.painter();
    painter.save();
    painter.setFont((font_ ? *font_ : context.currentFont()).qtFont());
    painter.setPen(qtColor(context.penColor()));
    // drawText with a point draws exactly the characters given, never markup.
    painter.drawText(QPoint(static_cast<int>(point_.x()), static_cast<int>(context.toDevice(point_.y()))),
                     decoded(text_.c_str(), static_cast<long>(text_.length())));
    painter.restore();
    return *this;
}

IGRectangle& IGRectangle::drawOn(IGraphicContext& context)
{
    const int x = static_cast<int>(rect_.position().x());
    // The position is the lower left corner with y counting upwards, so the top edge is at y +
    // height before conversion: y 10 and height 20 give toDevice(30).
    const int top = static_cast<int>(context.toDevice(rect_.position().y() + rect_.height()));
    const QRect area(x, top, static_cast<int>(rect_.width()), static_cast<int>(rect_.height()));
    QPainter& painter = context.painter();
    // Each test excludes the one operation that leaves this part out, so any other operation both
    // fills and frames. The fill comes first, or it would cover the frame.
    if (context.drawOperation() != IGraphicContext::frame)
        painter.fillRect(area, qtColor(context.fillColor()));
    if (context.drawOperation() != IGraphicContext::fill) {
        painter.save();
        painter.setPen(qtColor(context.penColor()));
        painter.setBrush(Qt::NoBrush);
        // A one pixel pen draws the right and bottom lines one pixel beyond the rectangle's size.
        // Taking 1 off both keeps the frame inside the filled area: a width of 10 from x 0 has its
        // right line at 9.
        painter.drawRect(area.adjusted(0, 0, -1, -1));
        painter.restore();
    }
    return *this;
}

namespace {

IColor systemColor(IGUIColor::SysColor color)
{
    // Indexed directly by the SysColor value, so the entries must stay in the order of that
    // enumeration and cover it.
    static const QPalette::ColorRole roles[] = {
        QPalette::Highlight,
        QPalette::HighlightedText,
        QPalette::Base,
        QPalette::Text,
    };
    const QColor system = QApplication::palette().color(QPalette::Active, roles[color]);
    return IColor(static_cast<unsigned char>(system.red()), static_cast<unsigned char>(system.green()),
                  static_cast<unsigned char>(system.blue()));
}

}

IGUIColor::IGUIColor(SysColor color) : IColor(systemColor(color)) {}

// Measures the text in the space's current font, relative to the start of its baseline. It returns
// false and writes nothing when an argument is out of range.
bool GpiQueryTextBox(HPS space, long length, const char* text, long count, POINTL* points)
{
    if (!space || length < 0 || (length > 0 && !text) || count < 0 || count > TXTBOX_COUNT || !points)
        return false;
    const QFontMetrics metrics(space->currentFont().qtFont());
    // Empty text has width 0 and may come with a null pointer, so it is not decoded.
    const long width = length > 0 ? metrics.horizontalAdvance(decoded(text, length)) : 0;
    const long ascent = metrics.ascent();
    const long descent = metrics.descent();
    // Heights above the baseline are positive and depths below it negative. In order: top left,
    // bottom left, top right, bottom right, and the point where following text would start.
    const POINTL box[TXTBOX_COUNT] = {
        {0, ascent}, {0, -descent}, {width, ascent}, {width, -descent}, {width, 0},
    };
    // A caller asking for fewer points gets the first ones, so the order of the box matters.
    for (long i = 0; i < count; ++i)
        points[i] = box[i];
    return true;
}

long averageCharWidth(const IFont& font)
{
    return QFontMetrics(font.qtFont()).averageCharWidth();
}

long maxDescender(const IFont& font)
{
    return QFontMetrics(font.qtFont()).descent();
}

// An id other than the scroll bar's gives 0.
long WinQuerySysValue(HWND, long id)
{
    if (id == SV_CXVSCROLL)
        return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return 0;
}
