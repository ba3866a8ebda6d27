#pragma once
// The time share of a search step. The walk runs on the first thread, between the
// events of the progress window's modal loop: a slice ends at its deadline (or as
// soon as the step ends), and the step then pauses where it stands, at a record it
// has not looked at yet, to be resumed by the next slice. Between slices the
// window repaints and its Cancel is heard.
//
// First thread only.

#include <chrono>
#include <cstdint>

class KeyRecord;

class SearchSlice {
public:
    using Clock = std::chrono::steady_clock;

    // Opens a slice that ends length from now.
    void begin(Clock::duration length);
    // Asked before each record: true once the deadline has passed, which pauses
    // the step at key (the record the key cursor stands on).
    bool pauseAt(KeyRecord* key);
    // True after a step returned because its slice ended.
    bool paused() const { return paused_; }
    // Ends the pause; the key the step paused at, or null when that record has gone.
    KeyRecord* resume();
    // No step is paused any more (a new step starts from its beginning), and no
    // deadline is set.
    void clear()
    {
        paused_ = false;
        deadline_ = Clock::time_point::max();
    }

private:
    Clock::time_point deadline_ = Clock::time_point::max();
    KeyRecord* pausedKey_ = nullptr;
    std::uint32_t pausedSerial_ = 0;
    bool paused_ = false;
};
