/*
 * Shows text in a QLabel that serves as the window's widget. Text passes from bytes through
 * ITextCodec to a QString, is cut to the limit and then handed to the label, which holds the only
 * copy. text() encodes what the label holds, so it returns the cut text.
 */
#include "platform/corvane/windows/IStaticText.h"

#include "platform/corvane/core/ITextCodec.h"
#include "platform/corvane/windows/IApplication.h"

#include <QLabel>

// The last parameter, the style, is ignored.
IStaticText::IStaticText(unsigned long id, IWindow* parent, IWindow* owner, const IRectangle& rect, unsigned long)
{
    IApplication::current().startWindowSystem();
    label_ = new QLabel(parent ? parent->widget() : nullptr);
    label_->setTextFormat(Qt::PlainText);
    // A long text is cut at the edge; it never widens the window it lies in.
    label_->setSizePolicy(QSizePolicy::Ignored, label_->sizePolicy().verticalPolicy());
    label_->setMinimumWidth(0);
    // With an empty rectangle the label's geometry is left to Qt or to the container's layout.
    if (!rect.isEmpty())
        label_->setGeometry(static_cast<int>(rect.position().x()), static_cast<int>(rect.position().y()),
                            static_cast<int>(rect.width()), static_cast<int>(rect.height()));
    attachWidget(label_, id, owner);
}

IStaticText& IStaticText::setText(const IString& text)
{
    // Names in the text show as the views show them, bytes that are not UTF-8 too.
    QString shown = ITextCodec::toText(text.view());
    // Limit 0 means no limit. The limit counts QString's UTF-16 units, not bytes: with limit 5,
    // "Welcome" shows as "Welco".
    if (limit_ > 0 && static_cast<unsigned long>(shown.size()) > limit_)
        shown.truncate(static_cast<qsizetype>(limit_));
    label_->setText(shown);
    return *this;
}

IString IStaticText::text() const
{
    return ITextCodec::toBytes(label_->text());
}

// Cuts the text already shown as well. Raising the limit later does not bring back what was cut;
// the text must be set again.
IStaticText& IStaticText::setLimit(unsigned long characters)
{
    limit_ = characters;
    if (limit_ > 0 && static_cast<unsigned long>(label_->text().size()) > limit_)
        label_->setText(label_->text().left(static_cast<qsizetype>(limit_)));
    return *this;
}

IStaticText& IStaticText::setAlignment(Alignment alignment)
{
    // Indexed by Alignment, so the rows must stay in the order of its enumerators, and a new
    // enumerator needs its row at the same place.
    static const Qt::Alignment qtAlignment[] = {
        Qt::AlignTop | Qt::AlignLeft,
        Qt::AlignVCenter | Qt::AlignLeft,
        Qt::AlignBottom | Qt::AlignLeft,
        Qt::AlignTop | Qt::AlignHCenter,
        Qt::AlignCenter,
        Qt::AlignBottom | Qt::AlignHCenter,
    };
    label_->setAlignment(qtAlignment[alignment]);
    return *this;
}

IStaticText& IStaticText::setBackgroundColor(const IColor& color)
{
    // Changing one role in a copy of the current palette keeps the colour set for the other one.
    QPalette palette = label_->palette();
    palette.setColor(QPalette::Window, QColor(color.redMix(), color.greenMix(), color.blueMix()));
    label_->setPalette(palette);
    // A label does not fill its background by default; without this the colour would not show.
    label_->setAutoFillBackground(true);
    return *this;
}

IStaticText& IStaticText::setForegroundColor(const IColor& color)
{
    QPalette palette = label_->palette();
    palette.setColor(QPalette::WindowText, QColor(color.redMix(), color.greenMix(), color.blueMix()));
    label_->setPalette(palette);
    return *this;
}
