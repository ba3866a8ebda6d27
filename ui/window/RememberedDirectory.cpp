#include "ui/window/RememberedDirectory.h"

#include "platform/corvane/core/IResourceLibrary.h"
#include "resources/ResourceIds.h"
#include "store/KeyHandle.h"
#include "store/ValueType.h"

#include <cstdint>
#include <string>

namespace {

constexpr std::uint8_t noAccess = 0;
constexpr std::uint32_t storedLength = 256;

} // namespace

RememberedDirectory::RememberedDirectory(RegistryServiceStore& store, const IResourceLibrary& strings,
                                         unsigned long valueNameId, unsigned long patternId,
                                         bool patternWithoutApplication)
    : store_(store),
      settings_(store),
      applicationName_(strings.loadString(StringId::settingsApplication)),
      valueName_(strings.loadString(valueNameId))
{
    const IString pattern = strings.loadString(patternId);
    const KeyHandle profile = keyHandleForRoot(RootUserProfile);
    open_ = settings_.openSubKey(profile, applicationName_, noAccess);
    if (!open_) {
        if (patternWithoutApplication)
            proposal_ = pattern;
        return;
    }
    char stored[storedLength] = {};
    std::uint32_t length = storedLength;
    if (store_.queryValue(settings_.handle(), valueName_, nullptr, reinterpret_cast<std::uint8_t*>(stored), &length)) {
        stored[storedLength - 1] = '\0';
        proposal_ = IString(std::string(stored) + "/" + pattern.text());
        return;
    }
    open_ = settings_.createSubKey(profile, applicationName_);
    proposal_ = pattern;
}

void RememberedDirectory::remember(const IString& chosenFile)
{
    const std::string& file = chosenFile.text();
    const std::size_t slash = file.rfind('/');
    const std::string folder = slash == std::string::npos ? file : file.substr(0, slash);
    if (!open_)
        open_ = settings_.createSubKey(keyHandleForRoot(RootUserProfile), applicationName_);
    if (!open_)
        return;
    store_.setValue(settings_.handle(), valueName_, ValueTypeString,
                    reinterpret_cast<const std::uint8_t*>(folder.c_str()),
                    static_cast<std::uint32_t>(folder.size() + 1));
}
