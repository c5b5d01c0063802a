/*
 * Checks the hand-driven clock that tests use in place of the device clock. It keeps a UTC time, a
 * local offset and a monotonic counter. Advancing moves UTC and the counter together, changing the
 * offset moves only local time, and setting the device time moves wall time but leaves the counter
 * alone. Each test starts from the same clock, at 12:00 UTC with an offset of three hours.
 */
#include "engine/time/TestClock.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/time/TimePrinting.h"

namespace engine {
namespace {

class TestClockTest : public ::testing::Test {
protected:
    const DateTime startUtc_{2024, 3, 10, 12, 0, 0, 0, DateTimeKind::Utc};
    const TimeSpan plusThree_ = TimeSpan::FromHours(3);
    // Has to be declared after the start time and the offset, because members are initialized in
    // declaration order and this one reads both.
    TestClock clock_{startUtc_, plusThree_};
};

TEST_F(TestClockTest, StartsAtTheGivenUtcTimeAndOffset) {
    EXPECT_EQ(clock_.UtcNow(), startUtc_);
    EXPECT_EQ(clock_.UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(clock_.Now(), DateTime(2024, 3, 10, 15));
    EXPECT_EQ(clock_.Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(clock_.LocalOffset(), plusThree_);
    EXPECT_EQ(clock_.MonotonicSeconds(), 0.0);

    DateTimeOffset now = clock_.NowOffset();
    EXPECT_EQ(now.ClockDateTime(), DateTime(2024, 3, 10, 15));
    EXPECT_EQ(now.Offset(), plusThree_);
    EXPECT_EQ(now.UtcDateTime(), startUtc_);
}

TEST_F(TestClockTest, AdvanceMovesWallAndMonotonicTimeTogether) {
    clock_.Advance(TimeSpan::FromMinutes(90));
    EXPECT_EQ(clock_.Now(), DateTime(2024, 3, 10, 16, 30));
    EXPECT_DOUBLE_EQ(clock_.MonotonicSeconds(), 5400.0);

    clock_.JumpDays(2);
    EXPECT_EQ(clock_.Now(), DateTime(2024, 3, 12, 16, 30));
    // A jump of days also counts as time that passed: 5400 s from the 90 minutes plus two days of
    // 86,400 s.
    EXPECT_DOUBLE_EQ(clock_.MonotonicSeconds(), 5400.0 + 2 * 86400.0);
}

// A thousand steps of 0.001 s must give exactly one second. The UTC check is an exact comparison,
// so any rounding error left by a single step would fail it.
TEST_F(TestClockTest, ManySmallFrameStepsAddUpWithoutDrift) {
    for (int i = 0; i < 1000; ++i) clock_.AdvanceSeconds(0.001);
    EXPECT_EQ(clock_.UtcNow(), startUtc_ + TimeSpan::FromSeconds(1));
    // A step below a millisecond still counts: the clock keeps ticks, not milliseconds.
    clock_.AdvanceSeconds(0.0001);
    // With 10,000,000 ticks per second, 0.0001 s is 1000 ticks. Rounding each step to
    // milliseconds, as TimeSpan::FromSeconds does, would lose it.
    EXPECT_EQ(clock_.UtcNow() - startUtc_, TimeSpan(TimeSpan::TicksPerSecond + 1000));
    EXPECT_DOUBLE_EQ(clock_.MonotonicSeconds(), 1.0001);
}

TEST_F(TestClockTest, TimeCannotBeAdvancedBackwards) {
    EXPECT_THROW(clock_.Advance(TimeSpan(-1)), std::invalid_argument);
    EXPECT_THROW(clock_.AdvanceSeconds(-0.5), std::invalid_argument);
    EXPECT_THROW(clock_.AdvanceSeconds(std::nan("")), std::invalid_argument);
    EXPECT_THROW(clock_.JumpDays(-1), std::invalid_argument);
    // The refused calls must leave both times as they were, not just throw.
    EXPECT_EQ(clock_.UtcNow(), startUtc_);
    EXPECT_EQ(clock_.MonotonicSeconds(), 0.0);
}

// The server-time estimate is taken on absolute time, so a time-zone change must not move it.
TEST_F(TestClockTest, AnOffsetChangeMovesLocalTimeButKeepsTheAbsoluteTime) {
    DateTimeOffset before = clock_.NowOffset();
    clock_.SetOffset(TimeSpan::FromHours(-4));
    EXPECT_EQ(clock_.UtcNow(), startUtc_);
    EXPECT_EQ(clock_.Now(), DateTime(2024, 3, 10, 8));
    // Subtracting two DateTimeOffset values compares UTC, so the local jump from 15:00 to 08:00
    // gives a difference of zero.
    EXPECT_EQ(clock_.NowOffset() - before, TimeSpan::Zero());
    EXPECT_EQ(clock_.MonotonicSeconds(), 0.0);
}

TEST_F(TestClockTest, SettingTheDeviceTimeBackwardsMovesWallTimeButNotMonotonicTime) {
    clock_.AdvanceSeconds(10);
    DateTimeOffset before = clock_.NowOffset();
    // A Local value is converted with the current offset: 14:00:10 minus three hours is 11:00:10
    // UTC. The local clock stood at 15:00:10, so this sets it back by one hour.
    clock_.SetDeviceTime(DateTime(2024, 3, 10, 14, 0, 10, 0, DateTimeKind::Local));
    EXPECT_EQ(clock_.Now(), DateTime(2024, 3, 10, 14, 0, 10));
    EXPECT_EQ(clock_.UtcNow(), DateTime(2024, 3, 10, 11, 0, 10));
    EXPECT_EQ(clock_.NowOffset() - before, TimeSpan::FromHours(-1));
    EXPECT_DOUBLE_EQ(clock_.MonotonicSeconds(), 10.0);

    // The counter carries on from 10 s, so a duration measured with it is unaffected by the device
    // time change.
    clock_.Advance(TimeSpan::FromSeconds(5));
    EXPECT_DOUBLE_EQ(clock_.MonotonicSeconds(), 15.0);
}

TEST_F(TestClockTest, DeviceTimeGivenInUtcIsTakenAsUtc) {
    clock_.SetDeviceTime(DateTime(2024, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(clock_.UtcNow(), DateTime(2024, 1, 1));
    // A value of Unspecified kind is read as local time, so it is Now that matches it, whereas the
    // Utc value above matched UtcNow.
    clock_.SetDeviceTime(DateTime(2024, 1, 1));
    EXPECT_EQ(clock_.Now(), DateTime(2024, 1, 1));
}

// The offset has to satisfy the same rules as a DateTimeOffset, in the constructor and in
// SetOffset alike, because NowOffset builds one from it. 90 seconds is not a whole minute and 15
// hours is over the limit, while -570 minutes, or -9:30, is fine.
TEST_F(TestClockTest, RejectsOffsetsADateTimeOffsetCannotHold) {
    EXPECT_THROW(clock_.SetOffset(TimeSpan::FromSeconds(90)), std::invalid_argument);
    EXPECT_THROW(clock_.SetOffset(TimeSpan::FromHours(15)), std::invalid_argument);
    EXPECT_THROW(TestClock(startUtc_, TimeSpan::FromHours(-15)), std::invalid_argument);
    EXPECT_EQ(clock_.LocalOffset(), plusThree_);
    EXPECT_NO_THROW(clock_.SetOffset(TimeSpan::FromMinutes(-570)));
}

}  // namespace
}  // namespace engine
