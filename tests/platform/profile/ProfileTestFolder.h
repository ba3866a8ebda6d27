#pragma once
// A scratch folder per test, with the standard profiles (and the registry) pointed
// into it, and small helpers to look at what the profile service stores and returns.

#include "platform/profile/Profile.h"
#include "platform/profile/ProfileFile.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

class ProfileTestFolder : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return scratch_.file(name); }

    // A profile at name holding text, opened; the test closes it.
    HINI openWith(const std::string& name, const std::string& text)
    {
        writeBytes(path(name), text);
        return PrfOpenProfile(0, path(name).c_str());
    }

    // The data of a key, or nothing when the service reports failure.
    static std::optional<std::string> value(HINI profile, const char* application, const char* key)
    {
        std::uint32_t size = 0;
        if (!PrfQueryProfileSize(profile, application, key, &size))
            return std::nullopt;
        std::string data(size, '\x55');
        std::uint32_t length = size;
        char dummy;
        if (!PrfQueryProfileData(profile, application, key, size > 0 ? data.data() : &dummy, &length))
            return std::nullopt;
        if (length != size)
            return std::nullopt;
        return data;
    }

    // The names of a list (applications when application is null), or nothing on failure.
    static std::optional<std::vector<std::string>> names(HINI profile, const char* application)
    {
        const auto list = value(profile, application, nullptr);
        if (!list)
            return std::nullopt;
        std::vector<std::string> result;
        std::size_t pos = 0;
        while (pos < list->size() && (*list)[pos] != '\0') {
            const std::size_t end = list->find('\0', pos);
            result.push_back(list->substr(pos, end - pos));
            pos = end + 1;
        }
        EXPECT_EQ(pos + 1, list->size()) << "a list ends with one empty name";
        return result;
    }

    // Readers compare with the file once per clock tick; after this, a change that
    // another program made before is seen.
    static void waitForNextCheck()
    {
        const timespec interval = ProfileFile::CheckInterval();
        std::this_thread::sleep_for(
            2 * (std::chrono::seconds(interval.tv_sec) + std::chrono::nanoseconds(interval.tv_nsec)) +
            std::chrono::milliseconds(1));
    }

    static bool set(HINI profile, const char* application, const char* key, const std::string& data)
    {
        return PrfWriteProfileData(profile, application, key, data.data(), static_cast<std::uint32_t>(data.size()));
    }

    ScratchFolder scratch_;
    std::filesystem::path folder_{scratch_.path()};
};
