// The walk over the buttons on screen: only a showing button that nothing answers is reported, by its path.
#include "tests/app/ButtonBindings.h"

#include <gmock/gmock.h>

#include "engine/object/GameObject.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/widgets/Button.h"
#include "tests/support/GameTest.h"

namespace joinery::testing {
namespace {

// A press handler of the game's own, beside a button that has no listener.
class PressTaker final : public engine::Component, public engine::IPointerDownHandler {
public:
    void OnPointerDown(engine::PointerEventData&) override {}
};

class ButtonBindingsTest : public GameTest {
protected:
    engine::Button& Add(const char* name) {
        engine::GameObject& object = engine::RectTransform::Create(name, &window.GetGameObject()).GetGameObject();
        return object.AddComponent<engine::Button>();
    }

    engine::RectTransform& canvas = engine::RectTransform::Create("Canvas");
    engine::RectTransform& window = engine::RectTransform::Create("Window", &canvas.GetGameObject());
};

TEST_F(ButtonBindingsTest, OnlyAShowingButtonWithoutAnyHandlerIsReported) {
    Add("listened").OnClick().AddListener([] {});
    Add("pressTaker").GetGameObject().AddComponent<PressTaker>();
    Add("hidden").GetGameObject().SetActive(false);
    Add("unbound");
    engine::Button& cleared = Add("cleared");
    cleared.OnClick().AddListener([] {});
    cleared.OnClick().RemoveAllListeners();

    EXPECT_THAT(ButtonBindings::Unbound(canvas.GetGameObject()),
                ::testing::ElementsAre("Canvas/Window/unbound", "Canvas/Window/cleared"));
    window.GetGameObject().SetActive(false);
    EXPECT_THAT(ButtonBindings::Unbound(canvas.GetGameObject()), ::testing::IsEmpty()) << "a closed window";
}

}  // namespace
}  // namespace joinery::testing
