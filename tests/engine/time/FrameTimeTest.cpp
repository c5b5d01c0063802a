/*
 * Checks the frame clock, where each BeginFrame call advances a frame count and two running
 * totals, one multiplied by the time scale and one not. The state is static and shared by the
 * whole process, so the fixture resets it around each test.
 */
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

class FrameTimeTest : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    // Resetting afterwards as well keeps a changed scale from leaking into other suites in the
    // same binary.
    void TearDown() override { Time::Reset(); }
};

TEST_F(FrameTimeTest, FramesAccumulateScaledAndUnscaledTime) {
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(Time::TimeScale(), 1.0f);

    Time::BeginFrame(0.25f);
    Time::SetTimeScale(2.0f);
    // The scale applies from the next frame on; the current delta stays as it was read.
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.25f);
    Time::BeginFrame(0.5f);

    EXPECT_EQ(Time::FrameCount(), 2);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.5f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.0f);
    EXPECT_DOUBLE_EQ(Time::UnscaledTimeSinceStart(), 0.75);
    // The first frame ran at scale 1 and the second at scale 2: 0.25 * 1 + 0.5 * 2 = 1.25. The
    // unscaled total is 0.25 + 0.5.
    EXPECT_DOUBLE_EQ(Time::TimeSinceStart(), 1.25);
}

TEST_F(FrameTimeTest, ScaleZeroPausesScaledTimeOnly) {
    Time::SetTimeScale(0.0f);
    Time::BeginFrame(0.5f);
    Time::BeginFrame(0.5f);
    EXPECT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_EQ(Time::TimeSinceStart(), 0.0);
    EXPECT_DOUBLE_EQ(Time::UnscaledTimeSinceStart(), 1.0);
    EXPECT_EQ(Time::FrameCount(), 2);
}

// The one good frame beforehand gives the state something to lose, so a partial update before the
// throw would show in the checks at the end.
TEST_F(FrameTimeTest, RejectsNegativeAndNonFiniteValuesWithoutChangingState) {
    Time::BeginFrame(0.1f);
    const float bad[] = {-0.01f, std::numeric_limits<float>::infinity(), std::nanf("")};
    for (float value : bad) {
        EXPECT_THROW(Time::BeginFrame(value), std::invalid_argument) << value;
        EXPECT_THROW(Time::SetTimeScale(value), std::invalid_argument) << value;
    }
    EXPECT_EQ(Time::FrameCount(), 1);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.1f);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(FrameTimeTest, ResetReturnsToBeforeTheFirstFrame) {
    Time::SetTimeScale(3.0f);
    Time::BeginFrame(0.2f);
    Time::Reset();
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_EQ(Time::UnscaledDeltaTime(), 0.0f);
    EXPECT_EQ(Time::TimeSinceStart(), 0.0);
    EXPECT_EQ(Time::UnscaledTimeSinceStart(), 0.0);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

}  // namespace
}  // namespace engine
