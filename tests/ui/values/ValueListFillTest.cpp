// Selecting a key fills the list: which rows appear for each kind of key record,
// their order, their icons, and what Enter opens.

#include "tests/ui/values/ValueListFixture.h"

#include "store/ValueType.h"
#include "ui/tree/KeyRecord.h"
#include "ui/values/ValueRecord.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <algorithm>

using Names = std::vector<std::string>;

class ValueListFillTest : public ValueListFixture {};

TEST_F(ValueListFillTest, aSubKeyListsItsValuesInCollationOrderWithOneDefaultRow)
{
    writeString("k", "echo", "e");
    writeString("k", "Beta", "b");
    writeString("k", "alpha", "a");
    openWindow();

    showValues(keyRecord("k"));

    EXPECT_EQ(shownNames(), (Names{"alpha", "Beta", "(Default)", "echo"}));
    EXPECT_EQ(shownData("(Default)"), "(value not set)");
    EXPECT_TRUE(row("(Default)")->isDefault());
}

TEST_F(ValueListFillTest, anUnnamedValueIsTheOnlyDefaultRowAndShowsItsData)
{
    writeString("k", nullptr, "unnamed data");
    writeString("k", "other", "x");
    openWindow();

    showValues(keyRecord("k"));

    EXPECT_EQ(shownNames(), (Names{"(Default)", "other"}));
    EXPECT_EQ(shownData("(Default)"), "\"unnamed data\"");
}

TEST_F(ValueListFillTest, aValueNamedLikeTheDefaultRowIsNotTakenForIt)
{
    writeString("k", "(Default)", "named");
    openWindow();

    showValues(keyRecord("k"));

    ASSERT_EQ(shownNames(), (Names{"(Default)", "(Default)"}));
    int unnamed = 0;
    ICnrCtl::ObjectCursor cursor(*list);
    for (ICnrObj* record = cursor.first(); record; record = cursor.next())
        unnamed += static_cast<ValueRecord*>(record)->isDefault();
    EXPECT_EQ(unnamed, 1);
}

TEST_F(ValueListFillTest, keysWithoutValuesOrThatDoNotOpenListOnlyTheDefaultRow)
{
    createKey(RootUsers, "empty");
    openWindow();

    for (const char* path : {"empty", "no such key"}) {
        showValues(keyRecord(path));
        EXPECT_EQ(shownNames(), (Names{"(Default)"})) << path;
        EXPECT_EQ(shownData("(Default)"), "(value not set)") << path;
    }
}

TEST_F(ValueListFillTest, myComputerListsNothingARootItsOwnValues)
{
    writeString("", "at the root", "x");
    writeValue(RootLocalMachine, "", nullptr, ValueTypeString, std::string("unnamed\0", 8));
    writeValue(RootUserProfile, "Application", "Width", ValueTypeString, std::string("640\0", 4));
    openWindow();

    showValues(window->rootRecord);
    EXPECT_EQ(shownNames(), Names{});

    showValues(rootRecord(RootUsers));
    Names names = shownNames();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (Names{"(Default)", "at the root"}));
    EXPECT_EQ(shownData("at the root"), "\"x\"");
    EXPECT_EQ(shownData("(Default)"), "(value not set)");

    showValues(rootRecord(RootLocalMachine));
    EXPECT_EQ(shownNames(), (Names{"(Default)"}));
    EXPECT_EQ(shownData("(Default)"), "\"unnamed\"");

    // A profile's root holds applications, which are no values.
    showValues(rootRecord(RootUserProfile));
    EXPECT_EQ(shownNames(), (Names{"(Default)"}));
    EXPECT_EQ(shownData("(Default)"), "(value not set)");
}

TEST_F(ValueListFillTest, anOpenedProfileFileListsOnlyTheDefaultRow)
{
    const QString file = filePath("extra.ini");
    QFile ini(file);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Application]\nkey=value\n");
    ini.close();
    openWindow();
    KeyHandle profile;
    ASSERT_TRUE(window->openProfile(file.toUtf8().constData(), profile));
    auto* record = new KeyRecord(file.toStdString(), nullptr, KeyRecord::makeRootKey(profile), KeyRecordProfile);
    window->keyTree.addObject(record);

    showValues(record);

    EXPECT_EQ(shownNames(), (Names{"(Default)"}));
}

TEST_F(ValueListFillTest, aProfileApplicationListsItsKeysAndNoDefaultRow)
{
    writeValue(RootUserProfile, "Application", "Width", ValueTypeString, std::string("640\0", 4));
    writeValue(RootUserProfile, "Application", "Flags", ValueTypeBinary, std::string("\x01\x02\x03", 3));
    openWindow();

    showValues(keyRecord("Application", RootUserProfile));

    const Names names = shownNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "(Default)"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Width"), 1);
    EXPECT_EQ(shownData("Width"), "\"640\"");
    EXPECT_EQ(shownData("Flags"), "01 02 03");
}

TEST_F(ValueListFillTest, eachTypeShowsItsIcon)
{
    const std::pair<std::uint8_t, unsigned long> cases[] = {
        {ValueTypeNone, 11005},         {ValueTypeString, 11002},
        {ValueTypeDword, 11004},        {ValueTypeDwordAlternate, 11004},
        {ValueTypeBinary, 11003},       {ValueTypeExpandString, 11002},
        {ValueTypeLink, 11005},         {ValueTypeMultiString, 11002},
        {ValueTypeResourceList, 11005}, {9, 11005},
    };
    openWindow();
    for (const auto& [type, icon] : cases) {
        auto* record = new ValueRecord(nullptr, "type " + std::to_string(type), type, nullptr, 0, false);
        list->addObject(record);
        EXPECT_EQ(record->icon(), icon) << int(type);
    }
    paint();

    // The pictures themselves are there to be drawn.
    QAbstractItemModel* model = listView()->model();
    ASSERT_EQ(model->rowCount(), int(std::size(cases)));
    for (int index = 0; index < model->rowCount(); ++index) {
        const QIcon shown = model->index(index, ValueListColumn::iconColumn).data(Qt::DecorationRole).value<QIcon>();
        EXPECT_FALSE(shown.pixmap(16, 16).isNull()) << index;
    }
}

TEST_F(ValueListFillTest, enterOnAValueOpensTheEditorOfItsTypeWithItsData)
{
    writeString("k", "text", "hello");
    writeDword("k", "number", 7);
    openWindow();
    showValues(keyRecord("k"));
    list->setFocus();

    // What the editor shows, read in its modal loop before Cancel leaves it.
    auto enterOn = [&](const char* name) {
        QString title, shown;
        QTimer look;
        look.setSingleShot(true);
        QObject::connect(&look, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            title = modal->windowTitle();
            if (auto* edit = modal->findChild<QPlainTextEdit*>())
                shown = edit->toPlainText();
            else
                for (QLineEdit* field : modal->findChildren<QLineEdit*>())
                    if (!field->isReadOnly())
                        shown = field->text();
            for (QPushButton* button : modal->findChildren<QPushButton*>())
                if (button->text() == "&Cancel")
                    button->click();
        });
        look.start(0);
        list->setSelected(row(name));
        list->setCursor(row(name));
        QTest::keyClick(listView(), Qt::Key_Return);
        return std::make_pair(title.toStdString(), shown.toStdString());
    };

    EXPECT_EQ(enterOn("text"), std::make_pair(std::string("Modify String Value"), std::string("hello")));
    EXPECT_EQ(enterOn("number"), std::make_pair(std::string("Modify DWORD Value"), std::string("00000007")));
    EXPECT_EQ(openEditor(), nullptr);
    EXPECT_EQ(storedValue("k", "text")->data, std::string("hello\0", 6));
    EXPECT_EQ(storedValue("k", "number")->data, std::string("\x07\0\0\0", 4));
}
