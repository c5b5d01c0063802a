// The single-line input: focus by a press, typing through the EventSystem, keys and the clipboard, the caret under
// the pointer, the part of a long text that shows, and what is drawn for the caret and the selection.
#include "engine/widgets/InputField.h"

#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "engine/ui/Clipboard.h"
#include "engine/ui/KeyCode.h"
#include "engine/widgets/UiImage.h"
#include "tests/engine/widgets/WidgetTest.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Text at size 20 measures 11 pixels per code point until real font metrics are bound.
constexpr float Advance = 11.0f;
constexpr float TextLeft = 105.0f;  // the field at x 100, its text inset 5
// This is the middle of the field's height, since the field covers y 100 to 140. Pointer events
// sent at this height land inside its text area.
constexpr float TextY = 120.0f;

// Each test starts with an empty, unfocused field and its own in-memory clipboard. Input goes in
// through the EventSystem, and what the field reports is logged in changes, ends and textInput, so
// a test can compare whole sequences and catch a missing or doubled notification.
class InputFieldTest : public WidgetTest {
protected:
    // A 300 x 40 field at (100, 100) whose text and placeholder fill it 5 units in from each edge.
    InputFieldTest() {
        // Installed before the field is used, so copy and paste go through the same object that
        // the tests read and fill.
        Clipboard::Install(clipboard);
        GameObject& object = Place("Name", Root(), {100, 100}, {300, 40}).GetGameObject();
        object.AddComponent<UiImage>();
        field = &object.AddComponent<InputField>();
        text = &Fill("Text", object, 5).GetGameObject().AddComponent<Text>();
        // The size must stay 20, because Advance is the width of a code point at that size and the
        // expected x positions are computed from it.
        text->SetFontSize(20);
        placeholder = &Fill("Placeholder", object, 5).GetGameObject().AddComponent<Text>();
        placeholder->SetText("Enter a name");
        field->SetTextComponent(text);
        field->SetPlaceholder(placeholder);
        field->OnValueChanged().AddListener([this](const std::string& value) { changes.push_back(value); });
        field->OnEndEdit().AddListener([this](const std::string& value) { ends.push_back(value); });
        // This subscription is made on the current EventSystem, not on the field, and its lambda
        // holds this. The token is kept so that the destructor can take it back.
        textInputToken =
            EventSystem::Current().TextInputWanted().Subscribe([this](bool on) { textInput.push_back(on); });
    }
    // The body runs before the members are destroyed, so the listener is gone while the textInput
    // vector it writes to still exists. Installing null then takes this test's clipboard out of
    // global use.
    ~InputFieldTest() override {
        EventSystem::Current().TextInputWanted().Unsubscribe(textInputToken);
        Clipboard::Install(nullptr);
    }

    static void Type(std::string_view typed) { EventSystem::Current().ProcessText(typed); }
    // Sends the press and the release, so no key stays held for the next step. A modifier pressed
    // beforehand stays down, which WithModifier relies on.
    static void Key(std::int32_t key) {
        EventSystem::Current().ProcessKey({true, key});
        EventSystem::Current().ProcessKey({false, key});
    }
    // The modifier goes down first and comes up last, so it is held for the whole press and
    // release of the other key.
    static void WithModifier(std::int32_t modifier, std::int32_t key) {
        EventSystem::Current().ProcessKey({true, modifier});
        Key(key);
        EventSystem::Current().ProcessKey({false, modifier});
    }
    // Checks the result of the tap, not that the field took the focus, so the test of a
    // switched-off field can use it too. A failed ASSERT leaves this helper, but the calling test
    // runs on.
    void Focus() { ASSERT_TRUE(probe.Tap("Canvas/Name")); }
    // Presses 2 units to the right of the boundary before the given code point. For index 3 that
    // is 105 + 33 + 2 = 140, nearer to the boundary at 138 than to the next one at 149. The
    // pointer stays down, so the caller has to send the release.
    static void PressAt(std::size_t index) {
        EventSystem::Current().ProcessPointer(PointerInput::Down({TextLeft + Advance * index + 2, TextY}));
    }

    // Held as a shared pointer because Clipboard::Install takes one. The test keeps its own
    // reference to look inside.
    std::shared_ptr<MemoryClipboard> clipboard = std::make_shared<MemoryClipboard>();
    InputField* field = nullptr;
    Text* text = nullptr;
    Text* placeholder = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ends;
    std::vector<bool> textInput;
    EventToken textInputToken;
};

TEST_F(InputFieldTest, ATapFocusesTypingEditsAndReturnEndsTheEdit) {
    Focus();
    EXPECT_TRUE(field->IsFocused());
    EXPECT_THAT(textInput, ElementsAre(true));

    // Three Cyrillic letters take six bytes in UTF-8, but they arrive in one call and so count as
    // one change.
    Type("Цех");
    Type(" 2");
    Key(KeyCode::Backspace);
    EXPECT_EQ(field->GetText(), "Цех ");
    EXPECT_EQ(UiProbe::Text("Canvas/Name"), "Цех ");
    // Two typed pieces and one Backspace give exactly three notifications, each with the full text
    // after that edit.
    EXPECT_THAT(changes, ElementsAre("Цех", "Цех 2", "Цех "));

    Key(KeyCode::Return);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_THAT(ends, ElementsAre("Цех "));
    EXPECT_THAT(textInput, ElementsAre(true, false));
    // With the edit over, typed text no longer reaches the field.
    Type("ignored");
    EXPECT_EQ(field->GetText(), "Цех ");
}

TEST_F(InputFieldTest, APressElsewhereEndsTheEditAndEscapePutsTheTextBack) {
    field->SetText("Joinery");
    // Clears the log after the text is set from code, so that it holds just what the user's edits
    // cause.
    changes.clear();
    Focus();
    Type("!");
    // The point lies far outside the field, which ends at x 400 and y 140, so the press takes the
    // focus away.
    Send(PointerInput::Down({1500, 900}));
    Send(PointerInput::Up({1500, 900}));
    EXPECT_FALSE(field->IsFocused());
    EXPECT_THAT(ends, ElementsAre("Joinery!"));

    // The second edit starts from "Joinery!". Escape goes back to the text at the start of this
    // edit, not to the "Joinery" set from code. Putting the text back counts as a change, and the
    // edit still reports its end.
    Focus();
    Key(KeyCode::Backspace);
    Key(KeyCode::Backspace);
    Key(KeyCode::Escape);
    EXPECT_EQ(field->GetText(), "Joinery!");
    EXPECT_FALSE(field->IsFocused());
    EXPECT_THAT(changes, ElementsAre("Joinery!", "Joinery", "Joiner", "Joinery!"));
    EXPECT_THAT(ends, ElementsAre("Joinery!", "Joinery!"));
}

TEST_F(InputFieldTest, TheCharacterLimitCutsTypingPastingAndSetting) {
    field->SetCharacterLimit(5);
    Focus();
    Type("Sawmill");
    EXPECT_EQ(field->GetText(), "Sawmi");
    // The field is already full with five characters, so the paste adds nothing and replaces
    // nothing.
    clipboard->SetText("xyz");
    WithModifier(KeyCode::LeftControl, KeyCode::V);
    EXPECT_EQ(field->GetText(), "Sawmi");
    field->SetText("Лесопилка");
    // The limit counts code points: five of the nine letters remain, which is ten bytes in UTF-8.
    // A cut after five bytes would have split a letter.
    EXPECT_EQ(field->GetText(), "Лесоп");
}

TEST_F(InputFieldTest, ShiftArrowsSelectAndTheClipboardKeysCopyCutAndPaste) {
    field->SetText("plank saw");
    Focus();
    Key(KeyCode::Home);
    // Shift is sent by hand because it must stay down over five arrow presses, from caret position
    // 0 to 5.
    EventSystem::Current().ProcessKey({true, KeyCode::LeftShift});
    for (int i = 0; i < 5; ++i) Key(KeyCode::Right);
    EventSystem::Current().ProcessKey({false, KeyCode::LeftShift});
    EXPECT_EQ(field->SelectedText(), "plank");

    WithModifier(KeyCode::LeftControl, KeyCode::C);
    EXPECT_EQ(clipboard->GetText(), "plank");
    // End drops the selection and puts the caret after "saw", so the paste adds to the text
    // instead of replacing "plank".
    Key(KeyCode::End);
    WithModifier(KeyCode::LeftControl, KeyCode::V);
    EXPECT_EQ(field->GetText(), "plank sawplank");

    WithModifier(KeyCode::LeftControl, KeyCode::A);
    WithModifier(KeyCode::LeftControl, KeyCode::X);
    EXPECT_EQ(field->GetText(), "");
    EXPECT_EQ(clipboard->GetText(), "plank sawplank");

    // The field holds a single line, so the line break is dropped on pasting and the two words
    // join.
    clipboard->SetText("two\nlines");
    WithModifier(KeyCode::LeftControl, KeyCode::V);
    EXPECT_EQ(field->GetText(), "twolines");
}

TEST_F(InputFieldTest, APasswordShowsOneMaskPerCharacterAndNeverReachesTheClipboard) {
    field->SetPassword(true);
    Focus();
    // Seven characters in thirteen bytes: six Cyrillic letters of two bytes each and one digit. A
    // mask made per byte would show thirteen stars.
    Type("пароль1");
    EXPECT_EQ(field->GetText(), "пароль1");
    EXPECT_EQ(text->GetText(), "*******") << "one mask for each character, not for each byte";
    // A known value goes in first, so a password that reached the clipboard would show up as a
    // changed text.
    clipboard->SetText("kept");
    WithModifier(KeyCode::LeftControl, KeyCode::A);
    WithModifier(KeyCode::LeftControl, KeyCode::C);
    EXPECT_EQ(clipboard->GetText(), "kept");
    // The copy has left the whole text selected, so the cut removes all of it while the clipboard
    // stays as it was.
    WithModifier(KeyCode::LeftControl, KeyCode::X);
    EXPECT_EQ(clipboard->GetText(), "kept");
    EXPECT_EQ(field->GetText(), "") << "a cut still takes the text away";
    WithModifier(KeyCode::LeftControl, KeyCode::V);
    EXPECT_EQ(field->GetText(), "kept") << "pasting into it is allowed";
    EXPECT_EQ(text->GetText(), "****");
}

TEST_F(InputFieldTest, APressPutsTheCaretUnderThePointerAndADragSelects) {
    field->SetText("abcdefgh");
    PressAt(3);
    EventSystem::Current().ProcessPointer(PointerInput::Up({TextLeft + Advance * 3 + 2, TextY}));
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(field->CaretPosition(), 3u);

    // The drag runs from x 116 to x 160, the boundaries before code points 1 and 5, so it selects
    // "bcde".
    probe.Drag({TextLeft + Advance * 1, TextY}, {TextLeft + Advance * 5, TextY}, 4);
    EXPECT_EQ(field->SelectedText(), "bcde");
    // Typing replaces the selection: "a", then "X", then "fgh".
    Type("X");
    EXPECT_EQ(field->GetText(), "aXfgh");
}

TEST_F(InputFieldTest, ALongTextShowsThePartAroundTheCaretAndItsStartWhenNotFocused) {
    // The text area is 300 - 2 * 5 = 290 wide. 26 code points take 286 and 27 would take 297, so
    // 26 are shown.
    const std::string longText = "0123456789abcdefghijklmnopqrstuvwxyz";  // 36 code points, 26 fit
    Focus();
    Type(longText);
    // Typing leaves the caret at the end, so the last 26 code points show and the first ten are
    // cut off.
    EXPECT_EQ(text->GetText(), longText.substr(10));
    Key(KeyCode::Home);
    EXPECT_EQ(text->GetText(), longText.substr(0, 26));
    Key(KeyCode::End);
    // Ten deletions leave 26 code points, which just fit. The shown part must move back to the
    // start rather than stay at offset 10 and leave a gap.
    for (int i = 0; i < 10; ++i) Key(KeyCode::Backspace);  // room again: the start comes back
    EXPECT_EQ(text->GetText(), longText.substr(0, 26));
    // The text is now 32 code points long. Once Return has ended the edit, the view goes back to
    // the first 26, while GetText still returns the whole text.
    Type("ABCDEF");
    Key(KeyCode::Return);
    EXPECT_EQ(text->GetText(), (longText.substr(0, 26) + "ABCDEF").substr(0, 26));
    EXPECT_EQ(field->GetText(), longText.substr(0, 26) + "ABCDEF");
}

TEST_F(InputFieldTest, ThePlaceholderShowsOnlyWhileTheFieldIsEmpty) {
    EXPECT_TRUE(placeholder->Enabled());
    field->SetText("a");
    EXPECT_FALSE(placeholder->Enabled());
    Focus();
    // The field is focused and empty here, so it is the missing text, not the lack of focus, that
    // brings the placeholder back.
    Key(KeyCode::Backspace);
    EXPECT_TRUE(placeholder->Enabled());
}

TEST_F(InputFieldTest, AFieldThatIsOffTakesNoFocusAndNoText) {
    field->SetInteractable(false);
    // The tap itself succeeds, but the field must not take the focus from it.
    Focus();
    Type("x");
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(field->GetText(), "");
    EXPECT_THAT(changes, IsEmpty());
}

TEST_F(InputFieldTest, TheCaretBlinksBehindTheTextAndTheSelectionIsHighlighted) {
    field->SetText("abcd");
    Frame();
    // Picks out the caret and selection fills. The width limit is 88, twice the width of the four
    // letters, and the fill must start below y 100. A fill as large as the field, 300 wide at y
    // 100, fails both conditions.
    const auto caretRects = [this] {
        std::vector<Rect> rects;
        for (const DrawCommand& command : renderer.Commands()) {
            const auto* fill = std::get_if<FillRectCommand>(&command.operation);
            if (fill && fill->rect.width <= 2 * Advance * 4 && fill->rect.y > 100) rects.push_back(fill->rect);
        }
        return rects;
    };
    EXPECT_THAT(caretRects(), IsEmpty());  // not focused

    Focus();
    Frame();
    std::vector<Rect> rects = caretRects();
    ASSERT_EQ(rects.size(), 1u);
    // The caret stands after the fourth letter, at 105 + 4 * 11 = 149.
    EXPECT_FLOAT_EQ(rects[0].x, TextLeft + 4 * Advance);
    EXPECT_FLOAT_EQ(rects[0].width, field->CaretWidth());
    // Drawn before the text, so behind it.
    const auto& commands = renderer.Commands();
    // Finds the caret by its width of 1, which sets it apart from the wider fills.
    const auto caretAt = std::find_if(commands.begin(), commands.end(), [](const DrawCommand& c) {
        const auto* fill = std::get_if<FillRectCommand>(&c.operation);
        return fill && fill->rect.width == 1.0f;
    });
    const auto textAt = std::find_if(commands.begin(), commands.end(), [](const DrawCommand& c) {
        return std::holds_alternative<TextCommand>(c.operation);
    });
    EXPECT_LT(caretAt, textAt);

    Frames(40);  // past half a blink
    EXPECT_THAT(caretRects(), IsEmpty());

    // Selects the last letter, from boundary 4 back to boundary 3, so the highlight starts at 105
    // + 33 = 138 and is 11 wide. A single rectangle is expected, so no caret is drawn beside it.
    WithModifier(KeyCode::LeftShift, KeyCode::Left);
    Frame();
    rects = caretRects();
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_FLOAT_EQ(rects[0].x, TextLeft + 3 * Advance);
    EXPECT_FLOAT_EQ(rects[0].width, Advance);
}

}  // namespace
}  // namespace engine::testing
