#include "tests/ui/values/ValueListFixture.h"

#include "store/RegistryStore.h"
#include "store/ValueType.h"
#include "ui/tree/KeyRecord.h"
#include "ui/values/ValueRecord.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

// A key opened by the test's own store, closed at the end of the scope.
struct TestKey {
    TestKey(RootCode root, const char* path, bool create)
    {
        const KeyHandle rootKey = keyHandleForRoot(root);
        if (create && !store.createSubKey(rootKey, path, key))
            return;
        // A profile application is made without being opened.
        open = create && rootKey.kind != KeyKindProfile ? 1 : store.openSubKey(rootKey, path, 0x4B, key);
    }
    ~TestKey()
    {
        if (open)
            store.closeKey(key, 0);
    }
    RegistryStore store;
    KeyHandle key;
    int open = 0;
};

} // namespace

void ValueListFixture::TearDown()
{
    list.reset();
    window.reset();
    MainWindowFixture::TearDown();
}

void ValueListFixture::openWindow()
{
    window = std::make_unique<MainWindow>(1000);
    list = std::make_unique<ValueList>(1004, nullptr, window.get());
    // Commands travel from the list to the main window, as from its place in the frame.
    list->setOwner(window.get());
    list->widget()->resize(640, 400);
    list->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->widget()));
}

void ValueListFixture::writeValue(RootCode root, const char* path, const char* name, std::uint8_t type,
                                  const std::string& data)
{
    TestKey key(root, path, true);
    ASSERT_TRUE(key.open) << path;
    ASSERT_TRUE(key.store.setValue(key.key, name, type, reinterpret_cast<const std::uint8_t*>(data.data()),
                                   static_cast<std::uint32_t>(data.size())))
        << path;
}

void ValueListFixture::writeString(const char* path, const char* name, const std::string& text)
{
    writeValue(RootUsers, path, name, ValueTypeString, std::string(text.c_str(), text.size() + 1));
}

void ValueListFixture::writeDword(const char* path, const char* name, std::uint32_t value)
{
    const char bytes[4] = {char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
    writeValue(RootUsers, path, name, ValueTypeDword, std::string(bytes, 4));
}

std::optional<StoredValue> ValueListFixture::storedValue(RootCode root, const char* path, const char* name)
{
    TestKey key(root, path, false);
    if (!key.open)
        return std::nullopt;
    std::uint8_t type = 0;
    std::uint32_t length = 0;
    if (!key.store.queryValue(key.key, name, &type, nullptr, &length))
        return std::nullopt;
    std::string data(length, '\0');
    if (length && !key.store.queryValue(key.key, name, &type, reinterpret_cast<std::uint8_t*>(data.data()), &length))
        return std::nullopt;
    return StoredValue{type, data};
}

std::vector<std::string> ValueListFixture::storedNames(RootCode root, const char* path)
{
    TestKey key(root, path, false);
    std::vector<std::string> names;
    int count = 0, longest = 0;
    std::uint32_t longestData = 0;
    if (!key.open || !key.store.queryKeyInfo(key.key, nullptr, nullptr, &count, &longest, &longestData))
        return names;
    for (int i = 0; i < count; ++i) {
        std::vector<char> name(std::size_t(longest) + 1);
        std::vector<std::uint8_t> data(std::size_t(longestData) + 1);
        int nameLength = int(name.size());
        std::uint32_t dataLength = std::uint32_t(data.size());
        std::uint8_t type = 0;
        if (key.store.enumValue(key.key, i, name.data(), &nameLength, &type, data.data(), &dataLength))
            names.emplace_back(name.data(), strnlen(name.data(), std::size_t(nameLength)));
    }
    return names;
}

std::vector<std::string> ValueListFixture::storedSubKeys(RootCode root, const char* path)
{
    TestKey key(root, path, false);
    std::vector<std::string> names;
    int count = 0, longest = 0;
    if (!key.open || !key.store.queryKeyInfo(key.key, &count, &longest, nullptr, nullptr, nullptr))
        return names;
    for (int i = 0; i < count; ++i) {
        std::vector<char> name(std::size_t(longest) + 1);
        int nameLength = int(name.size());
        if (key.store.enumSubKey(key.key, i, name.data(), &nameLength))
            names.emplace_back(name.data(), strnlen(name.data(), std::size_t(nameLength)));
    }
    return names;
}

bool ValueListFixture::keyExists(RootCode root, const char* path)
{
    return TestKey(root, path, false).open != 0;
}

std::vector<std::string> ValueListFixture::dumpTree(RootCode root, const char* path)
{
    std::vector<std::string> lines;
    std::vector<std::string> pending{""};
    while (!pending.empty()) {
        const std::string below = pending.back();
        pending.pop_back();
        const std::string full = below.empty() ? path : std::string(path) + "\\" + below;
        lines.push_back(below + "/");
        for (const std::string& name : storedNames(root, full.c_str())) {
            const std::optional<StoredValue> value =
                storedValue(root, full.c_str(), name.empty() ? nullptr : name.c_str());
            std::string hex;
            for (const char byte : value ? value->data : std::string("<unreadable>"))
                hex += "0123456789abcdef"[(byte >> 4) & 0xF], hex += "0123456789abcdef"[byte & 0xF];
            lines.push_back(below + "|" + name + "|" + std::to_string(value ? value->type : 255) + "|" + hex);
        }
        for (const std::string& child : storedSubKeys(root, full.c_str()))
            pending.push_back(below.empty() ? child : below + "\\" + child);
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

void ValueListFixture::createKey(RootCode root, const char* path)
{
    ASSERT_TRUE(TestKey(root, path, true).open) << path;
}

KeyRecord* ValueListFixture::rootRecord(RootCode root) const
{
    const IString name = window->resourceLibrary.loadString(rootNameId(root));
    for (KeyRecord* record : window->keyTree.childrenOf(window->rootRecord))
        if (record->keyName() == name)
            return record;
    return nullptr;
}

KeyRecord* ValueListFixture::keyRecord(const char* path, RootCode root)
{
    KeyRecord* record = rootRecord(root);
    const std::string text = path;
    std::size_t start = 0;
    while (record && start <= text.size()) {
        const std::size_t end = std::min(text.find('\\', start), text.size());
        const IString name(text.substr(start, end - start));
        KeyRecord* child = nullptr;
        for (KeyRecord* candidate : window->keyTree.childrenOf(record))
            if (candidate->keyName() == name)
                child = candidate;
        if (!child) {
            child = new KeyRecord(name, record, record->sharedRootKey(), KeyRecordSubKey);
            child->setReadOnly(false);
            window->keyTree.addObject(child, record);
        }
        record = child;
        start = end + 1;
    }
    return record;
}

void ValueListFixture::showValues(KeyRecord* record)
{
    list->showValuesOf(record, true);
    paint();
}

QImage ValueListFixture::paint() const
{
    return list->widget()->grab().toImage();
}

QTreeView* ValueListFixture::listView() const
{
    return static_cast<QTreeView*>(list->widget());
}

std::vector<std::string> ValueListFixture::shownNames() const
{
    std::vector<std::string> names;
    QAbstractItemModel* model = listView()->model();
    for (int rowIndex = 0; rowIndex < model->rowCount(); ++rowIndex)
        names.push_back(model->index(rowIndex, ValueListColumn::nameColumn).data().toString().toStdString());
    return names;
}

ValueRecord* ValueListFixture::row(const std::string& name) const
{
    ICnrCtl::ObjectCursor cursor(*list);
    for (ICnrObj* record = cursor.first(); record; record = cursor.next())
        if (record->iconText() == IString(name))
            return static_cast<ValueRecord*>(record);
    return nullptr;
}

std::string ValueListFixture::shownData(const std::string& name) const
{
    ValueRecord* record = row(name);
    return record ? list->formattedValue(*record).text() : "<no row " + name + ">";
}

QLineEdit* ValueListFixture::openEditor() const
{
    for (QLineEdit* editor : list->widget()->findChildren<QLineEdit*>())
        if (editor->isVisible())
            return editor;
    return nullptr;
}

void ValueListFixture::retypeAndEnter(const std::string& text)
{
    QLineEdit* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    if (text.empty())
        QTest::keyClick(editor, Qt::Key_Delete);
    else
        QTest::keyClicks(editor, QString::fromStdString(text));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
}

bool ValueListFixture::inEditor(const std::function<void()>& open, const std::function<void(QWidget* editor)>& act)
{
    bool reached = false;
    // The timer goes with this call, so an editor that never opened leaves nothing behind.
    QTimer inModalLoop;
    inModalLoop.setSingleShot(true);
    QObject::connect(&inModalLoop, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !QTest::qWaitForWindowActive(modal))
            return;
        reached = true;
        act(modal);
    });
    inModalLoop.start(0);
    open();
    return reached;
}

bool ValueListFixture::retypeInStringEditor(const std::function<void()>& open, const std::string& text)
{
    return inEditor(open, [&](QWidget* editor) {
        auto* edit = editor->findChild<QPlainTextEdit*>();
        if (!edit) {
            ADD_FAILURE() << "the editor has no text edit";
            editor->close();
            return;
        }
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        if (text.empty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, QString::fromStdString(text));
        QTest::keyClick(edit, Qt::Key_Return);
    });
}
