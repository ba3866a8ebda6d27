// The main window's settings in the user profile, its split canvas and its status line.

#include "ui/window/MainWindow.h"

#include "platform/corvane/windows/IColor.h"
#include "platform/corvane/windows/IFont.h"
#include "platform/corvane/windows/ISplitCanvas.h"
#include "platform/corvane/windows/IStaticText.h"
#include "resources/ResourceIds.h"
#include "store/KeyHandle.h"
#include "store/ScopedKey.h"
#include "store/ValueType.h"
#include "ui/tree/KeyRecord.h"

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <utility>

namespace {

constexpr std::uint32_t defaultSplitPercentage = 30;
constexpr unsigned long statusLineLimit = 1024;
constexpr std::uint8_t noAccess = 0;

// The decimal number at the start of text, up to the first non-digit.
long leadingNumber(const char* text)
{
    long number = 0;
    for (; *text >= '0' && *text <= '9'; ++text)
        number = number * 10 + (*text - '0');
    return number;
}

} // namespace

bool MainWindow::openSettings(KeyHandle& application, bool create)
{
    const KeyHandle profile = keyHandleForRoot(RootUserProfile);
    const IString name = resourceLibrary.loadString(StringId::settingsApplication);
    if (openSubKey(profile, name, noAccess, application))
        return true;
    return create && createSubKey(profile, name, application);
}

bool MainWindow::readDword(const KeyHandle& application, unsigned long nameId, std::uint32_t& value)
{
    std::uint8_t data[4] = {};
    std::uint32_t length = sizeof data;
    std::uint8_t type = 0;
    if (!queryValue(application, resourceLibrary.loadString(nameId), &type, data, &length))
        return false;
    value = data[0] | data[1] << 8 | data[2] << 16 | static_cast<std::uint32_t>(data[3]) << 24;
    return true;
}

void MainWindow::writeDword(const KeyHandle& application, unsigned long nameId, std::uint32_t value)
{
    const std::uint8_t data[4] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                                  static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
    setValue(application, resourceLibrary.loadString(nameId), ValueTypeDword, data, sizeof data);
}

void MainWindow::saveSettings()
{
    ScopedKey settings(*this);
    if (!settings.open([this](KeyHandle& key) { return openSettings(key, true); }))
        return;
    const KeyHandle& application = settings.handle();
    if (splitCanvas_)
        writeDword(application, StringId::splitPercentageName,
                   static_cast<std::uint32_t>(splitCanvas_->splitWindowPercentage(&keyTree)));
    writeDword(application, StringId::verticalSplitName, verticalSplit_);
    writeDword(application, StringId::statusLineOnName, statusLineOn_);

    const IRectangle frame = rect();
    std::ostringstream size;
    size << frame.width() << ',' << frame.height();
    const std::string text = size.str();
    setValue(application, resourceLibrary.loadString(StringId::windowSizeName), ValueTypeString,
             reinterpret_cast<const std::uint8_t*>(text.c_str()), static_cast<std::uint32_t>(text.size() + 1));
}

void MainWindow::loadSettings()
{
    ScopedKey settings(*this);
    if (settings.open([this](KeyHandle& key) { return openSettings(key, false); })) {
        const KeyHandle& application = settings.handle();
        // Stored inverted, because the toggles below turn each once.
        std::uint32_t value = 0;
        if (readDword(application, StringId::verticalSplitName, value))
            verticalSplit_ = value != 0 ? 0 : 1;
        if (readDword(application, StringId::statusLineOnName, value))
            statusLineOn_ = value != 0 ? 0 : 1;

        char size[256] = {};
        std::uint32_t length = sizeof size - 1;
        std::uint8_t type = 0;
        if (queryValue(application, resourceLibrary.loadString(StringId::windowSizeName), &type,
                       reinterpret_cast<std::uint8_t*>(size), &length)) {
            const long width = leadingNumber(size);
            const char* comma = std::strchr(size, ',');
            const long height = comma ? leadingNumber(comma + 1) : 0;
            sizeTo(ISize(width, height));
        }
    }
    toggleSplitOrientation();
    toggleStatusLine();
}

unsigned long MainWindow::storedSplitPercentage()
{
    ScopedKey settings(*this);
    if (!settings.open([this](KeyHandle& key) { return openSettings(key, false); }))
        return defaultSplitPercentage;
    std::uint32_t percentage = defaultSplitPercentage;
    // A share beyond the whole canvas would leave the list a negative one.
    if (!readDword(settings.handle(), StringId::splitPercentageName, percentage) || percentage > 100)
        percentage = defaultSplitPercentage;
    return percentage;
}

void MainWindow::toggleSplitOrientation()
{
    // The shares the user left on the canvas, or the stored one at the first call.
    const unsigned long treeShare =
        splitCanvas_ ? splitCanvas_->splitWindowPercentage(&keyTree) : storedSplitPercentage();
    const unsigned long listShare = splitCanvas_ ? splitCanvas_->splitWindowPercentage(&valueList) : 100 - treeShare;

    ISplitCanvas* canvas = nullptr;
    if (verticalSplit_ == 1) {
        canvas = new ISplitCanvas(WindowId::splitCanvas, this, this, ISplitCanvas::horizontalSplit);
        verticalSplit_ = 0;
        menuBar.setText(CommandId::splitBar, resourceLibrary.loadString(StringId::splitHorizontalText));
    } else {
        canvas = new ISplitCanvas(WindowId::splitCanvas, this, this, ISplitCanvas::verticalSplit);
        verticalSplit_ = 1;
        menuBar.setText(CommandId::splitBar, resourceLibrary.loadString(StringId::splitVerticalText));
    }
    // The window moved in last comes first: the list, then the tree on its left.
    valueList.setParent(canvas);
    valueList.setOwner(canvas);
    keyTree.setParent(canvas);
    keyTree.setOwner(canvas);
    canvas->setSplitWindowPercentage(&keyTree, treeShare);
    canvas->setSplitWindowPercentage(&valueList, listShare);

    setClient(canvas);
    // The status line outlives the canvas it was made for.
    if (statusLine_)
        statusLine_->setOwner(canvas);
    delete std::exchange(splitCanvas_, canvas);
}

void MainWindow::toggleStatusLine()
{
    if (statusLineOn_ == 1) {
        removeExtension(statusLine_);
        delete std::exchange(statusLine_, nullptr);
        statusLineOn_ = 0;
    } else {
        const IFont font(resourceLibrary.loadString(StringId::statusLineFace),
                         std::strtoul(resourceLibrary.loadString(StringId::statusLineSize), nullptr, 10));
        statusLine_ = new IStaticText(WindowId::statusLine, splitCanvas_, splitCanvas_, IRectangle(),
                                      IStaticText::defaultStyle());
        statusLine_->setFont(font);
        statusLine_->setAlignment(IStaticText::bottomLeft);
        statusLine_->setBackgroundColor(IColor(204, 204, 204));
        statusLine_->setForegroundColor(IColor(0, 0, 0));
        statusLine_->setLimit(statusLineLimit);
        addExtension(statusLine_, belowClient, font.maxCharHeight(), thinLine);
        statusLineOn_ = 1;
        if (KeyRecord* record = keyTree.selectedKey()) {
            IString path;
            setStatusText(record->displayPath(path));
        }
    }
    menuBar.checkItem(CommandId::statusBar, statusLineOn_ == 1);
}

void MainWindow::setStatusText(const IString& text)
{
    if (statusLine_)
        statusLine_->setText(text);
}
