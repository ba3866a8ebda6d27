#pragma once
// A folder of its own for one test (or one benchmark, or one fuzz run), made in the
// system's temporary folder and removed with everything in it when the object goes.
// While it lives, the registry (KELDRA_REGISTRY), both profiles (NORIX_USER_PROFILE,
// NORIX_SYSTEM_PROFILE) and the help folder (NORIX_HELP) point into it, so nothing
// reaches the user's real files, and CUPS_SERVER names a socket in it that nothing
// listens on, so that no print reaches the machine's queues (a PrivateScheduler
// made after it names its own); the variables are put back as they were afterwards.
// The help folder is an empty one until setHelpFolder names another. The registry is
// not created: the code under test does that.
//
//     ScratchFolder scratch;
//     writeBytes(scratch.file("in.reg"), "REGEDIT4\r\n");

#include <optional>
#include <string>
#include <utility>
#include <vector>

class ScratchFolder {
public:
    // registryName is where the registry goes, relative to the folder; folders on
    // its way are not made.
    explicit ScratchFolder(const std::string& registryName = "registry.db");
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return path_; }
    // A path in the folder; a name that is a whole path already stays as it is.
    std::string file(const std::string& name) const;
    const std::string& registry() const { return registry_; }
    std::string userProfile() const { return file("user.ini"); }
    std::string systemProfile() const { return file("system.ini"); }

    // Where the help file is looked for from now on.
    void setHelpFolder(const std::string& folder);

private:
    void redirect(const char* name, const std::string& value);

    std::string path_;
    std::string registry_;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};
