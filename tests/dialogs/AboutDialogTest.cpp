// Help > Product information as a user meets it: a small window centred on the
// main window, the program icon left of three lines of text, Ok with the focus,
// closed by Ok.

#include "tests/ui/support/MainWindowFixture.h"

#include "tests/support/ModalAnswerer.h"
#include "ui/window/MainWindow.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace {

struct AboutSeen {
    QString title;
    QStringList lines;
    QRect icon;
    std::vector<QRect> textRects;
    QPoint centre;
    bool fixedSize = false;
    QString focused;
};

class AboutDialogTest : public MainWindowFixture {};

TEST_F(AboutDialogTest, opensCentredOnTheMainWindowWithTheIconLeftOfItsTextsAndClosesOnOk)
{
    MainWindow window(1000);
    AboutSeen seen;
    ModalAnswerer answerer({{"Ok",
                             [&](QWidget* about) {
                                 seen.title = about->windowTitle();
                                 seen.centre = about->geometry().center();
                                 seen.fixedSize = about->minimumSize() == about->maximumSize();
                                 for (QLabel* label : about->findChildren<QLabel*>()) {
                                     const QRect placed(label->mapTo(about, QPoint(0, 0)), label->size());
                                     if (!label->pixmap().isNull()) {
                                         seen.icon = placed;
                                     } else if (!label->text().isEmpty()) {
                                         seen.lines << label->text();
                                         seen.textRects.push_back(placed);
                                     }
                                 }
                                 // The widget that has the focus once the window is active.
                                 if (QWidget* focus = about->focusWidget())
                                     if (auto* button = qobject_cast<QPushButton*>(focus))
                                         seen.focused = button->text();
                             },
                             {},
                             {},
                             {}}});
    chooseMenuItem(window, 2082);
    ASSERT_EQ(answerer.answered(), 1);
    processQueuedEvents();

    EXPECT_EQ(seen.title, "About Registry Editor");
    EXPECT_EQ(seen.lines, QStringList({"Corvane-Meridel Registry Editor", "Halcyra",
                                       "Copyright (C) Halcyra. All rights reserved."}));
    ASSERT_FALSE(seen.icon.isNull());
    for (const QRect& text : seen.textRects)
        EXPECT_GT(text.left(), seen.icon.right());
    // The three lines stand one below the other.
    ASSERT_EQ(seen.textRects.size(), 3u);
    EXPECT_LT(seen.textRects[0].top(), seen.textRects[1].top());
    EXPECT_LT(seen.textRects[1].top(), seen.textRects[2].top());
    // Centred up to the window frame's border: the frame of a window not yet shown
    // has no border to take into account.
    const QWidget* main = window.widget();
    const QPoint mainCentre = main->geometry().center();
    const QPoint border = main->geometry().topLeft() - main->frameGeometry().topLeft();
    EXPECT_LE(std::abs(seen.centre.x() - mainCentre.x()), border.x() + 1);
    EXPECT_LE(std::abs(seen.centre.y() - mainCentre.y()), border.y() + 1);
    EXPECT_TRUE(seen.fixedSize);
    EXPECT_EQ(seen.focused, "&Ok");
    // Ok closed it: no modal window is left.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
