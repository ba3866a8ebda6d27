#include "platform/corvane/container/ICnrAllocator.h"

#include "platform/corvane/container/ICnrObj.h"

#include <new>

namespace {
// The block that the record being built on this thread was allocated from, and
// its memory: the record's constructor hands itself to that block.
thread_local ICnrAllocator* buildingBlock = nullptr;
thread_local void* buildingMemory = nullptr;
thread_local std::size_t buildingSize = 0;
}

ICnrAllocator::ICnrAllocator(unsigned long count)
{
    records_.reserve(count);
}

ICnrAllocator::~ICnrAllocator()
{
    for (ICnrObj* record : records_)
        delete record;
}

void* ICnrAllocator::allocate(std::size_t size)
{
    buildingBlock = this;
    buildingMemory = ::operator new(size);
    buildingSize = size;
    return buildingMemory;
}

void ICnrAllocator::release(void* memory)
{
    // The record's construction failed after its base part was adopted.
    if (!records_.empty()) {
        auto* last = reinterpret_cast<char*>(records_.back());
        auto* start = static_cast<char*>(memory);
        if (last >= start && last < start + buildingSize)
            records_.pop_back();
    }
    buildingBlock = nullptr;
    ::operator delete(memory);
}

void ICnrAllocator::adoptBuilding(ICnrObj* record)
{
    ICnrAllocator* block = buildingBlock;
    if (!block)
        return;
    auto* address = reinterpret_cast<char*>(record);
    auto* start = static_cast<char*>(buildingMemory);
    // A record built inside another record's constructor is not the block's.
    if (address < start || address >= start + buildingSize)
        return;
    buildingBlock = nullptr;
    block->records_.push_back(record);
}

std::vector<ICnrObj*> ICnrAllocator::take()
{
    std::vector<ICnrObj*> taken;
    taken.swap(records_);
    return taken;
}
