// The frame every value editor shares, as its user sees it: the name row, the
// buttons, and how each way of leaving the dialog ends it.

#include "dialogs/ValueEditDialog.h"
#include "EditorRun.h"
#include "platform/corvane/windows/IEntryField.h"
#include "tests/support/ModalAnswerer.h"

#include "platform/corvane/windows/IHelpWindow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <functional>

namespace {

// An editor whose data control is an entry field and whose variable is a text.
class TextEditor : public ValueEditDialog {
public:
    // The entry field takes canvas() as its parent, which works because the base class is built
    // before the members. The dialog starts with the variable's text, and the focus goes to the
    // field so that a user can type at once.
    TextEditor(IWindow* owner, const IString& name, IString* text)
        : ValueEditDialog(owner, 1013, 209, name), entry_(103, &canvas(), &canvas(), IEntryField::tabStop), text_(text)
    {
        entry_.setText(*text);
        placeDataControl(entry_);
        entry_.setFocus();
    }
    // Nothing else in this class writes to the variable, so a changed text after a run proves that
    // the dialog asked for the value to be stored.
    bool storeValue() override
    {
        *text_ = entry_.text();
        return true;
    }
    IEntryField& entry() { return entry_; }

private:
    IEntryField entry_;
    // Not owned. It must outlive the editor, so each test declares its text before the editor.
    IString* text_;
};

class ValueEditDialogTest : public ::testing::Test {
protected:
    ValueEditDialogTest()
    {
        mainFrame.sizeTo(ISize(640, 480));
        mainFrame.moveTo(IPoint(100, 100));
        mainFrame.show();
    }

    // Returns the result the dialog ended with: the tests expect 1 when the value was stored and 0
    // for the other ways out. The act runs while the dialog is open.
    unsigned long runWith(TextEditor& editor, std::function<void()> act) { return runEditor(editor, act); }

    template <typename Widget>
    Widget* child(TextEditor& editor, const char* text)
    {
        // The search covers nested children too and compares the raw text, so a button must be
        // asked for with its ampersand, as in "&Cancel". Without a match the result is null.
        for (Widget* widget : editor.widget()->findChildren<Widget*>())
            if (widget->text() == text)
                return widget;
        return nullptr;
    }

    IFrameWindow mainFrame{1000};
};

TEST_F(ValueEditDialogTest, showsTheNameInAPaleGreyReadOnlyFieldAndThreeButtons)
{
    IString text("data");
    // A name that looks like markup must appear letter for letter. A field that rendered it would
    // show a bold "Name" and lose the tags.
    TextEditor editor(&mainFrame, "<b>Name</b>", &text);
    EXPECT_EQ(editor.title(), "Modify String Value");
    auto* name = static_cast<QLineEdit*>(editor.nameField().widget());
    EXPECT_EQ(name->text(), "<b>Name</b>");
    EXPECT_TRUE(name->isReadOnly());
    EXPECT_EQ(name->palette().color(QPalette::Base), QColor(204, 204, 204));
    ASSERT_NE((child<QLabel>(editor, "Name")), nullptr);
    ASSERT_NE((child<QLabel>(editor, "Data")), nullptr);

    QPushButton* ok = child<QPushButton>(editor, "&Ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->isDefault());
    ASSERT_NE((child<QPushButton>(editor, "&Cancel")), nullptr);
    ASSERT_NE((child<QPushButton>(editor, "&Help")), nullptr);
    EXPECT_FALSE(editor.widget()->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(editor.widget()->windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(ValueEditDialogTest, opensCentredOnItsOwner)
{
    IString text("data");
    TextEditor editor(&mainFrame, "name", &text);
    const QRect owner = mainFrame.widget()->frameGeometry();
    const QRect dialog = editor.widget()->frameGeometry();
    // QRect::center() drops the half pixel: a span from 100 to 739 has its centre at 419, not
    // 419.5. An exactly centred dialog may therefore differ by one.
    EXPECT_LE(std::abs(dialog.center().x() - owner.center().x()), 1);
    EXPECT_LE(std::abs(dialog.center().y() - owner.center().y()), 1);
    EXPECT_GE(dialog.width(), 225);
}

TEST_F(ValueEditDialogTest, okStoresTheDataAndEndsWithOne)
{
    IString text("old");
    TextEditor editor(&mainFrame, "name", &text);
    const unsigned long result = runWith(editor, [&] {
        QTest::keyClicks(editor.entry().widget(), "er");
        ModalAnswerer ok("Ok");
        // Runs the event loop for 50 ms while the answerer is still in scope.
        QTest::qWait(50);
    });
    EXPECT_EQ(result, 1u);
    EXPECT_EQ(text, "older");
}

TEST_F(ValueEditDialogTest, enterInTheDataControlPressesOk)
{
    IString text("old");
    TextEditor editor(&mainFrame, "name", &text);
    const unsigned long result = runWith(editor, [&] {
        QTest::keyClicks(editor.entry().widget(), "!");
        QTest::keyClick(editor.entry().widget(), Qt::Key_Return);
    });
    EXPECT_EQ(result, 1u);
    EXPECT_EQ(text, "old!");
}

// Each way out but Ok leaves the caller's variable as it was.
struct Leaving {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // or underscores.
    const char* name;
    std::function<void(TextEditor&)> leave;
};

// The fixture already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class LeavingTest : public ValueEditDialogTest, public ::testing::WithParamInterface<Leaving> {};

TEST_P(LeavingTest, endsWithZeroAndStoresNothing)
{
    IString text("old");
    TextEditor editor(&mainFrame, "name", &text);
    const unsigned long result = runWith(editor, [&] {
        // The field must differ from the variable before leaving, "older" against "old". With
        // equal texts a wrongly stored value would go unnoticed.
        QTest::keyClicks(editor.entry().widget(), "er");
        GetParam().leave(editor);
    });
    EXPECT_EQ(result, 0u);
    EXPECT_EQ(text, "old");
    EXPECT_FALSE(editor.isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    ValueEditDialogTest, LeavingTest,
    ::testing::Values(Leaving{"Cancel", [](TextEditor& editor) { editor.buttons().cancelButton().click(); }},
                      Leaving{"Escape",
                              [](TextEditor& editor) { QTest::keyClick(editor.entry().widget(), Qt::Key_Escape); }},
                      Leaving{"FrameClose", [](TextEditor& editor) { editor.widget()->close(); }}),
    [](const ::testing::TestParamInfo<Leaving>& info) { return std::string(info.param.name); });

TEST_F(ValueEditDialogTest, helpShowsTheEditorsPanelFromTheOwnersHelpAndLeavesTheDialogOpen)
{
    // Set before the help window exists and unset after the run, because the environment belongs
    // to the whole process and would reach later tests.
    qputenv("NORIX_HELP", TEST_RESOURCES_DIR);
    IHelpWindow help(33000, &mainFrame);
    help.addLibraries("brondel.hlp");
    IString text("old");
    TextEditor editor(&mainFrame, "name", &text);
    // Filled while the dialog is open and checked after it has ended. It stays empty when no
    // visible help window is found, and the check on its beginning then fails.
    QString shown;
    runWith(editor, [&] {
        editor.buttons().helpButton().click();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == "helpWindow" && top->isVisible())
                shown = top->findChild<QTextBrowser*>()->toPlainText();
        EXPECT_TRUE(editor.isVisible());
        editor.buttons().cancelButton().click();
    });
    qunsetenv("NORIX_HELP");
    EXPECT_TRUE(shown.startsWith("Editing a value")) << shown.toStdString();
    EXPECT_EQ(text, "old");
}

TEST_F(ValueEditDialogTest, tabMovesTheFocusAlongTheControls)
{
    IString text("old");
    TextEditor editor(&mainFrame, "name", &text);
    runWith(editor, [&] {
        editor.entry().setFocus();
        QTest::keyClick(editor.entry().widget(), Qt::Key_Tab);
        // A failed ASSERT leaves only this lambda, not the test body.
        ASSERT_FALSE(editor.entry().hasFocus());
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        // The key goes to whichever control has the focus now, so the test does not depend on
        // which one follows the entry field.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_TRUE(editor.entry().hasFocus());
    });
}

}
