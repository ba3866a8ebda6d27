#pragma once
// The main window over a scratch registry, with ways to write keys behind the
// program's back (through a store of the test's own) and to read the key tree as
// the user sees it: the texts of a branch, whether a row shows an expansion
// button, its icon.

#include "tests/ui/support/MainWindowFixture.h"

#include <QModelIndex>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class KeyRecord;
class MainWindow;
class QTreeView;

class KeyTreeFixture : public MainWindowFixture {
protected:
    void TearDown() override;

    // Builds the window once the registry holds what the test wrote.
    MainWindow& openWindow();

    // Key paths as the program writes them: "HKEY_USERS\\a\\b" (every level made).
    // Each returns once the change is seen from other threads too, as the
    // background scans read.
    static void createKeys(std::initializer_list<const char*> paths);
    static void createKeys(const std::vector<std::string>& paths);
    // Deletes the key at path with everything below it.
    static void deleteKey(const char* parentPath, const char* name);
    static bool keyExists(const char* path);

public:
    // As the calling thread's store sees it.
    static bool keyExistsHere(const char* path);

protected:
    QTreeView* view() const;
    // The row that a display path names ("My Computer\\HKEY_USERS\\a"), following
    // the texts shown; invalid when it is not shown.
    QModelIndex row(const QString& displayPath) const;
    // The texts of the top-level rows, in the order shown.
    QStringList topLevel() const;
    // The texts of the rows below the row of displayPath, in the order shown.
    QStringList shownBelow(const QString& displayPath) const;
    bool hasExpansionButton(const QString& displayPath) const;
    // Opens the row's branch as a user does, with the keyboard: the cursor to it,
    // then the Right key.
    void expandByUser(const QString& displayPath);
    // The record behind a shown row.
    KeyRecord* recordAt(const QString& displayPath) const;

    std::unique_ptr<MainWindow> window;
};

// Waits (processing events) until condition holds; false when it never did.
template <class Condition>
bool eventually(Condition condition);

#include <QTest>

template <class Condition>
bool eventually(Condition condition)
{
    return QTest::qWaitFor(condition, 20000);
}
