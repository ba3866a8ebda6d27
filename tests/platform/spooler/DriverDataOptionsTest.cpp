/*
 * Checks how DriverDataOptions stores job options in a DRIVDATA block and reads them back. Each
 * test sizes a byte vector with blockSize, fills it with writeBlock and looks at it through
 * asBlock; the block's cb field limits what read takes from it.
 */
#include "platform/spooler/DriverDataOptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The result points into bytes, so it is valid only until the vector reallocates.
DRIVDATA* asBlock(std::vector<unsigned char>& bytes)
{
    return reinterpret_cast<DRIVDATA*>(bytes.data());
}

TEST(DriverDataOptions, BlockHoldsItsSizeAndReadsBackItsOptions)
{
    const JobOptions options{{"copies", "2"}, {"media", "iso_a4_210x297mm"}, {"job-sheets", "none,none"}};
    std::vector<unsigned char> bytes(DriverDataOptions::blockSize(options));
    DriverDataOptions::writeBlock(asBlock(bytes), bytes.size(), "Office", options);
    EXPECT_EQ(static_cast<std::size_t>(asBlock(bytes)->cb), bytes.size());
    EXPECT_STREQ(asBlock(bytes)->szDeviceName, "Office");
    EXPECT_EQ(DriverDataOptions::read(asBlock(bytes)), options);
}

TEST(DriverDataOptions, RewriteInPlaceKeepsTheSizeAndRefusesWhatDoesNotFit)
{
    const JobOptions options{{"copies", "1"}};
    std::vector<unsigned char> bytes(DriverDataOptions::blockSize(options));
    DriverDataOptions::writeBlock(asBlock(bytes), bytes.size(), "Office", options);

    JobOptions changed = options;
    DriverDataOptions::set(changed, "copies", "12");
    // copies grows by one byte and sides is new, so the block needs room beyond the copies=1 that
    // blockSize was asked for.
    DriverDataOptions::set(changed, "sides", "two-sided-long-edge");
    ASSERT_TRUE(DriverDataOptions::rewrite(asBlock(bytes), changed));
    EXPECT_EQ(static_cast<std::size_t>(asBlock(bytes)->cb), bytes.size());
    EXPECT_EQ(DriverDataOptions::read(asBlock(bytes)), changed);

    // A value as long as the whole block cannot fit. The refused rewrite must leave the earlier
    // options readable.
    const JobOptions huge{{"job-name", std::string(bytes.size(), 'x')}};
    EXPECT_FALSE(DriverDataOptions::rewrite(asBlock(bytes), huge));
    EXPECT_EQ(DriverDataOptions::read(asBlock(bytes)), changed);
}

TEST(DriverDataOptions, CutShortBlockGivesItsWholeOptions)
{
    const JobOptions options{{"copies", "3"}, {"sides", "one-sided"}};
    std::vector<unsigned char> bytes(DriverDataOptions::blockSize(options));
    DriverDataOptions::writeBlock(asBlock(bytes), bytes.size(), "Office", options);
    // Cut inside the second value: only the first option is whole.
    asBlock(bytes)->cb = static_cast<std::int32_t>(offsetof(DRIVDATA, abGeneralData) + 7 + 2 + 6 + 3);
    // The 18 data bytes left are copies and 3 with a closing byte each (7 + 2), sides with its own
    // (6), and the letters one (3).
    EXPECT_EQ(DriverDataOptions::read(asBlock(bytes)), (JobOptions{{"copies", "3"}}));
}

} // namespace
