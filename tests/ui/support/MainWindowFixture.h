#pragma once
// A scratch folder per test for the registry, the two profiles and the help
// files, and ways to see the main window as its user does: its menu items, the
// windows inside it by id, and the lines its settings left in the user profile.

#include "tests/support/ScratchFolder.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

class IWindow;
class QAction;
class QMenuBar;
class QWidget;

class MainWindowFixture : public testing::Test {
protected:
    // The help file is found in the resources folder of the source tree.
    void SetUp() override;

    // Points NORIX_HELP at an empty folder: no help file can be found.
    void hideHelpFile();

    // The scratch folder of this test, and a file in it.
    QString folderPath() const;
    QString filePath(const QString& name) const;
    QString userProfilePath() const;
    // The lines of the user profile's "[Registry Editor]" section, without it.
    QStringList settingsLines() const;
    // Writes the user profile with a "[Registry Editor]" section holding lines.
    void writeSettings(const QStringList& lines) const;

    ScratchFolder folder;
};

QMenuBar* menuBarOf(const IWindow& frame);
QAction* menuAction(const IWindow& frame, unsigned long id);
// The widget of the window with id inside frame; null when there is none.
QWidget* windowWithId(const IWindow& frame, unsigned long id);
// Chooses the menu item with id as a user does: opens its menus and clicks it.
void chooseMenuItem(const IWindow& frame, unsigned long id);
// Lets the first thread handle what is queued (a close, posted events).
void processQueuedEvents();
