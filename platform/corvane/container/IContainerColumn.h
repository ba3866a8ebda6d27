#pragma once
// A column of a container's details view: what it shows of each record (the
// record's icon, its text, or a text field of the program's record class), its
// heading, the styles of heading and cells, its width and separators, and
// whether its cells can be edited in place. A column is added to one container
// at a time and is not owned by it; a column destroyed first leaves its container.

#include "platform/corvane/core/IString.h"

class ICnrCtl;
class ICnrObj;

class IContainerColumn {
public:
    // Styles of the heading and of the cells, combined with |.
    enum Style : unsigned long {
        text = 0x0001, // shows text (the default)
        icon = 0x0002, // shows an icon
        alignLeft = 0x0010,
        alignRight = 0x0020,
        alignHCenter = 0x0040,
        alignTop = 0x0100,
        alignBottom = 0x0200,
        alignVCenter = 0x0400,
        centered = alignHCenter | alignVCenter,
        ownerDraw = 0x1000, // drawn by the container's draw handler
    };
    enum Separator : unsigned long { noSeparators = 0, verticalSeparator = 1, horizontalSeparator = 2 };
    enum Field { isIcon, isIconText };

    static unsigned long defaultHeadingStyle() { return text | centered; }
    static unsigned long defaultDataStyle() { return text | alignLeft | alignVCenter; }

    // A column of the record's icon or its text.
    explicit IContainerColumn(Field field, unsigned long headingStyle = defaultHeadingStyle(),
                              unsigned long dataStyle = defaultDataStyle());
    // A column of a text field of a record class derived from ICnrObj, read each
    // time a cell is drawn: IContainerColumn(&MyRecord::name).
    template <class Record>
    explicit IContainerColumn(IString Record::*field, unsigned long headingStyle = defaultHeadingStyle(),
                              unsigned long dataStyle = defaultDataStyle())
        : IContainerColumn(static_cast<IString ICnrObj::*>(field), headingStyle, dataStyle)
    {
    }
    virtual ~IContainerColumn();
    IContainerColumn(const IContainerColumn&) = delete;
    IContainerColumn& operator=(const IContainerColumn&) = delete;

    IContainerColumn& setHeadingText(const IString& text);
    const IString& headingText() const { return heading_; }
    unsigned long headingStyle() const { return headingStyle_; }
    IContainerColumn& setHeadingStyle(unsigned long style);
    unsigned long dataStyle() const { return dataStyle_; }
    IContainerColumn& setDataStyle(unsigned long style);

    // The width in pixels; a column that was never given one is 100 wide.
    unsigned long displayWidth() const;
    IContainerColumn& setDisplayWidth(unsigned long width);

    unsigned long separators() const { return separators_; }
    IContainerColumn& showSeparators(unsigned long separators = verticalSeparator | horizontalSeparator);

    // Cells of a column are read-only unless data update is enabled.
    bool isWriteable() const { return writeable_; }
    IContainerColumn& enableDataUpdate(bool enable = true)
    {
        writeable_ = enable;
        return *this;
    }
    IContainerColumn& disableDataUpdate() { return enableDataUpdate(false); }

    bool isIconColumn() const { return field_ == isIcon && !member_; }
    // What a cell of this column shows for record as text (empty for the icon column).
    const IString& textOf(const ICnrObj& record) const;
    // Stores text where this column reads it from (not for the icon column).
    void storeText(ICnrObj& record, const IString& text) const;

    ICnrCtl* container() const { return container_; }

private:
    friend class ICnrCtl;
    IContainerColumn(IString ICnrObj::*member, unsigned long headingStyle, unsigned long dataStyle);
    void changed();

    Field field_ = isIconText;
    IString ICnrObj::*member_ = nullptr;
    IString heading_;
    unsigned long headingStyle_;
    unsigned long dataStyle_;
    unsigned long width_ = 100;
    unsigned long separators_ = noSeparators;
    bool writeable_ = false;
    ICnrCtl* container_ = nullptr;
};
