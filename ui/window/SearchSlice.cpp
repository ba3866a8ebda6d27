#include "ui/window/SearchSlice.h"

#include "ui/tree/KeyRecord.h"

void SearchSlice::begin(Clock::duration length)
{
    deadline_ = Clock::now() + length;
}

bool SearchSlice::pauseAt(KeyRecord* key)
{
    if (Clock::now() < deadline_)
        return false;
    paused_ = true;
    pausedKey_ = key;
    pausedSerial_ = key ? key->serial() : 0;
    return true;
}

KeyRecord* SearchSlice::resume()
{
    paused_ = false;
    return pausedKey_ && KeyRecord::find(pausedSerial_) == pausedKey_ ? pausedKey_ : nullptr;
}
