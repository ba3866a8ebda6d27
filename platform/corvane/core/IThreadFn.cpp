/*
 * Counts the references to a thread function atomically and deletes it with the last one, so the
 * object must come from new.
 */
#include "platform/corvane/core/IThreadFn.h"

IThreadFn::~IThreadFn() = default;

IString IThreadFn::asString() const
{
    return "IThreadFn";
}

IString IThreadFn::asDebugInfo() const
{
    return "IThreadFn, references " + IString(std::to_string(references_.load()));
}

void IThreadFn::addRef()
{
    references_.fetch_add(1, std::memory_order_relaxed);
}

void IThreadFn::removeRef()
{
    // fetch_sub returns the count before the subtraction, so 1 marks the last reference. The
    // acquire-release order makes other threads' earlier writes visible before the delete.
    if (references_.fetch_sub(1, std::memory_order_acq_rel) == 1)
        delete this;
}
