// Runs every stored input of a fuzz target through the target's own entry function,
// as a plain program built with the normal compiler and no libFuzzer, so that an
// input that once broke the code keeps being tried by every test run.
//
// Usage: replay FOLDER... (each file in the folders is one input). The entry
// function reports a fault by ending the process, as it does under libFuzzer; the
// name of the input that was running is printed just before it starts. A replay
// that finds no input fails too: an empty or misplaced corpus would test nothing.
//
// Everything a target writes lands in a scratch folder of the replay's own, the
// temporary folder included.

#include "tests/support/ScratchFolder.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
// Defined by the targets that need a set-up; libFuzzer calls it when present.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

std::vector<std::filesystem::path> inputsIn(const std::vector<std::filesystem::path>& folders)
{
    std::vector<std::filesystem::path> inputs;
    for (const auto& folder : folders) {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            if (entry.is_regular_file())
                inputs.push_back(std::filesystem::absolute(entry.path()));
        }
        if (error)
            std::fprintf(stderr, "replay: cannot read %s: %s\n", folder.c_str(), error.message().c_str());
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

bool readWhole(const std::filesystem::path& file, std::string& bytes)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER...\n", argv[0]);
        return 2;
    }
    const std::vector<std::filesystem::path> folders(argv + 1, argv + argc);
    const std::vector<std::filesystem::path> inputs = inputsIn(folders);
    if (inputs.empty()) {
        std::fprintf(stderr, "replay: no inputs found\n");
        return 1;
    }

    const ScratchFolder scratch;
    setenv("TMPDIR", scratch.path().c_str(), 1);
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);

    int unreadable = 0;
    for (const auto& input : inputs) {
        std::string bytes;
        if (!readWhole(input, bytes)) {
            std::fprintf(stderr, "replay: cannot read %s\n", input.c_str());
            ++unreadable;
            continue;
        }
        std::fprintf(stderr, "replay: %s\n", input.c_str());
        // A buffer of exactly the input's size, so that a sanitizer sees a read past its end.
        const auto data = std::make_unique<std::uint8_t[]>(bytes.size());
        std::copy(bytes.begin(), bytes.end(), data.get());
        LLVMFuzzerTestOneInput(data.get(), bytes.size());
    }
    std::printf("replayed %zu inputs\n", inputs.size() - static_cast<std::size_t>(unreadable));
    return unreadable == 0 ? 0 : 1;
}
