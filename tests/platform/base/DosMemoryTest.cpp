/*
 * Checks the contract of DosAllocMem and DosFreeMem: return codes, block contents and access
 * rights. Blocks that may be touched are read and written directly in the test process. The two
 * cases that would harm it, a forbidden write and a shortage of address space, run in a child
 * process whose end is examined.
 */
#include "platform/base/DosMemory.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr std::uint32_t readWrite = PAG_COMMIT | PAG_READ | PAG_WRITE;

TEST(DosAllocMem, CommittedBlockIsZeroFilledAndWritable)
{
    // Covers a single byte, 4096 bytes, a size that is no multiple of 4096, and one megabyte.
    for (std::uint32_t size : {1u, 4096u, 5000u, 1u << 20}) {
        void* block = nullptr;
        ASSERT_EQ(DosAllocMem(&block, size, readWrite), NO_ERROR);
        auto* bytes = static_cast<unsigned char*>(block);
        std::uint32_t nonZero = 0;
        for (std::uint32_t i = 0; i < size; ++i) {
            nonZero += bytes[i] != 0;
            // Proves that the byte is writable and leaves it dirty, so a later round that got the
            // same memory back uncleared would count it as non-zero.
            bytes[i] = 0xa5;
        }
        EXPECT_EQ(nonZero, 0u) << "size " << size;
        EXPECT_EQ(DosFreeMem(block), NO_ERROR);
    }
}

TEST(DosAllocMem, BlocksDoNotOverlap)
{
    void* first = nullptr;
    void* second = nullptr;
    ASSERT_EQ(DosAllocMem(&first, 4096, readWrite), NO_ERROR);
    ASSERT_EQ(DosAllocMem(&second, 4096, readWrite), NO_ERROR);
    static_cast<char*>(first)[4095] = 1;
    EXPECT_EQ(static_cast<char*>(second)[0], 0);
    EXPECT_EQ(DosFreeMem(first), NO_ERROR);
    EXPECT_EQ(DosFreeMem(second), NO_ERROR);
}

TEST(DosAllocMem, RejectsInvalidArguments)
{
    void* block = nullptr;
    EXPECT_EQ(DosAllocMem(&block, 0, readWrite), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(DosAllocMem(nullptr, 4096, readWrite), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(DosAllocMem(&block, 4096, PAG_COMMIT), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(block, nullptr);
    EXPECT_EQ(DosFreeMem(nullptr), ERROR_INVALID_PARAMETER);
}

TEST(DosAllocMem, UncommittedBlockCannotBeTouched)
{
    void* block = nullptr;
    ASSERT_EQ(DosAllocMem(&block, 4096, PAG_READ | PAG_WRITE), NO_ERROR);
    // The death test writes in a child process, so the block here remains to be freed. The
    // volatile keeps the compiler from dropping the store.
    EXPECT_DEATH(static_cast<volatile char*>(block)[0] = 1, "");
    EXPECT_EQ(DosFreeMem(block), NO_ERROR);
}

#if defined(__SANITIZE_ADDRESS__)
#define TOVRIN_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TOVRIN_ADDRESS_SANITIZER 1
#endif
#endif

TEST(DosAllocMem, ReportsLackOfMemory)
{
#ifdef TOVRIN_ADDRESS_SANITIZER
    GTEST_SKIP() << "the sanitizer's shadow memory does not live with an address-space limit";
#else
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The limit of 256 MB applies to the child alone, and the 1 GB request cannot fit under
        // it.
        const rlimit limit{256u << 20, 256u << 20};
        setrlimit(RLIMIT_AS, &limit);
        void* block = nullptr;
        const APIRET result = DosAllocMem(&block, 1u << 30, readWrite);
        // _exit ends the child without running the test framework's remaining work a second time.
        _exit(result == ERROR_NOT_ENOUGH_MEMORY && block == nullptr ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
#endif
}

}
