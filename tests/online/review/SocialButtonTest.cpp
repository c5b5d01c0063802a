// The social link's icon follows the interface language: the Russian network's for Russian, the other one's for any
// other language, switched when the language changes.
#include "online/review/SocialButtonController.h"

#include <gtest/gtest.h>

#include "core/lang/LangManager.h"
#include "core/utils/AssetFolder.h"
#include "engine/look/Theme.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/GameTest.h"

namespace online::testing {
namespace {

class SocialButtonTest : public joinery::testing::GameTest {};

TEST_F(SocialButtonTest, TheIconFollowsTheLanguage) {
    engine::GameObject& button = engine::GameObject::Create("socialPage");
    engine::RectTransform::Require(button);
    SocialButtonController& social =
        SocialButtonController::Build(engine::Theme::Load(AssetFolder::Path() / "theme.json"), button);
    LangManager::Instance().ChangeLanguage(SystemLanguage::English);
    Step();
    EXPECT_FALSE(social.vkImage->ActiveSelf());
    EXPECT_TRUE(social.facebookImage->ActiveSelf());
    const struct {
        SystemLanguage language;
        bool russianIcon;
    } steps[] = {{SystemLanguage::Russian, true}, {SystemLanguage::English, false}, {SystemLanguage::Russian, true}};
    for (const auto& step : steps) {
        LangManager::Instance().ChangeLanguage(step.language);
        Step();
        EXPECT_EQ(social.vkImage->ActiveSelf(), step.russianIcon);
        EXPECT_EQ(social.facebookImage->ActiveSelf(), !step.russianIcon);
    }
}

}  // namespace
}  // namespace online::testing
