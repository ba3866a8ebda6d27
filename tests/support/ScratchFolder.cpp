/*
 * Makes the folder first, since the paths handed to redirect() are built from path_. Each
 * redirect() saves the variable's old value in saved_ before replacing it, and the destructor puts
 * those values back before it removes the folder.
 */
#include "tests/support/ScratchFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

ScratchFolder::ScratchFolder(const std::string& registryName)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tovrin-scratch-XXXXXX").string();
    // Without a folder of its own a test would write to the user's files: stop here.
    if (!mkdtemp(pattern.data()))
        std::abort();
    path_ = pattern;
    registry_ = file(registryName);
    std::filesystem::create_directory(file("help"));
    redirect("KELDRA_REGISTRY", registry_);
    redirect("NORIX_USER_PROFILE", userProfile());
    redirect("NORIX_SYSTEM_PROFILE", systemProfile());
    redirect("NORIX_HELP", file("help"));
    redirect("CUPS_SERVER", file("no-scheduler.sock"));
}

ScratchFolder::~ScratchFolder()
{
    for (const auto& [name, value] : saved_) {
        if (value)
            setenv(name.c_str(), value->c_str(), 1);
        else
            unsetenv(name.c_str());
    }
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string ScratchFolder::file(const std::string& name) const
{
    return (std::filesystem::path(path_) / name).string();
}

void ScratchFolder::setHelpFolder(const std::string& folder)
{
    // Bypasses redirect(): the value from before the test is already in saved_ and is the one to
    // restore, however often the folder changes.
    setenv("NORIX_HELP", folder.c_str(), 1);
}

void ScratchFolder::redirect(const char* name, const std::string& value)
{
    const char* before = std::getenv(name);
    // nullopt marks a variable that was unset, so that the destructor removes it instead of
    // leaving it empty.
    saved_.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
    setenv(name, value.c_str(), 1);
}
