#pragma once
// The main window over a scratch registry, for the commands that go through file
// dialogs: keys and values written behind the program's back, the command line's
// own export to compare with, and a watch over the boxes and dialogs the user meets.

#include "tests/ui/tree/KeyTreeFixture.h"

#include <QPointer>
#include <QString>

#include <string>
#include <vector>

class FileCommandFixture : public KeyTreeFixture {
protected:
    // Writes a string value at a key path, making the key first.
    static void setString(const char* keyPath, const char* name, const std::string& data);
    // What `tovrin2 -e keyPath -f file` writes; the run's exit code must be 0.
    static std::string commandLineExport(const std::string& keyPath, const std::string& file);
    // Puts the key tree's cursor on the row of displayPath, as a click does.
    void selectRow(const QString& displayPath);
    // The value of name in the user profile's "[Registry Editor]" section; empty
    // when there is none.
    QString setting(const QString& name) const;
};

// Answers, for as long as it lives, every file dialog with the next file name and
// its OK button, and every message box with OK, in whatever order they come; it
// keeps the titles and texts of the boxes.
class AnyOrderAnswerer {
public:
    AnyOrderAnswerer(const QString& okButton, std::vector<QString> fileNames);
    ~AnyOrderAnswerer();
    AnyOrderAnswerer(const AnyOrderAnswerer&) = delete;
    AnyOrderAnswerer& operator=(const AnyOrderAnswerer&) = delete;

    const std::vector<std::string>& boxTexts() const { return boxTexts_; }
    int dialogsAnswered() const { return static_cast<int>(next_); }

private:
    void poll();

    class QTimer* timer_;
    QString okButton_;
    std::vector<QString> fileNames_;
    std::size_t next_ = 0;
    std::vector<std::string> boxTexts_;
    QPointer<QObject> lastSeen_;
};
