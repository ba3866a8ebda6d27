#pragma once
// A record of a container control: a text, an icon and its emphasis. A program's
// record class derives from ICnrObj. Once added, a record belongs to its container,
// which deletes it (with its children) when the record is deleted from it or the
// container goes; a record deleted by the program leaves its container first.
// Records are made singly (new) or in blocks (new (allocator), see ICnrAllocator).

#include "platform/corvane/core/IString.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class ICnrAllocator;
class ICnrCtl;
class CnrModel;
struct CnrLinks;

class ICnrObj {
public:
    explicit ICnrObj(const IString& text = IString(), unsigned long iconId = 0);
    virtual ~ICnrObj();
    ICnrObj(const ICnrObj&) = delete;
    ICnrObj& operator=(const ICnrObj&) = delete;

    // Built from a block: the record is handed to the block, which adds it to a
    // container with the others, or deletes it if it is never added.
    static void* operator new(std::size_t size, ICnrAllocator& allocator);
    static void operator delete(void* memory, ICnrAllocator& allocator);
    static void* operator new(std::size_t size) { return ::operator new(size); }
    static void operator delete(void* memory) { ::operator delete(memory); }

    // The text shown beside the icon (UTF-8, shown as plain text).
    const IString& iconText() const { return text_; }
    ICnrObj& setIconText(const IString& text);
    // The resource id of the icon; 0 for none.
    unsigned long icon() const { return icon_; }
    ICnrObj& setIcon(unsigned long iconId);

    // A record is read-only when made: its text cannot be edited in place.
    bool isReadOnly() const { return flags_ & readOnlyFlag; }
    ICnrObj& setReadOnly(bool readOnly = true);

    // Emphasis, as the container shows it; changed through the container.
    bool isSelected() const { return flags_ & selectedFlag; }
    bool isCursored() const { return flags_ & cursoredFlag; }
    bool hasSourceEmphasis() const { return flags_ & sourceFlag; }
    // The record's branch is open (tree view).
    bool isExpanded() const { return flags_ & expandedFlag; }

    // The container that holds the record; null before it is added or once removed.
    ICnrCtl* container() const { return container_; }
    // The record above this one; null at the top level and outside a container.
    ICnrObj* parentObject() const;

    // Redraws the record after the program changed data that its columns show.
    void refresh();

    // The user asked to open the record (Enter or a double click). True when the
    // record handled it; the default does not.
    virtual bool handleOpen(ICnrCtl* container);

private:
    friend class ICnrCtl;
    friend class CnrModel;
    friend struct CnrLinks;
    enum : std::uint8_t {
        readOnlyFlag = 1,
        selectedFlag = 2,
        cursoredFlag = 4,
        sourceFlag = 8,
        expandedFlag = 16,
    };
    void setFlag(std::uint8_t flag, bool on) { flags_ = on ? (flags_ | flag) : (flags_ & ~flag); }

    IString text_;
    unsigned long icon_;
    ICnrCtl* container_ = nullptr;
    ICnrObj* parent_ = nullptr;
    std::vector<ICnrObj*> children_;
    // Position among the parent's children; valid unless the parent's rowsStale_.
    std::size_t row_ = 0;
    bool rowsStale_ = false;
    std::uint8_t flags_ = readOnlyFlag;
};
