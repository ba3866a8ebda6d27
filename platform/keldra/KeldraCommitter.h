#pragma once
// A background thread that commits transactions left open by idle threads, so that
// their writes reach other connections (and survive a killed process) within a few
// tens of milliseconds, and an idle reader does not hold an old snapshot.

#include <memory>

class KeldraConnection;

class KeldraCommitter {
public:
    // Looks after connection from now on, until it is destroyed.
    static void watch(const std::shared_ptr<KeldraConnection>& connection);
};
