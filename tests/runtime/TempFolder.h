/*
 * Creates a directory under the system's temporary path, points three environment variables into
 * it and deletes it with its contents on destruction. The object has to exist before the tested
 * code looks those variables up. The two free functions move whole files in binary mode, so line
 * ends and zero bytes stay as they are.
 */
#pragma once
// A fresh folder per test, removed afterwards; the registry and profile locations
// point into it so that nothing reaches the user's real files.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

class TempFolder {
public:
    TempFolder()
    {
        // mkdtemp overwrites the six X characters in place, so it needs a writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "textfile-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
        setenv("KELDRA_REGISTRY", (path_ / "registry").c_str(), 1);
        setenv("NORIX_USER_PROFILE", (path_ / "user.ini").c_str(), 1);
        setenv("NORIX_SYSTEM_PROFILE", (path_ / "system.ini").c_str(), 1);
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    // A copy would remove the same folder a second time, while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string file(const char* name) const { return (path_ / name).string(); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}
