#pragma once
// A background thread that commits transactions left open by idle threads, so that
// their writes reach other connections within a few tens of milliseconds and an idle
// reader does not hold an old snapshot; it also replays, through a connection of its
// own, the journals of writers killed while this process runs.

#include <memory>

class KeldraConnection;

class KeldraCommitter {
public:
    // Looks after connection from now on, until it is destroyed.
    static void watch(const std::shared_ptr<KeldraConnection>& connection);
};
