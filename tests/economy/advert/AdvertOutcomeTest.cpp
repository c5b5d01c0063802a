// An advert's end as every paying button hears it: only a finished advert pays, a failed one says no advert is
// ready and a skipped one says it was skipped.
#include <gtest/gtest.h>

#include "core/lang/LangManager.h"
#include "economy/advert/AdvertOutcome.h"
#include "tests/economy/advert/AdvertTest.h"

namespace economy::testing {
namespace {

class AdvertOutcomeTest : public AdvertTest {};

TEST_F(AdvertOutcomeTest, OnlyAFinishedAdvertPaysAndTheOthersSayWhy) {
    const struct {
        ShowResult result;
        bool pays;
        std::string_view message;
    } cases[] = {{ShowResult::Finished, true, {}},
                 {ShowResult::Failed, false, AdvertManager::NOT_READY_LABEL},
                 {ShowResult::Skipped, false, AdvertOutcome::SKIPPED_LABEL}};
    for (const auto& c : cases) {
        if (dialog->IsActive()) dialog->CloseWindow();
        Step(0.1f);
        EXPECT_EQ(AdvertOutcome::Finished(c.result, "test"), c.pays) << static_cast<int>(c.result);
        Step(0.1f);
        EXPECT_EQ(Message(), c.message.empty() ? std::string() : LangManager::Translate(c.message))
            << static_cast<int>(c.result);
    }
}

}  // namespace
}  // namespace economy::testing
