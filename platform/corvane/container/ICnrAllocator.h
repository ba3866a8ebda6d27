#pragma once
// A block of records made together and added to a container in one call, so that
// thousands of records cost one insertion:
//   ICnrAllocator block(count);
//   new (block) MyRecord(...);            // as many as needed, in order
//   container.addObjectsAfter(block, nullptr, parent);
// Records of the block that were never added are deleted with the block.

#include <cstddef>
#include <vector>

class ICnrObj;

class ICnrAllocator {
public:
    // count: how many records the block is expected to hold.
    explicit ICnrAllocator(unsigned long count = 0);
    ~ICnrAllocator();
    ICnrAllocator(const ICnrAllocator&) = delete;
    ICnrAllocator& operator=(const ICnrAllocator&) = delete;

    // The records made from the block and not yet added, in the order they were made.
    unsigned long count() const { return static_cast<unsigned long>(records_.size()); }

private:
    friend class ICnrObj;
    friend class ICnrCtl;
    // Memory handed out by ICnrObj's operator new; it becomes a record once its
    // constructor has run.
    void* allocate(std::size_t size);
    void release(void* memory);
    // Called by every record's constructor: a record built from a block joins it.
    static void adoptBuilding(ICnrObj* record);
    std::vector<ICnrObj*> take();

    std::vector<ICnrObj*> records_;
};
