#pragma once
// The connections of this process, and a background thread that commits transactions
// left open by idle threads, so that their writes reach other connections within a few
// tens of milliseconds and an idle reader does not hold an old snapshot.
//
// A second thread copies the write-ahead log of a database into it (a passive
// checkpoint, through a connection of its own) when a writer asks, so that the copying
// and its fsync run beside the writer instead of in its calls.
//
// A connection waiting for the write lock asks the other connections of this process
// to the same database to commit: an idle one is committed at once, one busy in a call
// commits when the call ends. So one thread's open transaction never keeps another
// thread waiting longer than a call and a commit.

#include <memory>
#include <string>

class KeldraConnection;

class KeldraCommitter {
public:
    // Looks after connection from now on, until it is destroyed.
    static void watch(const std::shared_ptr<KeldraConnection>& connection);

    // Called by waiting, which holds its own mutex, from its busy handler.
    static void askToCommit(KeldraConnection& waiting);

    // Asks for a checkpoint of the registry at path (a real path that a connection opened).
    static void checkpointSoon(const std::string& path);
};
