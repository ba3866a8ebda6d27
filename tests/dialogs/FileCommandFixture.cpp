/*
 * Prepares registry data outside the program under test, runs the command line for a reference
 * export and answers the windows that the file commands open. Test data goes straight into the
 * store, while the reference comes from a separate process whose file is read back once it has
 * exited. The answerer works from a timer, which keeps firing inside the nested event loop of a
 * modal dialog, and it remembers the window it last answered so that repeated ticks do not answer
 * it twice.
 */
#include "tests/dialogs/FileCommandFixture.h"

#include "store/RegistryStore.h"
#include "store/ValueType.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ModalAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QTreeView>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

void FileCommandFixture::setString(const char* keyPath, const char* name, const std::string& data)
{
    RegistryStore store;
    KeyHandle key;
    ASSERT_TRUE(store.createKey(parseKeyPath(keyPath), key)) << keyPath;
    // The size includes the terminating zero byte.
    EXPECT_TRUE(store.setValue(key, name, ValueTypeString, reinterpret_cast<const std::uint8_t*>(data.c_str()),
                               static_cast<std::uint32_t>(data.size() + 1)));
    store.closeKey(key, 0);
}

std::string FileCommandFixture::commandLineExport(const std::string& keyPath, const std::string& file)
{
    std::vector<std::string> arguments = {TOVRIN2_PATH, "-x", "-e", keyPath, "-f", file};
    // The pointers lead into the strings of arguments, so that vector must not change until the
    // process is spawned.
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    EXPECT_EQ(posix_spawn(&child, TOVRIN2_PATH, nullptr, nullptr, argv.data(), environ), 0);
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    return readBytes(file);
}

void FileCommandFixture::selectRow(const QString& displayPath)
{
    const QModelIndex index = row(displayPath);
    ASSERT_TRUE(index.isValid()) << displayPath.toStdString();
    view()->setCurrentIndex(index);
}

QString FileCommandFixture::setting(const QString& name) const
{
    for (const QString& line : settingsLines())
        if (line.startsWith(name + "="))
            return line.mid(name.size() + 1);
    return QString();
}

AnyOrderAnswerer::AnyOrderAnswerer(const QString& okButton, std::vector<QString> fileNames)
    : timer_(new QTimer), okButton_(okButton), fileNames_(std::move(fileNames))
{
    timer_->setInterval(10);
    QObject::connect(timer_, &QTimer::timeout, timer_, [this] { poll(); });
    timer_->start();
}

AnyOrderAnswerer::~AnyOrderAnswerer()
{
    delete timer_;
}

void AnyOrderAnswerer::poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    // lastSeen_ is a QPointer and becomes null when its window is destroyed, so a later dialog
    // that reuses the address is still answered.
    if (!modal || !modal->isVisible() || modal == lastSeen_)
        return;
    QAbstractButton* target = nullptr;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        boxTexts_.push_back(box->text().toStdString());
        target = box->button(QMessageBox::Ok);
    } else if (auto* files = modal->findChild<QFileDialog*>(); files && next_ < fileNames_.size()) {
        files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(fileNames_[next_++]);
        for (QAbstractButton* button : modal->findChildren<QAbstractButton*>())
            if (button->text().remove(u'&') == okButton_)
                target = button;
    }
    if (!target)
        return;
    lastSeen_ = modal;
    clickFromEventLoop(target);
}
