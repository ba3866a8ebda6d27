// The layout the main window keeps in the user profile: what the first start
// shows, what Exit writes, what the next start reads back, and the split and
// status line toggles.

#include "tests/ui/support/MainWindowFixture.h"

#include "tests/support/CaseName.h"
#include "ui/window/MainWindow.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QSplitter>
#include <QTest>

#include <optional>

namespace {

QSplitter* splitCanvasOf(const IWindow& window)
{
    return qobject_cast<QSplitter*>(windowWithId(window, 1001));
}

QLabel* statusLineOf(const IWindow& window)
{
    return qobject_cast<QLabel*>(windowWithId(window, 1002));
}

void exitThroughTheMenu(MainWindow& window)
{
    chooseMenuItem(window, 2006);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }));
}

using SettingsTest = MainWindowFixture;

TEST_F(SettingsTest, firstStartShowsTheSplitSideBySideAndAGreyStatusLineBelowIt)
{
    MainWindow window(1000);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.widget()));
    // Not as small as its empty canvas would let it be.
    const QRect screen = window.widget()->screen()->availableGeometry();
    EXPECT_GE(window.rect().width(), screen.width() / 2);
    EXPECT_GE(window.rect().height(), screen.height() / 2);
    EXPECT_TRUE(screen.contains(window.widget()->geometry()));

    QSplitter* canvas = splitCanvasOf(window);
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->orientation(), Qt::Horizontal);
    EXPECT_TRUE(canvas->isVisible());
    EXPECT_EQ(menuAction(window, 2063)->text(), "Sp&lit Vertical");

    QLabel* statusLine = statusLineOf(window);
    ASSERT_NE(statusLine, nullptr);
    EXPECT_TRUE(statusLine->isVisible());
    EXPECT_TRUE(menuAction(window, 2062)->isChecked());
    EXPECT_GE(statusLine->mapTo(window.widget(), QPoint(0, 0)).y(),
              canvas->mapTo(window.widget(), QPoint(0, canvas->height())).y());
    EXPECT_EQ(statusLine->height(), QFontMetrics(statusLine->font()).height());
    EXPECT_EQ(statusLine->grab().toImage().pixelColor(statusLine->width() - 3, 2), QColor(204, 204, 204));

    window.setStatusText("My Computer\\HKEY_USERS\\<b>x</b>");
    EXPECT_EQ(statusLine->text(), "My Computer\\HKEY_USERS\\<b>x</b>");
    EXPECT_EQ(statusLine->textFormat(), Qt::PlainText);
}

TEST_F(SettingsTest, exitWritesTheLayoutToTheUserProfile)
{
    {
        MainWindow window(1000);
        window.widget()->resize(700, 500);
        exitThroughTheMenu(window);
        EXPECT_EQ(settingsLines(),
                  QStringList({"Registry Editor=", "Split Percentage=#hex:1e000000", "Vertical Split=#hex:01000000",
                               "Status Line On=#hex:01000000", "Window Size=700,500"}));
    }
    {
        MainWindow window(1000);
        chooseMenuItem(window, 2062);
        chooseMenuItem(window, 2063);
        window.widget()->resize(820, 610);
        exitThroughTheMenu(window);
    }
    EXPECT_EQ(settingsLines(),
              QStringList({"Registry Editor=", "Split Percentage=#hex:1e000000", "Vertical Split=#hex:00000000",
                           "Status Line On=#hex:00000000", "Window Size=820,610"}));
}

TEST_F(SettingsTest, theNextStartBringsTheSameLayoutBack)
{
    {
        MainWindow window(1000);
        chooseMenuItem(window, 2062);
        chooseMenuItem(window, 2063);
        window.widget()->resize(820, 610);
        exitThroughTheMenu(window);
    }
    MainWindow window(1000);
    EXPECT_EQ(window.rect().size(), ISize(820, 610));
    ASSERT_NE(splitCanvasOf(window), nullptr);
    EXPECT_EQ(splitCanvasOf(window)->orientation(), Qt::Vertical);
    EXPECT_EQ(menuAction(window, 2063)->text(), "Sp&lit Horizontal");
    EXPECT_EQ(statusLineOf(window), nullptr);
    EXPECT_FALSE(menuAction(window, 2062)->isChecked());
}

TEST_F(SettingsTest, aSplitTheUserDraggedIsKeptAcrossTogglesAndExit)
{
    {
        MainWindow window(1000);
        window.widget()->show();
        QSplitter* splitter = splitCanvasOf(window);
        ASSERT_NE(splitter, nullptr);
        // Drag the bar as a user does, from 30 to 60 percent of the canvas.
        QSplitterHandle* bar = splitter->handle(1);
        ASSERT_NE(bar, nullptr);
        const int total = splitter->sizes().at(0) + splitter->sizes().at(1);
        const QPoint grip(bar->width() / 2, bar->height() / 2);
        QTest::mousePress(bar, Qt::LeftButton, {}, grip);
        QTest::mouseMove(bar, grip + QPoint(total * 3 / 5 - splitter->sizes().at(0), 0));
        QTest::mouseRelease(bar, Qt::LeftButton, {}, grip + QPoint(total * 3 / 5 - splitter->sizes().at(0), 0));
        ASSERT_NEAR(100.0 * splitter->sizes().at(0) / total, 60.0, 1.0);
        chooseMenuItem(window, 2063);
        chooseMenuItem(window, 2063);
        exitThroughTheMenu(window);
    }
    EXPECT_TRUE(settingsLines().contains("Split Percentage=#hex:3c000000")) << settingsLines().join('|').toStdString();
    MainWindow window(1000);
    window.widget()->show();
    QSplitter* splitter = splitCanvasOf(window);
    ASSERT_NE(splitter, nullptr);
    const QList<int> sizes = splitter->sizes();
    EXPECT_NEAR(100.0 * sizes.at(0) / (sizes.at(0) + sizes.at(1)), 60.0, 1.5);
}

TEST_F(SettingsTest, closingTheFrameOtherwiseSavesTooAndDestructionWithoutAClose)
{
    {
        MainWindow window(1000);
        chooseMenuItem(window, 2062);
        window.widget()->close();
        EXPECT_FALSE(window.isVisible());
    }
    EXPECT_TRUE(settingsLines().contains("Status Line On=#hex:00000000")) << settingsLines().join('|').toStdString();
    {
        MainWindow window(1000);
        chooseMenuItem(window, 2062);
    }
    EXPECT_TRUE(settingsLines().contains("Status Line On=#hex:01000000")) << settingsLines().join('|').toStdString();
}

struct StoredSize {
    const char* text;
    long width;
    std::optional<long> height; // none: as low as the frame goes
};

class WindowSizeTest : public MainWindowFixture, public testing::WithParamInterface<StoredSize> {};

TEST_P(WindowSizeTest, sizesTheFrameAtTheNextStart)
{
    writeSettings({QStringLiteral("Window Size=") + GetParam().text});
    MainWindow window(1000);
    EXPECT_EQ(window.rect().width(), GetParam().width);
    if (GetParam().height)
        EXPECT_EQ(window.rect().height(), *GetParam().height);
    else
        EXPECT_EQ(window.rect().height(), window.widget()->minimumSizeHint().height());
}

INSTANTIATE_TEST_SUITE_P(StoredTexts, WindowSizeTest,
                         testing::Values(StoredSize{"640,480", 640, 480}, StoredSize{"640", 640, std::nullopt},
                                         StoredSize{"900x,555", 900, 555}),
                         [](const testing::TestParamInfo<StoredSize>& info) { return caseName(info.param.text); });

TEST_F(SettingsTest, storedSettingsOverrideEachDefault)
{
    writeSettings({"Vertical Split=#hex:00000000", "Status Line On=#hex:00000000", "Split Percentage=#hex:2d000000"});
    {
        MainWindow window(1000);
        EXPECT_EQ(splitCanvasOf(window)->orientation(), Qt::Vertical);
        EXPECT_EQ(statusLineOf(window), nullptr);
        exitThroughTheMenu(window);
    }
    // The stored share goes back unchanged.
    EXPECT_TRUE(settingsLines().contains("Split Percentage=#hex:2d000000"));
}

TEST_F(SettingsTest, togglingTheOrientationTwiceRestoresItWithTheSameShare)
{
    writeSettings({"Split Percentage=#hex:2d000000"});
    MainWindow window(1000);
    QSplitter* first = splitCanvasOf(window);
    ASSERT_NE(first, nullptr);

    chooseMenuItem(window, 2063);
    QSplitter* second = splitCanvasOf(window);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->orientation(), Qt::Vertical);
    EXPECT_EQ(menuAction(window, 2063)->text(), "Sp&lit Horizontal");
    EXPECT_EQ(window.widget()->findChildren<QSplitter*>().size(), 1);

    chooseMenuItem(window, 2063);
    ASSERT_NE(splitCanvasOf(window), nullptr);
    EXPECT_EQ(splitCanvasOf(window)->orientation(), Qt::Horizontal);
    EXPECT_EQ(menuAction(window, 2063)->text(), "Sp&lit Vertical");
    // The status line stays below the new canvas.
    ASSERT_NE(statusLineOf(window), nullptr);
    EXPECT_TRUE(statusLineOf(window)->isVisible());

    exitThroughTheMenu(window);
    EXPECT_TRUE(settingsLines().contains("Split Percentage=#hex:2d000000"));
}

} // namespace
