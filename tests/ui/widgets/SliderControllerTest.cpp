// The slider's plus and minus steps: the value moves by the step inside its range and is written truncated.
#include "ui/widgets/SliderController.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/GameTest.h"

namespace ui::testing {
namespace {

// The slider, its text and both buttons are built by hand and joined by Bind, so no prefab is
// needed.
class SliderControllerTest : public joinery::testing::GameTest {
protected:
    SliderControllerTest() {
        engine::GameObject& root = engine::GameObject::Create("Slider");
        slider = &root.AddComponent<engine::Slider>();
        text = &engine::GameObject::Create("Value", &root).AddComponent<engine::Text>();
        minus = &engine::GameObject::Create("Minus", &root).AddComponent<engine::UIButton>();
        plus = &engine::GameObject::Create("Plus", &root).AddComponent<engine::UIButton>();
        controller = &root.AddComponent<SliderController>();
        // Bind comes last because it takes all four parts by reference. The buttons step the
        // slider from here on.
        controller->Bind(*slider, *text, *minus, *plus);
    }

    engine::Slider* slider = nullptr;
    engine::Text* text = nullptr;
    engine::UIButton* minus = nullptr;
    engine::UIButton* plus = nullptr;
    SliderController* controller = nullptr;
};

TEST_F(SliderControllerTest, StepsMoveTheValueInsideItsRangeAndWriteItTruncated) {
    struct Case {
        bool wholeNumbers;
        float start;
        float step;
        float value;
        const char* text;
    };
    // At the ends a step changes nothing: 20 + 1 stays 20 and 1 - 1 stays 1. A step that only
    // partly fits goes to the end, so 19.5 + 1 gives 20. The text drops decimals instead of
    // rounding, so 3.7 is written as 3.
    for (const Case& c :
         {Case{true, 5.0f, 1.0f, 6.0f, "6"}, Case{true, 5.0f, -1.0f, 4.0f, "4"}, Case{true, 20.0f, 1.0f, 20.0f, "20"},
          Case{true, 1.0f, -1.0f, 1.0f, "1"}, Case{true, 3.0f, 5.0f, 8.0f, "8"}, Case{false, 2.7f, 1.0f, 3.7f, "3"},
          Case{false, 19.5f, 1.0f, 20.0f, "20"}}) {
        // One slider serves all the cases, so range and number mode are set before the start
        // value. Still in whole numbers, the slider could not start at 2.7.
        slider->SetMinValue(1.0f);
        slider->SetMaxValue(20.0f);
        slider->SetWholeNumbers(c.wholeNumbers);
        slider->SetValue(c.start);
        // One method serves both directions; the sign of the step decides.
        controller->SliderButtonDown(c.step);
        EXPECT_FLOAT_EQ(slider->Value(), c.value) << c.start << " + " << c.step;
        EXPECT_EQ(text->GetText(), c.text) << c.start << " + " << c.step;
    }
}

TEST_F(SliderControllerTest, TheButtonsStepByOne) {
    // The maximum is raised first so that the start value of 4 lies inside the range.
    slider->SetMaxValue(10.0f);
    slider->SetWholeNumbers(true);
    slider->SetValue(4.0f);
    plus->OnClick().Invoke();
    plus->OnClick().Invoke();
    minus->OnClick().Invoke();
    // 4 + 1 + 1 - 1 = 5, so a click moves exactly one step and minus undoes one plus.
    EXPECT_FLOAT_EQ(slider->Value(), 5.0f);
    EXPECT_EQ(text->GetText(), "5");
}

}  // namespace
}  // namespace ui::testing
