// Import and export of a large registration-entries file started from the window,
// against the same work done by the command line: the wall time of each, and the
// longest gap between the ticks of a 10 ms timer on the first thread while the
// window's job runs (how long the window could not repaint or answer the user).
// The window's dialogs are answered as a user would: the file name typed, the
// range chosen, the button pressed. Runs on the offscreen platform unless
// QT_QPA_PLATFORM names another.
//
//   window_job_bench FILE TOVRIN2 KEY [RUNS]
//
// FILE is imported into an empty registry; KEY (a key path) is then exported.

#include "platform/corvane/windows/IApplication.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/ScratchFolder.h"
#include "ui/tree/KeyRecord.h"
#include "ui/window/MainWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double runProgram(const std::vector<std::string>& arguments)
{
    std::vector<std::string> copies = arguments;
    std::vector<char*> argv;
    for (std::string& argument : copies)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        std::exit(2);
    int status = 0;
    waitpid(child, &status, 0);
    const double seconds = secondsSince(start);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::exit(3);
    return seconds;
}

// The first thread's timer ticks, and the moment a message box shows.
struct Watch : QObject {
    std::vector<Clock::time_point> ticks;
    Clock::time_point boxShown;
    bool boxSeen = false;
    QTimer timer;

    Watch()
    {
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] { ticks.push_back(Clock::now()); });
        timer.start();
        qApp->installEventFilter(this);
    }
    ~Watch() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched) && !boxSeen) {
            boxShown = Clock::now();
            boxSeen = true;
        }
        return false;
    }

    struct Gap {
        double milliseconds = 0;
        // When it began, in milliseconds after start.
        double at = 0;
    };

    // The longest time between two ticks from start to the box.
    Gap longestGap(Clock::time_point start) const
    {
        Gap longest;
        Clock::time_point previous = start;
        for (Clock::time_point tick : ticks) {
            if (tick < start)
                continue;
            const Clock::time_point until = std::min(tick, boxShown);
            const double gap = std::chrono::duration<double, std::milli>(until - previous).count();
            if (gap > longest.milliseconds)
                longest = {gap, std::chrono::duration<double, std::milli>(previous - start).count()};
            if (tick >= boxShown)
                break;
            previous = tick;
        }
        return longest;
    }
};

struct JobFigures {
    double seconds;
    Watch::Gap longestGap;
};

// Runs the command, answering its file dialog with answer and the report with OK.
JobFigures runFromWindow(void (MainWindow::*command)(), MainWindow& window, ModalAnswer answer)
{
    Watch watch;
    Clock::time_point start;
    const auto look = answer.look;
    answer.look = [&](QWidget* dialog) {
        if (look)
            look(dialog);
        start = Clock::now();
    };
    ModalAnswerer answerer({answer, {"OK", {}, {}, {}, {}}});
    // What the menu item runs, from the first thread's loop.
    QMetaObject::invokeMethod(
        qApp, [&window, command] { (window.*command)(); }, Qt::QueuedConnection);
    if (!QTest::qWaitFor([&] { return answerer.answered() == 2; }, 600000))
        std::exit(4);
    return {std::chrono::duration<double>(watch.boxShown - start).count(), watch.longestGap(start)};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: window_job_bench FILE TOVRIN2 KEY [RUNS]\n");
        return 1;
    }
    const std::string file = argv[1], program = argv[2], key = argv[3];
    const int runs = argc > 4 ? std::atoi(argv[4]) : 3;
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    IApplication::current().setArgs(argc, argv);
    IApplication::current().startWindowSystem();

    for (int run = 1; run <= runs; ++run) {
        double commandImport = 0, commandExport = 0;
        {
            ScratchFolder scratch;
            commandImport = runProgram({program, "-i", file, "-x"});
            commandExport = runProgram({program, "-e", key, "-f", scratch.file("out.reg"), "-x"});
        }
        ScratchFolder scratch;
        scratch.setHelpFolder(HELP_FILE_DIR);
        MainWindow window(1000);
        const JobFigures imported =
            runFromWindow(&MainWindow::showImportDialog, window, ModalAnswer{"Import", {}, {}, IString(file), {}});
        // The branch's record is loaded (not opened) so that the range can name it.
        const std::string parent = "My Computer\\" + key.substr(0, key.rfind('\\'));
        if (!QTest::qWaitFor([&] { return window.keyTree.findRecordByPath(parent) && !window.keyTree.isScanning(); },
                             60000))
            return 5;
        window.keyTree.syncChildKeys(window.keyTree.findRecordByPath(parent), false);
        // The scan one level ahead of the loaded records would read the branch
        // while it is exported: the command line's export has no such company.
        if (!QTest::qWaitFor([&] { return !window.keyTree.isScanning(); }, 60000))
            return 6;
        const JobFigures exported = runFromWindow(&MainWindow::showExportDialog, window,
                                                  ModalAnswer{"Export",
                                                              {},
                                                              {{"1103", IString("My Computer\\" + key)}},
                                                              IString(scratch.file("w.reg")),
                                                              {"Selected Branch"}});
        std::printf("run %d: import command line %.2f s, window %.2f s (%.2fx), longest gap %.0f ms (at %.0f ms); "
                    "export command line %.2f s, window %.2f s (%.2fx), longest gap %.0f ms (at %.0f ms)\n",
                    run, commandImport, imported.seconds, imported.seconds / commandImport,
                    imported.longestGap.milliseconds, imported.longestGap.at, commandExport, exported.seconds,
                    exported.seconds / commandExport, exported.longestGap.milliseconds, exported.longestGap.at);
        std::fflush(stdout);
    }
    return 0;
}
