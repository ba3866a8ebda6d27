// The Find window and the progress window as a user meets them: Find Next before
// any text, the Find Next button that follows the text field, Cancel in either
// window, and the same text typed again.

#include "tests/ui/window/FindFixture.h"

#include "store/ValueType.h"
#include "tests/support/ModalAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

const std::string tovrin = "My Computer\\HKEY_LOCAL_MACHINE\\Software\\Tovrin";

// A data search for "apps" hits both values whatever the case of the letters: Path first, through
// "C:\Apps\Tovrin", then Second, through "more apps". The tests tell a kept position from a
// forgotten one by which of the two is selected.
std::vector<SampleValue> twoHitKey()
{
    return {
        {"Software\\Tovrin", "Path", ValueTypeString, stringData("C:\\Apps\\Tovrin")},
        {"Software\\Tovrin", "Second", ValueTypeString, stringData("more apps")},
    };
}

// The mnemonic mark is taken out of the copy that text() returns, so "&Cancel" would be found as
// "Cancel" and the button itself keeps its text. The callers use the result at once, so text has
// to name a button that the window really has.
QPushButton* buttonOf(QWidget* window, const QString& text)
{
    for (QPushButton* button : window->findChildren<QPushButton*>())
        if (button->text().remove(u'&') == text)
            return button;
    return nullptr;
}

QCheckBox* checkBoxOf(QWidget* window, const QString& text)
{
    for (QCheckBox* box : window->findChildren<QCheckBox*>())
        if (box->text().remove(u'&') == text)
            return box;
    return nullptr;
}

// Runs act once on the next modal window titled title, from inside its modal loop.
class WhenShown {
public:
    // Polling begins here, so the object has to be made before the call that opens the window and
    // must live until that call returns. The timer needs a running event loop, which the modal
    // window supplies while the test itself is blocked.
    WhenShown(const QString& title, std::function<void(QWidget*)> act) : title_(title), act_(std::move(act))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start(5);
    }
    bool happened() const { return happened_; }

private:
    void poll()
    {
        // Another modal window in front, or one not yet visible, leaves the timer running, and the
        // next tick looks again. The title is the only thing that tells windows apart.
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal->windowTitle() != title_)
            return;
        // Stopped before act runs: a click in act may run events of its own, and a further tick
        // would then call act a second time on the same window.
        timer_.stop();
        happened_ = true;
        act_(modal);
    }
    QString title_;
    std::function<void(QWidget*)> act_;
    QTimer timer_;
    bool happened_ = false;
};

// Types text into the Find window's field (replacing what it held), sets the
// check boxes and presses Find Next.
std::function<void(QWidget*)> typeAndFindNext(const QString& text, bool keys, bool values, bool data)
{
    // The text and the flags are captured by copy, since the function runs long after this call
    // has returned. Real key events are sent so that the field reacts as it does to typing. The
    // click comes last because it takes the text and the check boxes as they then stand.
    return [=](QWidget* dialog) {
        auto* field = dialog->findChild<QLineEdit*>();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
        checkBoxOf(dialog, "Keys")->setChecked(keys);
        checkBoxOf(dialog, "Values")->setChecked(values);
        checkBoxOf(dialog, "Data")->setChecked(data);
        buttonOf(dialog, "Find Next")->click();
    };
}

// The texts of a window's labels, check boxes and buttons that the window shows
// cut short: their control is too narrow for them, or reaches beyond the window.
std::vector<std::string> textsCutShort(QWidget* window)
{
    std::vector<std::string> cut;
    // Clips the control's rectangle, in window coordinates, to the window. A control 100 wide at x
    // = 250 in a window 300 wide counts as 50; one wholly outside counts as 0.
    const auto shownWidth = [window](QWidget* control) {
        const QRect place(control->mapTo(window, QPoint(0, 0)), control->size());
        return place.intersected(window->rect()).width();
    };
    // A label needs the width of its text alone. The buttons below, check boxes among them, are
    // held to their size hint, which also has room for the frame or the box beside the text.
    for (QLabel* label : window->findChildren<QLabel*>())
        if (!label->text().isEmpty() && shownWidth(label) < label->fontMetrics().horizontalAdvance(label->text()))
            cut.push_back(label->text().toStdString());
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (shownWidth(button) < button->sizeHint().width())
            cut.push_back(button->text().toStdString());
    return cut;
}

class FindDialogTest : public FindFixture {
protected:
    // Find (Ctrl+F): the Find window first, answered by act.
    int findAsking(std::function<void(QWidget*)> act)
    {
        // Both helpers have to stand before find is called, because it returns only after its
        // modal windows are gone. The act must close the Find window itself; the second helper
        // only presses OK in the box that ends a search without a hit. The tests expect 1 for a
        // hit and 0 after Cancel or Escape.
        WhenShown shown("Find", std::move(act));
        ModalAnswerer finished("OK");
        const int result = window->find(true);
        processQueuedEvents();
        EXPECT_TRUE(shown.happened());
        return result;
    }
    std::string selection() const { return selectedKeyPath() + "|" + selectedValueName(); }
};

TEST_F(FindDialogTest, findNextBeforeAnyTextOpensTheFindWindowWithFindNextDisabled)
{
    openWindowOver(twoHitKey());
    selectKey("My Computer");
    // Starts as true so that the check below also fails when the dialog never appeared.
    bool enabledAtOpening = true;
    WhenShown shown("Find", [&](QWidget* dialog) {
        enabledAtOpening = buttonOf(dialog, "Find Next")->isEnabled();
        buttonOf(dialog, "Cancel")->click();
    });

    // No text has been set before this, so the command has to ask for one. The window must have
    // come and gone by the time the call returns, as happened() is read right after it.
    chooseMenuItem(*window, 2020);

    EXPECT_TRUE(shown.happened());
    EXPECT_FALSE(enabledAtOpening);
    EXPECT_EQ(selectedKeyPath(), "My Computer");
}

TEST_F(FindDialogTest, findNextButtonFollowsTheTextField)
{
    openWindowOver(twoHitKey());
    std::vector<bool> enabled;
    findAsking([&](QWidget* dialog) {
        auto* field = dialog->findChild<QLineEdit*>();
        QPushButton* findNext = buttonOf(dialog, "Find Next");
        QTest::keyClicks(field, "ap");
        enabled.push_back(findNext->isEnabled());
        QTest::keyClick(field, Qt::Key_Backspace);
        enabled.push_back(findNext->isEnabled());
        QTest::keyClick(field, Qt::Key_Backspace);
        enabled.push_back(findNext->isEnabled());
        buttonOf(dialog, "Cancel")->click();
    });

    // One entry for each state of the field: "ap", then "a", then empty.
    EXPECT_EQ(enabled, (std::vector<bool>{true, true, false}));
}

TEST_F(FindDialogTest, sameTextTypedAgainKeepsThePositionAnotherStartsAfresh)
{
    openWindowOver(twoHitKey());
    selectKey("My Computer");
    ASSERT_EQ(findAsking(typeAndFindNext("apps", false, false, true)), 1);
    ASSERT_EQ(selection(), tovrin + "|Path");

    // The position after Path is kept, so the same text goes on to Second. "app" below is a
    // different text and drops the position; a walk that merely went on after Second would not
    // come back to Path.
    findAsking(typeAndFindNext("apps", false, false, true));
    EXPECT_EQ(selection(), tovrin + "|Second");

    findAsking(typeAndFindNext("app", false, false, true));
    EXPECT_EQ(selection(), tovrin + "|Path");
}

TEST_F(FindDialogTest, cancelInTheFindWindowForgetsThePosition)
{
    openWindowOver(twoHitKey());
    selectKey("My Computer");
    findAsking(typeAndFindNext("apps", false, false, true));
    ASSERT_EQ(selection(), tovrin + "|Path");

    EXPECT_EQ(findAsking([](QWidget* dialog) { buttonOf(dialog, "Cancel")->click(); }), 0);
    EXPECT_EQ(selection(), tovrin + "|Path");

    // Find Next: the text is kept, the walk starts again at the current key.
    ASSERT_FALSE(findNext());
    // With the position kept, the hit would have been Second.
    EXPECT_EQ(selection(), tovrin + "|Path");
}

TEST_F(FindDialogTest, escapeClosesTheFindWindowWithoutSearching)
{
    openWindowOver(twoHitKey());
    selectKey("My Computer");
    EXPECT_EQ(findAsking([](QWidget* dialog) {
                  QLineEdit* field = dialog->findChild<QLineEdit*>();
                  QTest::keyClicks(field, "apps");
                  QTest::keyClick(field, Qt::Key_Escape);
              }),
              0);
    EXPECT_EQ(selectedKeyPath(), "My Computer");
    EXPECT_TRUE(lastBoxTexts.empty());
}

TEST_F(FindDialogTest, findWindowOpensWithTheLastTextAndOptions)
{
    openWindowOver(twoHitKey());
    selectKey("My Computer");
    findAsking(typeAndFindNext("apps", false, true, true));
    QString shownText;
    std::vector<bool> boxes;
    findAsking([&](QWidget* dialog) {
        shownText = dialog->findChild<QLineEdit*>()->text();
        // The order of the names is the order of the expected flags below. The whole-string box is
        // not touched by typeAndFindNext, so it still has its unticked default.
        for (const char* name : {"Keys", "Values", "Data", "Match whole string only"})
            boxes.push_back(checkBoxOf(dialog, name)->isChecked());
        buttonOf(dialog, "Cancel")->click();
    });

    EXPECT_EQ(shownText, "apps");
    EXPECT_EQ(boxes, (std::vector<bool>{false, true, true, false}));
}

TEST_F(FindDialogTest, cancelInTheProgressWindowEndsTheSearchAsFinished)
{
    openWindowOver(haystack());
    selectKey("My Computer");
    // Setting the text directly keeps the Find window from opening, so the first modal window
    // titled "Find" is the progress window.
    setSearch({true, true, true, false}, "needle");
    QString progressText;
    WhenShown progress("Find", [&](QWidget* shown) {
        for (QLabel* label : shown->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                progressText = label->text();
        buttonOf(shown, "Cancel")->click();
    });

    // True means that the finished box came, although the needle is there in the last key: a
    // cancelled search ends like one without a hit, and the start key stays selected.
    ASSERT_TRUE(findNext());

    EXPECT_TRUE(progress.happened());
    EXPECT_EQ(progressText, "Searching the registry ...");
    EXPECT_EQ(lastBoxTexts, std::vector<std::string>{"Finished searching through the registry"});
    EXPECT_EQ(selectedKeyPath(), "My Computer");
}

TEST_F(FindDialogTest, bothWindowsShowTheirTextsWhole)
{
    openWindowOver(haystack());
    selectKey("My Computer");
    // Placeholders that make the comparisons below fail if a window was never measured.
    std::vector<std::string> cutInFind{"not looked at"};
    std::vector<std::string> cutInProgress{"not looked at"};
    // Watched from the moment the Find window hands over, which has the same title.
    std::unique_ptr<WhenShown> progress;
    findAsking([&](QWidget* dialog) {
        cutInFind = textsCutShort(dialog);
        // Made inside the act, because an earlier watcher would take the Find window for the
        // progress window. The pointer lives outside the lambda so that the watcher is still there
        // while the search runs.
        progress = std::make_unique<WhenShown>("Find", [&](QWidget* shown) {
            cutInProgress = textsCutShort(shown);
            buttonOf(shown, "Cancel")->click();
        });
        typeAndFindNext("needle", true, true, true)(dialog);
    });

    EXPECT_EQ(cutInFind, std::vector<std::string>{});
    EXPECT_EQ(cutInProgress, std::vector<std::string>{});
}

} // namespace
