#pragma once
// A CUPS scheduler of the test's own, never the machine's: cupsd runs in the
// foreground with its configuration, state, spool and cache in a temporary folder
// and listens only on a Unix socket there; CUPS_SERVER names that socket while the
// object lives. Queues are raw socket queues (no driver) on a loopback port, where
// a SocketPrinter receives what they print. The scheduler is stopped and its
// folder removed when the object goes, also when a test fails; a test process
// that is killed stops its scheduler too.
//
//     PrivateScheduler scheduler;
//     SocketPrinter printer;
//     scheduler.addQueue("Office", printer.port(), {"-D", "Second floor"});

#include <string>
#include <sys/types.h>
#include <vector>

class PrivateScheduler {
public:
    PrivateScheduler();
    ~PrivateScheduler();
    PrivateScheduler(const PrivateScheduler&) = delete;
    PrivateScheduler& operator=(const PrivateScheduler&) = delete;

    // True when cupsd runs and answers on its socket.
    bool isRunning() const { return running_; }
    const std::string& socketPath() const { return socket_; }

    // lpadmin -p name -v socket://127.0.0.1:port -E, with more lpadmin arguments.
    bool addQueue(const std::string& name, int port, const std::vector<std::string>& more = {});
    bool setDefault(const std::string& name);
    bool removeQueue(const std::string& name);
    // cupsdisable: the queue is stopped. cupsreject: it takes no jobs.
    bool stopQueue(const std::string& name);
    bool rejectJobs(const std::string& name);
    // Sets a stored default job option of the queue (lpadmin -o name=value).
    bool setQueueOption(const std::string& name, const std::string& option);
    // The ids of the queue's jobs as "lpstat -W which -o name" lists them
    // (which: "not-completed", "completed" or "all").
    std::vector<std::string> jobs(const std::string& name, const std::string& which) const;

private:
    static std::string tool(const std::string& name);
    bool waitUntilAnswering() const;

    std::string folder_;
    std::string socket_;
    pid_t pid_ = -1;
    bool running_ = false;
    bool hadServer_ = false;
    std::string savedServer_;
};
