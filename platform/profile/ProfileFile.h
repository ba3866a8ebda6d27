#pragma once
// One profile file on disk and the document read from it.
//
// A call first compares the file's identity, size and change times with those of
// the text last read and reads the file again when they differ, so that what another
// program wrote is seen; a missing file is an empty profile. A file that is not a
// profile (or not a readable regular file) makes every call fail and is never written.
//
// Times on disk come from the coarse real-time clock: a change made within the tick
// of a read may keep the stamp. A text read within the tick of the file's last change
// is therefore read again at the next comparison even when the stamp is the same
// (on a file system that keeps whole seconds, the stamp alone decides). A text this
// process wrote itself is known and needs no such second read.
//
// A system call costs about a microsecond, as much as a whole query on the index, so
// reads compare at most once per tick of the coarse monotonic clock (CheckInterval()):
// another program's change is seen by the calls that start a tick after it. A write
// made in this process (through any handle) and every write here compare at once.
//
// A write holds an advisory lock (flock on "<file>.lock" beside the file, since the
// profile itself is replaced at each write), reads the file again when it changed,
// applies the edit, writes the whole text to a temporary file in the same folder,
// flushes it to disk and renames it over the profile, keeping the profile's owner and
// permissions. A write through a symbolic link replaces the link's target and keeps
// the link. A file whose mode gives the writer no write permission (whatever root may
// do), or that has more than one name (hard links), is not written: the write fails.
// The folders are created when missing. A failed write leaves the file as it was and
// the next call reads it again.
//
// A temporary file is named "<file>.tmp.<pid>.<n>" after the process writing it. A
// writer killed before its rename leaves it behind; the next write of the same file
// removes, under the lock, those whose process no longer exists.
//
// Calls are serialized by a mutex of the object; nothing throws out of them.

#include "platform/profile/ProfileDocument.h"

#include <cstdint>
#include <ctime>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <sys/types.h>

class ProfileFile {
public:
    explicit ProfileFile(std::string path);

    // The longest time for which reads may rely on the last comparison with the file.
    static timespec CheckInterval();

    const std::string& path() const { return path_; }

    // Compares with the file at once, whatever the clock, and reads it again when it
    // changed; false when the file is not a profile.
    bool validate();

    // A number that changes whenever the document may have changed, as reads see the
    // file; numbers are not reused, also across files. False when the file is not a
    // profile.
    bool version(std::uint64_t& out);

    // Runs query on the current document; false when the file is not a profile or
    // when query returns false.
    bool read(const std::function<bool(const ProfileDocument&)>& query);

    // Runs edit on the current document under the file lock and stores the result
    // when edit returns true; false when anything fails, the file then unchanged.
    bool write(const std::function<bool(ProfileDocument&)>& edit);

private:
    struct Stamp {
        bool exists = false;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        timespec modified{};
        timespec changed{};
        bool operator==(const Stamp& other) const;
    };

    bool refresh(bool always);
    bool load();
    bool writeLocked(const std::function<bool(ProfileDocument&)>& edit);

    std::mutex mutex_;
    std::string path_;
    std::optional<ProfileDocument> document_;
    Stamp stamp_;
    bool stale_ = true;
    bool settled_ = false; // the stamp would change with the text
    timespec checkedAt_{};
    std::uint64_t checkedGeneration_ = 0;
    std::uint64_t version_ = 0;
};
