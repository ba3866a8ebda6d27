/*
 * Puts a main window over the scratch registry and works on it from two sides. Keys are written
 * and checked through short-lived stores separate from the window's, so the tree sees them as
 * changes from outside, and the writing helpers return after another thread has seen the last
 * change. The tree is read through its Qt model: row() turns a display path into an index, and the
 * helpers that take a display path start from it. They reach the view through the window, so
 * openWindow() has to be called before them, while keys may be written before or after.
 */
#include "tests/ui/tree/KeyTreeFixture.h"

#include "platform/corvane/container/CnrModel.h"
#include "store/RegistryStore.h"
#include "ui/tree/KeyRecord.h"
#include "ui/window/MainWindow.h"

#include <QTreeView>

#include <chrono>
#include <thread>

// The window goes first, while the base fixture is still set up. Left to the member's destructor,
// it would outlive the base TearDown.
void KeyTreeFixture::TearDown()
{
    window.reset();
    MainWindowFixture::TearDown();
}

MainWindow& KeyTreeFixture::openWindow()
{
    // A second call builds the new window before the assignment destroys the old one.
    window = std::make_unique<MainWindow>(1000);
    return *window;
}

namespace {

// The registry service shows a write to other threads a little later than to the
// writer's own.
void awaitFromAnotherThread(const std::string& path, bool exists)
{
    // A plain bool is enough: the reader thread writes it, and this thread looks at it after
    // join().
    bool seen = false;
    std::thread reader([&] {
        // At most 2000 attempts with 5 ms between them, so a change that never shows fails after
        // ten seconds or a little more.
        for (int attempt = 0; attempt < 2000 && !seen; ++attempt) {
            seen = KeyTreeFixture::keyExistsHere(path.c_str()) == exists;
            if (!seen)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    reader.join();
    ASSERT_TRUE(seen) << path;
}

} // namespace

void KeyTreeFixture::createKeys(std::initializer_list<const char*> paths)
{
    createKeys(std::vector<std::string>(paths.begin(), paths.end()));
}

void KeyTreeFixture::createKeys(const std::vector<std::string>& paths)
{
    RegistryStore store;
    for (const std::string& path : paths) {
        KeyHandle key;
        ASSERT_TRUE(store.createKey(parseKeyPath(path.c_str()), key)) << path;
        store.closeKey(key, 0);
    }
    // The wait is for the path written last. An empty list has no last element and skips it.
    if (!paths.empty())
        awaitFromAnotherThread(paths.back(), true);
}

void KeyTreeFixture::deleteKey(const char* parentPath, const char* name)
{
    RegistryStore store;
    KeyHandle parent;
    ASSERT_TRUE(store.openKey(parseKeyPath(parentPath), 0, parent)) << parentPath;
    EXPECT_TRUE(store.deleteSubKey(parent, name)) << name;
    store.closeKey(parent, 0);
    awaitFromAnotherThread(std::string(parentPath) + "\\" + name, false);
}

bool KeyTreeFixture::keyExists(const char* path)
{
    return keyExistsHere(path);
}

// Opens a new store on each call, in whichever thread calls. It is public because
// awaitFromAnotherThread, which is not a member, uses it from its reader thread.
bool KeyTreeFixture::keyExistsHere(const char* path)
{
    RegistryStore store;
    KeyHandle key;
    if (!store.openKey(parseKeyPath(path), 0, key))
        return false;
    store.closeKey(key, 0);
    return true;
}

QTreeView* KeyTreeFixture::view() const
{
    return static_cast<QTreeView*>(window->keyTree.widget());
}

// Walks down one level per part of the path: "My Computer\HKEY_USERS\a" takes three steps,
// starting from the invalid index that stands for the model's root. The first row with the right
// text wins, and a missing level ends the walk. Rows in collapsed branches are found too, since
// the model is searched and not the screen.
QModelIndex KeyTreeFixture::row(const QString& displayPath) const
{
    const QAbstractItemModel* model = view()->model();
    QModelIndex reached;
    for (const QString& text : displayPath.split('\\')) {
        QModelIndex found;
        for (int i = 0; i < model->rowCount(reached) && !found.isValid(); ++i)
            if (model->index(i, 0, reached).data().toString() == text)
                found = model->index(i, 0, reached);
        if (!found.isValid())
            return QModelIndex();
        reached = found;
    }
    return reached;
}

QStringList KeyTreeFixture::topLevel() const
{
    QStringList texts;
    for (int i = 0; i < view()->model()->rowCount(); ++i)
        texts << view()->model()->index(i, 0).data().toString();
    return texts;
}

QStringList KeyTreeFixture::shownBelow(const QString& displayPath) const
{
    const QModelIndex parent = displayPath.isEmpty() ? QModelIndex() : row(displayPath);
    QStringList texts;
    // The marker keeps a missing row apart from a row without children, which gives an empty list.
    if (!displayPath.isEmpty() && !parent.isValid())
        return {"<not shown>"};
    const QAbstractItemModel* model = view()->model();
    for (int i = 0; i < model->rowCount(parent); ++i)
        texts << model->index(i, 0, parent).data().toString();
    return texts;
}

// False for a row without children and also for a path that names no row.
bool KeyTreeFixture::hasExpansionButton(const QString& displayPath) const
{
    const QModelIndex index = row(displayPath);
    return index.isValid() && view()->model()->hasChildren(index);
}

void KeyTreeFixture::expandByUser(const QString& displayPath)
{
    const QModelIndex index = row(displayPath);
    ASSERT_TRUE(index.isValid()) << displayPath.toStdString();
    view()->setCurrentIndex(index);
    QTest::keyClick(view(), Qt::Key_Right);
    // The sort after the expansion may have moved the row.
    ASSERT_TRUE(view()->isExpanded(row(displayPath))) << displayPath.toStdString();
}

KeyRecord* KeyTreeFixture::recordAt(const QString& displayPath) const
{
    const QModelIndex index = row(displayPath);
    return index.isValid() ? static_cast<KeyRecord*>(CnrModel::recordOf(index)) : nullptr;
}
