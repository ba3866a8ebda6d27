// Static text and fonts as the user sees them.

#include "platform/corvane/windows/IFont.h"
#include "platform/corvane/windows/IFrameWindow.h"
#include "platform/corvane/windows/IStaticText.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

TEST(StaticTextTest, showsTextLiterallyAndCutsItAtItsLimit)
{
    IFrameWindow frame(1000);
    IStaticText status(1002, &frame, &frame);
    auto* label = static_cast<QLabel*>(status.widget());

    // A QLabel left to detect the format by itself could take the tags for rich text, so both the
    // format and the untouched string are checked.
    status.setText("My Computer\\HKEY_USERS\\<b>not bold</b>");
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->text(), "My Computer\\HKEY_USERS\\<b>not bold</b>");

    // The limit also cuts text that is already set: "My Computer" is exactly 11 characters.
    status.setLimit(11);
    EXPECT_EQ(label->text(), "My Computer");
    status.setText("HKEY_LOCAL_MACHINE");
    EXPECT_EQ(status.text(), "HKEY_LOCAL_");

    // Five characters but seven bytes in UTF-8, within the limit of 11 either way, so only the
    // conversion is tested.
    status.setText("Grüße");
    EXPECT_EQ(label->text(), QString::fromUtf8("Grüße"));
}

TEST(StaticTextTest, colourAndAlignment)
{
    IFrameWindow frame(1000);
    IStaticText status(1002, &frame, &frame);
    auto* label = static_cast<QLabel*>(status.widget());
    status.setBackgroundColor(IColor(204, 204, 204)).setForegroundColor(IColor(0, 0, 0));
    status.setAlignment(IStaticText::bottomLeft);
    EXPECT_EQ(label->palette().color(QPalette::Window), QColor(204, 204, 204));
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    // Without this flag Qt does not paint a child widget's own background, and the palette colour
    // would stay unseen.
    EXPECT_TRUE(label->autoFillBackground());
    EXPECT_EQ(label->alignment(), Qt::AlignBottom | Qt::AlignLeft);
}

TEST(FontTest, aMissingFaceFallsBackToTheDesktopSansFontAtTheSizeAsked)
{
    const IFont font("TamberSans", 9);
    const QFont shown = font.qtFont();
    EXPECT_EQ(shown.family(), QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    EXPECT_EQ(shown.pointSize(), 9);
    // The height in pixels depends on the desktop's font and resolution, so only a plausible range
    // is checked.
    EXPECT_GT(font.maxCharHeight(), 8u);
    EXPECT_LT(font.maxCharHeight(), 30u);

    IFont bold("TamberSans", 9);
    bold.setBold();
    EXPECT_TRUE(bold.qtFont().bold());
}

TEST(FontTest, anInstalledFaceIsUsed)
{
    const QStringList families = QFontDatabase::families();
    ASSERT_FALSE(families.isEmpty());
    const IFont font(IString(families.first().toStdString()), 12);
    // QFontInfo reports the font really matched, while QFont::family() would only repeat the name
    // asked for.
    EXPECT_EQ(QFontInfo(font.qtFont()).family(), families.first());
}

} // namespace
