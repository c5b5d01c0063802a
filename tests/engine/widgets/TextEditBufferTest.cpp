// Editing one line: the caret, the selection, typing over it, the character limit, Latin and Cyrillic alike.
#include "engine/widgets/TextEditBuffer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Checks a one-line text buffer whose caret and anchor count code points, not bytes, so a two-byte
// Cyrillic letter moves the caret by one. With() prepares a state in a fixed order: the text
// first, so that positions exist, then a plain move that sets the anchor, then an extending move
// that leaves the caret. Equal positions mean no selection. The tests edit that state and read
// back text, caret and selection.
TextEditBuffer With(std::string_view text, std::size_t caret, std::size_t anchor) {
    TextEditBuffer buffer;
    buffer.SetText(text);
    buffer.MoveTo(anchor, false);
    buffer.MoveTo(caret, true);
    return buffer;
}

TEST(TextEditBufferTest, TypingGoesInAtTheCaretAndReplacesTheSelection) {
    TextEditBuffer buffer = With("Цех 1", 3, 3);
    EXPECT_TRUE(buffer.Insert("ок"));
    EXPECT_EQ(buffer.Text(), "Цехок 1");
    EXPECT_EQ(buffer.Caret(), 5u);

    // Here the caret lies before the anchor: a selection made backwards is replaced just the same.
    buffer = With("sawmill", 0, 3);
    EXPECT_EQ(buffer.SelectedText(), "saw");
    EXPECT_TRUE(buffer.Insert("W"));
    EXPECT_EQ(buffer.Text(), "Wmill");
    EXPECT_EQ(buffer.Caret(), 1u);
    EXPECT_FALSE(buffer.HasSelection());
}

TEST(TextEditBufferTest, ControlCharactersAndLineBreaksNeverEnterTheLine) {
    TextEditBuffer buffer;
    EXPECT_TRUE(buffer.Insert("two\nlines\t\x7F!"));
    EXPECT_EQ(buffer.Text(), "twolines!");
    // Nothing is left once the line breaks are dropped, so Insert reports that the text did not
    // change.
    EXPECT_FALSE(buffer.Insert("\r\n"));
}

TEST(TextEditBufferTest, TheCharacterLimitCountsCodePointsAndCutsWhatDoesNotFit) {
    TextEditBuffer buffer;
    buffer.SetCharacterLimit(5);
    EXPECT_TRUE(buffer.Insert("Пила"));
    EXPECT_TRUE(buffer.Insert("ми"));  // only one more fits
    EXPECT_EQ(buffer.Text(), "Пилам");
    EXPECT_FALSE(buffer.Insert("x"));

    buffer.MoveTo(1, false);
    buffer.MoveTo(3, true);
    // Five characters less the two selected leave three, so x and y fit and z is cut; the caret
    // ends at 3.
    EXPECT_TRUE(buffer.Insert("xyz"));  // the selection makes room for two
    EXPECT_EQ(buffer.Text(), "Пxyам");

    // A lower limit trims the text already there and pulls the caret back from 3 to 2.
    buffer.SetCharacterLimit(2);
    EXPECT_EQ(buffer.Text(), "Пx");
    EXPECT_EQ(buffer.Caret(), 2u);
}

TEST(TextEditBufferTest, BackspaceAndDeleteTakeOneCodePointOrTheSelection) {
    struct Case {
        const char* name;
        std::size_t caret, anchor;
        bool backspace;
        const char* expected;
        std::size_t caretAfter;
        bool changes;
    };
    const Case cases[] = {
        {"backspace in the middle", 2, 2, true, "Жук", 1, true},
        {"backspace at the start", 0, 0, true, "Жмук", 0, false},
        {"delete in the middle", 2, 2, false, "Жмк", 2, true},
        {"delete at the end", 4, 4, false, "Жмук", 4, false},
        {"backspace over a selection", 3, 1, true, "Жк", 1, true},
        {"delete over a selection", 1, 3, false, "Жк", 1, true},
    };
    for (const Case& c : cases) {
        TextEditBuffer buffer = With("Жмук", c.caret, c.anchor);
        EXPECT_EQ(c.backspace ? buffer.Backspace() : buffer.Delete(), c.changes) << c.name;
        EXPECT_EQ(buffer.Text(), c.expected) << c.name;
        EXPECT_EQ(buffer.Caret(), c.caretAfter) << c.name;
    }
}

TEST(TextEditBufferTest, ArrowsMoveOrExtendAndASelectionCollapsesToItsNearEnd) {
    TextEditBuffer buffer = With("plank", 2, 2);
    buffer.MoveRight(true);
    buffer.MoveRight(true);
    EXPECT_EQ(buffer.SelectedText(), "an");
    // The selection runs from 2 to 4; a plain move goes to its left end, not one step left of the
    // caret to 3.
    buffer.MoveLeft(false);
    EXPECT_EQ(buffer.Caret(), 2u);
    EXPECT_FALSE(buffer.HasSelection());

    buffer = With("plank", 4, 1);
    // The caret is already at the right end of the selection, so this call only drops the
    // selection; the next one steps to 5.
    buffer.MoveRight(false);
    EXPECT_EQ(buffer.Caret(), 4u);
    buffer.MoveRight(false);
    buffer.MoveRight(false);
    EXPECT_EQ(buffer.Caret(), 5u);  // stops at the end
    buffer.MoveTo(0, true);
    EXPECT_EQ(buffer.SelectedText(), "plank");
    buffer.MoveLeft(true);
    EXPECT_EQ(buffer.Caret(), 0u);
}

TEST(TextEditBufferTest, SettingShorterTextKeepsCaretAndAnchorInside) {
    TextEditBuffer buffer = With("workshop", 8, 4);
    // Caret 8 is clamped to the new length 4, where the anchor already stands, so the selection
    // becomes empty.
    buffer.SetText("work");
    EXPECT_EQ(buffer.Caret(), 4u);
    EXPECT_EQ(buffer.Anchor(), 4u);
    buffer.SelectAll();
    EXPECT_EQ(buffer.SelectedText(), "work");
    EXPECT_EQ(buffer.Range(1, 3), "or");
}

}  // namespace
}  // namespace engine
