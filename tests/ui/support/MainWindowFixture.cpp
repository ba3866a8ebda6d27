/*
 * Gives tests of the main window a scratch profile and help folder, and finds menus and child
 * windows by command or window id. The settings helpers work on the profile file itself, so a test
 * can prepare it or see what was stored. The free functions take any frame whose widget is a
 * QMainWindow where menus are concerned.
 */
#include "tests/ui/support/MainWindowFixture.h"

#include "platform/corvane/core/IWindow.h"
#include "platform/corvane/windows/WindowLink.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>

namespace {

// Searches depth first, entering each submenu before the next action. Data that is no number reads
// as 0, so separators are skipped lest id 0 find one.
QAction* findAction(const QList<QAction*>& actions, unsigned long id)
{
    for (QAction* action : actions) {
        if (!action->isSeparator() && action->data().toULongLong() == id)
            return action;
        if (action->menu())
            if (QAction* found = findAction(action->menu()->actions(), id))
                return found;
    }
    return nullptr;
}

} // namespace

void MainWindowFixture::SetUp()
{
    folder.setHelpFolder(TEST_RESOURCES_DIR);
}

void MainWindowFixture::hideHelpFile()
{
    // Points to the empty folder that the scratch folder made, undoing what SetUp chose.
    folder.setHelpFolder(folder.file("help"));
}

QString MainWindowFixture::folderPath() const
{
    return QString::fromStdString(folder.path());
}

QString MainWindowFixture::filePath(const QString& name) const
{
    return QString::fromStdString(folder.file(name.toStdString()));
}

QString MainWindowFixture::userProfilePath() const
{
    return QString::fromStdString(folder.userProfile());
}

QStringList MainWindowFixture::settingsLines() const
{
    QFile file(userProfilePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    bool inside = false;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QRegularExpression("\r?\n"))) {
        // Any line starting with "[" opens or closes the section, so after "[Registry Editor]" the
        // lines count until the next header.
        if (line.startsWith('['))
            inside = line == "[Registry Editor]";
        else if (inside && !line.isEmpty())
            lines << line;
    }
    return lines;
}

void MainWindowFixture::writeSettings(const QStringList& lines) const
{
    QFile file(userProfilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The file was truncated, so other sections are gone afterwards.
    file.write(("[Registry Editor]\n" + lines.join('\n') + '\n').toUtf8());
}

QMenuBar* menuBarOf(const IWindow& frame)
{
    return static_cast<QMainWindow*>(frame.widget())->menuBar();
}

QAction* menuAction(const IWindow& frame, unsigned long id)
{
    return findAction(menuBarOf(frame)->actions(), id);
}

QWidget* windowWithId(const IWindow& frame, unsigned long id)
{
    // A child that no IWindow belongs to gives null here and is passed over.
    for (QWidget* child : frame.widget()->findChildren<QWidget*>())
        if (IWindow* window = WindowLink::windowOf(child); window && window->id() == id)
            return child;
    return nullptr;
}

void chooseMenuItem(const IWindow& frame, unsigned long id)
{
    QAction* action = menuAction(frame, id);
    // A failed ASSERT leaves only this function; the calling test goes on unless it checks for the
    // failure.
    ASSERT_NE(action, nullptr) << id;
    ASSERT_TRUE(action->isEnabled()) << id;
    // Directly connected handlers run before trigger() returns, so an answerer for a modal window
    // they open must exist beforehand.
    action->trigger();
}

void processQueuedEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}
