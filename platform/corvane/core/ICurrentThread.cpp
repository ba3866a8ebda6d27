/*
 * Numbers threads from 1 in the order of their first call, using a shared atomic counter and a
 * constant kept per thread.
 */
#include "platform/corvane/core/ICurrentThread.h"

#include <atomic>

namespace {

std::atomic<unsigned long> lastAnchorBlock{0};

} // namespace

unsigned long ICurrentThread::anchorBlock() const
{
    thread_local const unsigned long block = ++lastAnchorBlock;
    return block;
}
