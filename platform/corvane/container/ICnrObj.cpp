/*
 * Keeps a record and its container in step: a new text or icon is reported through refresh, and a
 * dying record leaves its container before its children are deleted.
 */
#include "platform/corvane/container/ICnrObj.h"

#include "platform/corvane/container/ICnrAllocator.h"
#include "platform/corvane/container/ICnrCtl.h"

ICnrObj::ICnrObj(const IString& text, unsigned long iconId) : text_(text), icon_(iconId)
{
    ICnrAllocator::adoptBuilding(this);
}

ICnrObj::~ICnrObj()
{
    if (container_)
        container_->removeObject(this);
    for (ICnrObj* child : children_) {
        // The link is cleared first so that the child's destructor, which deletes its own children
        // in turn, does not run with a pointer to this half-destroyed record.
        child->parent_ = nullptr;
        delete child;
    }
}

void* ICnrObj::operator new(std::size_t size, ICnrAllocator& allocator)
{
    return allocator.allocate(size);
}

void ICnrObj::operator delete(void* memory, ICnrAllocator& allocator)
{
    allocator.release(memory);
}

ICnrObj& ICnrObj::setIconText(const IString& text)
{
    text_ = text;
    refresh();
    return *this;
}

ICnrObj& ICnrObj::setIcon(unsigned long iconId)
{
    icon_ = iconId;
    refresh();
    return *this;
}

ICnrObj& ICnrObj::setReadOnly(bool readOnly)
{
    setFlag(readOnlyFlag, readOnly);
    return *this;
}

ICnrObj* ICnrObj::parentObject() const
{
    // A top-level record's parent_ is the container's root_, which callers get as null; container_
    // is tested first because root_ is read through it.
    return container_ && parent_ != container_->root_.get() ? parent_ : nullptr;
}

void ICnrObj::refresh()
{
    if (container_)
        container_->objectChanged(this);
}

bool ICnrObj::handleOpen(ICnrCtl*)
{
    return false;
}
