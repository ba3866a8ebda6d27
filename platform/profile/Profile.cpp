#include "platform/profile/Profile.h"

#include "platform/profile/ProfileFile.h"
#include "platform/profile/ProfileFileCache.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <pwd.h>
#include <string>
#include <unistd.h>

namespace {

struct StandardProfile {
    std::string path; // as the environment gave it
    std::shared_ptr<ProfileFile> file;
};

struct OpenProfiles {
    ProfileFileCache files;
    std::mutex mutex;
    std::map<HINI, std::shared_ptr<ProfileFile>> byHandle;
    StandardProfile user;
    StandardProfile system;
    HINI lastHandle = 0;
};

// Never destroyed, so that threads still running at exit find it intact.
OpenProfiles& openProfiles()
{
    static OpenProfiles* profiles = new OpenProfiles;
    return *profiles;
}

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::string homeFolder()
{
    std::string home = environment("HOME");
    if (!home.empty())
        return home;
    passwd entry;
    passwd* found = nullptr;
    char buffer[4096];
    if (::getpwuid_r(::getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found != nullptr)
        return found->pw_dir;
    return "";
}

// Read at every call, so that a change of the environment moves the profile too.
std::string standardPath(bool user)
{
    std::string path = environment(user ? "NORIX_USER_PROFILE" : "NORIX_SYSTEM_PROFILE");
    if (!path.empty())
        return path;
    std::string config = environment("XDG_CONFIG_HOME");
    if (config.empty()) {
        const std::string home = homeFolder();
        if (home.empty())
            return "";
        config = home + "/.config";
    }
    return config + (user ? "/norix/user.ini" : "/norix/system.ini");
}

std::shared_ptr<ProfileFile> findProfile(HINI profile)
{
    OpenProfiles& profiles = openProfiles();
    if (profile == ProfileUser || profile == ProfileSystem) {
        const bool user = profile == ProfileUser;
        const std::string path = standardPath(user);
        if (path.empty())
            return nullptr;
        std::lock_guard<std::mutex> guard(profiles.mutex);
        StandardProfile& standard = user ? profiles.user : profiles.system;
        if (!standard.file || standard.path != path) {
            standard.file = profiles.files.find(path);
            standard.path = path;
        }
        return standard.file;
    }
    std::lock_guard<std::mutex> guard(profiles.mutex);
    const auto found = profiles.byHandle.find(profile);
    return found != profiles.byHandle.end() ? found->second : nullptr;
}

bool copyOut(const std::string& bytes, void* buffer, std::uint32_t* bufferLength)
{
    const std::size_t length = std::min<std::size_t>(bytes.size(), *bufferLength);
    if (length > 0)
        std::memcpy(buffer, bytes.data(), length);
    *bufferLength = static_cast<std::uint32_t>(length);
    return true;
}

} // namespace

HAB WinQueryAnchorBlock(HWND)
{
    return 1;
}

HINI PrfOpenProfile(HAB, const char* fileName)
{
    try {
        if (fileName == nullptr || *fileName == '\0')
            return 0;
        OpenProfiles& profiles = openProfiles();
        auto file = profiles.files.find(fileName);
        if (!file || !file->validate())
            return 0;
        std::lock_guard<std::mutex> guard(profiles.mutex);
        HINI handle = profiles.lastHandle;
        do
            ++handle;
        while (handle == 0 || handle == ProfileUser || handle == ProfileSystem || profiles.byHandle.contains(handle));
        profiles.lastHandle = handle;
        profiles.byHandle.emplace(handle, std::move(file));
        return handle;
    } catch (...) {
        return 0;
    }
}

bool PrfCloseProfile(HINI profile)
{
    try {
        OpenProfiles& profiles = openProfiles();
        std::shared_ptr<ProfileFile> file;
        {
            std::lock_guard<std::mutex> guard(profiles.mutex);
            const auto found = profiles.byHandle.find(profile);
            if (found == profiles.byHandle.end())
                return false;
            file = std::move(found->second);
            profiles.byHandle.erase(found);
        }
        profiles.files.closed(std::move(file));
        return true;
    } catch (...) {
        return false;
    }
}

bool PrfQueryProfileSize(HINI profile, const char* application, const char* key, std::uint32_t* size)
{
    try {
        if (size == nullptr || (application == nullptr && key != nullptr))
            return false;
        const auto file = findProfile(profile);
        return file && file->read([&](const ProfileDocument& document) {
            if (application == nullptr) {
                *size = static_cast<std::uint32_t>(document.applicationList().size());
                return true;
            }
            if (key == nullptr) {
                const std::string* keys = document.keyList(application);
                if (keys == nullptr)
                    return false;
                *size = static_cast<std::uint32_t>(keys->size());
                return true;
            }
            const auto valueSize = document.valueSize(application, key);
            if (!valueSize)
                return false;
            *size = static_cast<std::uint32_t>(*valueSize);
            return true;
        });
    } catch (...) {
        return false;
    }
}

bool PrfQueryProfileStamp(HINI profile, std::uint64_t* stamp)
{
    try {
        if (stamp == nullptr)
            return false;
        const auto file = findProfile(profile);
        return file && file->version(*stamp);
    } catch (...) {
        return false;
    }
}

bool PrfQueryProfileData(HINI profile, const char* application, const char* key, void* buffer,
                         std::uint32_t* bufferLength)
{
    try {
        if (buffer == nullptr || bufferLength == nullptr || (application == nullptr && key != nullptr))
            return false;
        const auto file = findProfile(profile);
        return file && file->read([&](const ProfileDocument& document) {
            if (application == nullptr)
                return copyOut(document.applicationList(), buffer, bufferLength);
            if (key == nullptr) {
                const std::string* keys = document.keyList(application);
                return keys != nullptr && copyOut(*keys, buffer, bufferLength);
            }
            const auto value = document.value(application, key);
            return value && copyOut(*value, buffer, bufferLength);
        });
    } catch (...) {
        return false;
    }
}

bool PrfWriteProfileData(HINI profile, const char* application, const char* key, const void* data, std::uint32_t length)
{
    try {
        if (application == nullptr || (key == nullptr && data != nullptr))
            return false;
        const auto file = findProfile(profile);
        return file && file->write([&](ProfileDocument& document) {
            if (key == nullptr)
                return document.removeApplication(application);
            if (data == nullptr)
                return document.removeKey(application, key);
            return document.setValue(application, key, std::string_view(static_cast<const char*>(data), length));
        });
    } catch (...) {
        return false;
    }
}
