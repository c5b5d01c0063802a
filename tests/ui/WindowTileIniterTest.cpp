// The tile filler base: the locked-price caption, button captions, the check for a missing catalogue entry.
#include "ui/WindowTileIniter.h"

#include <gtest/gtest.h>

#include "engine/text/Text.h"
#include "engine/view/UIButton.h"
#include "tests/support/GameTest.h"

namespace ui::testing {
namespace {

// A tile kind that shows no catalogue entry.
class PlainTile final : public WindowTileIniter {
public:
    bool NeedCheckItemDescription() override { return false; }
};

using WindowTileIniterTest = joinery::testing::GameTest;

// The match is exact: the rejected texts are near misses such as a padded zero, the empty string
// and the letter O.
TEST_F(WindowTileIniterTest, OnlyASingleZeroIsALockedPrice) {
    EXPECT_TRUE(WindowTileIniter::IsLockButtonTxt("0"));
    for (const char* text : {"00", " 0", "0 ", "", "O", "10"})
        EXPECT_FALSE(WindowTileIniter::IsLockButtonTxt(text)) << text;
}

TEST_F(WindowTileIniterTest, TheCaptionIsTheTextOfTheButtonsChildNamedText) {
    auto& button = engine::GameObject::Create("buy").AddComponent<engine::UIButton>();
    // Without the child the setter has nothing to write to and the getter returns an empty string.
    WindowTileIniter::SetTextButtonStc(button, "ignored");
    EXPECT_EQ(WindowTileIniter::GetTextButton(button), "");

    auto& caption = engine::GameObject::Create("Text", &button.GetGameObject()).AddComponent<engine::Text>();
    WindowTileIniter::SetTextButtonStc(button, "5 000");
    EXPECT_EQ(caption.GetText(), "5 000");
    EXPECT_EQ(WindowTileIniter::GetTextButton(button), "5 000");
}

TEST_F(WindowTileIniterTest, ATileWithoutItsCatalogueEntryIsLoggedUnlessItShowsNone) {
    auto& tile = engine::GameObject::Create("tile").AddComponent<WindowTileIniter>();
    // The base class asks for a catalogue entry and this tile has none, so Init logs the message.
    tile.Init();
    EXPECT_TRUE(log.Contains("itemDescription для ShopTileIniter не инициализирован"));
    // The log is emptied so that the check below sees PlainTile's entries alone; it searches for
    // the tail of the message, whatever class is named before it.
    log.entries.clear();
    engine::GameObject::Create("plain").AddComponent<PlainTile>().Init();
    EXPECT_FALSE(log.Contains("не инициализирован"));
    tile.CloseParentWindow();  // no owning window: nothing to close
}

}  // namespace
}  // namespace ui::testing
