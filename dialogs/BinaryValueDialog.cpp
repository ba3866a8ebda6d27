#include "dialogs/BinaryValueDialog.h"

#include "resources/ResourceIds.h"

namespace {

constexpr std::uint32_t bytesPerLine = 8;

} // namespace

BinaryValueDialog::BinaryValueDialog(IWindow* owner, unsigned long frameId, const IString& valueName, IString* bytes)
    : ValueEditDialog(owner, frameId, StringId::binaryEditorTitle, valueName),
      control_(EditorId::dataControl, &canvas(), bytesPerLine),
      bytes_(bytes)
{
    control_.setData(bytes_->view());
    control_.enableTabStop();
    control_.setFocus();
    placeDataControl(control_);
}

BinaryValueDialog::~BinaryValueDialog() = default;

bool BinaryValueDialog::storeValue()
{
    *bytes_ = IString(control_.data());
    return true;
}

bool BinaryValueDialog::isValueInvalid()
{
    return false;
}
