// The easing curves: their ends, their overshoot and the shape in between.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/Ease.h"

namespace engine {
namespace {

struct Curve {
    Ease ease;
    const char* name;
    bool overshoots;  // leaves 0..1 on the way
};

// Both loops over all curves run from this table, so an easing that is missing here is left out of
// the end point and range checks. The name is there only to identify the curve in a failure
// message.
const std::vector<Curve> kCurves{
    {Ease::Linear, "Linear", false},
    {Ease::InQuad, "InQuad", false},
    {Ease::OutQuad, "OutQuad", false},
    {Ease::InOutQuad, "InOutQuad", false},
    {Ease::InCubic, "InCubic", false},
    {Ease::OutCubic, "OutCubic", false},
    {Ease::InOutCubic, "InOutCubic", false},
    {Ease::InBack, "InBack", true},
    {Ease::OutBack, "OutBack", true},
    {Ease::InOutBack, "InOutBack", true},
    {Ease::InElastic, "InElastic", true},
    {Ease::OutElastic, "OutElastic", true},
    {Ease::InOutElastic, "InOutElastic", true},
};

TEST(EaseTest, EveryCurveRunsFromZeroToOneAndClampsItsInput) {
    for (const Curve& curve : kCurves) {
        // The ends get a small tolerance because some curves reach them through floating-point
        // formulas that need not give exactly 0 or 1.
        EXPECT_NEAR(Eased(curve.ease, 0.0f), 0.0f, 1e-6f) << curve.name;
        EXPECT_NEAR(Eased(curve.ease, 1.0f), 1.0f, 1e-6f) << curve.name;
        // Exact equality is right here: an input outside 0..1 is clamped first, so both calls
        // evaluate the curve at the same point.
        EXPECT_EQ(Eased(curve.ease, -0.5f), Eased(curve.ease, 0.0f)) << curve.name;
        EXPECT_EQ(Eased(curve.ease, 1.5f), Eased(curve.ease, 1.0f)) << curve.name;
    }
}

TEST(EaseTest, OnlyBackAndElasticLeaveTheRangeAndTheOthersNeverGoBack) {
    for (const Curve& curve : kCurves) {
        // Starting from the limits 0 and 1 means that only values outside them can move these two,
        // so the check below needs no tolerance.
        float lowest = 0.0f;
        float highest = 1.0f;
        bool monotonic = true;
        float previous = 0.0f;
        // Samples the inside in steps of 0.01. The ends are left out because they may be off by a
        // rounding error, which would count as an overshoot here.
        for (int step = 1; step < 100; ++step) {
            const float value = Eased(curve.ease, static_cast<float>(step) / 100.0f);
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
            monotonic = monotonic && value >= previous;
            previous = value;
        }
        // Works in both directions: a back or elastic curve that stays inside the range fails just
        // like a plain curve that leaves it.
        EXPECT_EQ(lowest < 0.0f || highest > 1.0f, curve.overshoots) << curve.name;
        if (!curve.overshoots) {
            EXPECT_TRUE(monotonic) << curve.name;
        }
    }
}

TEST(EaseTest, InAndOutMirrorEachOtherAndInOutMeetsHalfwayAtTheMiddle) {
    const std::vector<std::vector<Ease>> families{{Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
                                                  {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
                                                  {Ease::InBack, Ease::OutBack, Ease::InOutBack},
                                                  {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic}};
    for (const auto& family : families) {
        // An Out curve is its In curve turned by half a turn: InQuad at 0.3 is 0.09, OutQuad at
        // 0.7 is 0.91, and 1 - 0.91 gives 0.09 again.
        for (float t : {0.1f, 0.3f, 0.7f}) EXPECT_NEAR(Eased(family[0], t), 1.0f - Eased(family[1], 1.0f - t), 1e-5f);
        EXPECT_NEAR(Eased(family[2], 0.5f), 0.5f, 1e-5f);
    }
    // The mirror check would also pass for a pair of equally wrong curves, so two known values pin
    // down the powers: 0.5 squared and 0.5 cubed.
    EXPECT_FLOAT_EQ(Eased(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Eased(Ease::InCubic, 0.5f), 0.125f);
}

}  // namespace
}  // namespace engine
