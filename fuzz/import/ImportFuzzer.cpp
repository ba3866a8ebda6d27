// Feeds arbitrary bytes to the registration-entries reader, over a registry of its
// own in a temporary folder. Profile files named by the input are opened and read,
// but never written: no input can make the fuzzer write outside its folder.

#include "store/KeyHandle.h"
#include "store/RegistryStore.h"

#include "platform/keldra/Keldra.h"
#include "tests/support/ScratchFolder.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

// Made at the start of the run and removed at its end.
std::optional<ScratchFolder> scratch;

class ReadOnlyProfilesStore : public RegistryStore {
public:
    int setValue(const KeyHandle& key, const char* name, std::uint8_t type, const std::uint8_t* data,
                 std::uint32_t length) override
    {
        if (key.kind == KeyKindProfile)
            return 0;
        return RegistryStore::setValue(key, name, type, data, length);
    }
};

// Keeps the database small over a long run.
void clearRoots()
{
    for (KeldraKey root : {KeldraLocalMachine, KeldraUsers}) {
        char name[256];
        while (true) {
            std::uint32_t length = sizeof name;
            if (KeldraEnumKey(root, 0, name, &length, nullptr, nullptr, nullptr, nullptr) != KeldraSuccess)
                break;
            if (KeldraDeleteKey(root, name) != KeldraSuccess)
                std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    scratch.emplace();
    if (chdir(scratch->path().c_str()) != 0)
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static unsigned runs = 0;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    ReadOnlyProfilesStore store;
    std::uint8_t flag = 0;
    IString lastLine;
    int result = store.importFile(nullptr, in, &flag, lastLine);
    if (result != 0 && result != 1)
        std::abort();
    if (++runs % 2000 == 0)
        clearRoots();
    return 0;
}
