// The colour window: the colours it offers, and a repaint chosen on a tile, paid in gold after a confirmation, free
// at price 0 and refused with too little gold; from the workshop list's repaint button.
#include <gtest/gtest.h>

#include "core/lang/DurationExtensions.h"
#include "core/lang/LangManager.h"
#include "core/settings/RemoteConfigManager.h"
#include "core/utils/TextFormat.h"
#include "engine/object/ObjectFind.h"
#include "tests/windows/GameWindowsFixture.h"
#include "windows/GoToWorkshopWindowController.h"
#include "windows/WSChangeColorWindowController.h"
#include "windows/tiles/WindowTileIniterWorkshopGoTo.h"

namespace windows::testing {
namespace {

using Tile = WindowTileIniterWSChangeColor;

// The order matters because the window's tiles follow it by position. Blue is offered Green, Red
// and Orange, which is why a later test finds Red on colorTile2; for Orange the first tile is
// Blue.
TEST(WSChangeColorOrderTest, EachColourOffersTheOtherThreeInDeclaredOrder) {
    using Offer = std::array<WSColor, 3>;
    const struct {
        WSColor current;
        Offer offered;
    } cases[] = {
        {WSColor::Blue, {WSColor::Green, WSColor::Red, WSColor::Orange}},
        {WSColor::Green, {WSColor::Blue, WSColor::Red, WSColor::Orange}},
        {WSColor::Red, {WSColor::Blue, WSColor::Green, WSColor::Orange}},
        {WSColor::Orange, {WSColor::Blue, WSColor::Green, WSColor::Red}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WSChangeColorWindowController::OfferedColors(c.current), c.offered) << static_cast<int>(c.current);
}

class WSChangeColorWindowTest : public GameWindowsFixture {
protected:
    // The config takes a tenth of what the player pays: the 50 set here must come out as 500 on
    // the tile. By the time this body runs, the config member declared below has already been
    // made.
    WSChangeColorWindowTest() { config.SetWSChangeColorPrice(Price / 10); }
    WSChangeColorWindowController& Window() { return *WSChangeColorWindowController::Instance(); }
    // The window opened from the workshop list's repaint button of the shown workshop.
    void OpenFromTheList() {
        hub->ShowDefaultWindow(static_cast<int>(WindowDefaultController::DefaultWindowType::WorkshopGoToList));
        Frames();
        for (auto* tile : engine::FindObjectsOfType<WindowTileIniterWorkshopGoTo>()) {
            // The tile is matched by its workshop state, since the list can hold other workshops.
            // If none matches, nothing is tapped and the last assertion of this helper fails.
            if (tile->workshopState != shown) continue;
            ASSERT_TRUE(probe->Tap(tile->changeColorButton->GetGameObject()));
        }
        Frames();
        ASSERT_TRUE(Window().IsActive());
    }
    // A failed ASSERT leaves only this helper and not the test, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE, as they do with OpenFromTheList.
    void Choose(Tile& tile) {
        ASSERT_TRUE(probe->Tap(tile.GetGameObject()));
        Frames();
    }
    // Both confirmation labels are filled with the same two values, the price and then the
    // currency, so one helper serves the paid repaint and the free one.
    std::string Confirmation(std::string_view label, std::int32_t price) {
        return TextFormat::Format(LangManager::Translate(label), Singleton::Int2Str(price, true),
                                  DurationExtensions::ToDescription(Currency::Gold));
    }

    static constexpr std::int32_t Price = 500;
    RemoteConfigManager& config = engine::GameObject::Create("config").AddComponent<RemoteConfigManager>();
};

TEST_F(WSChangeColorWindowTest, AConfirmedRepaintIsChargedInGoldAndRepaintsTheWorkshop) {
    ASSERT_EQ(shown->Color(), WSColor::Blue);
    // Seven more than the price, so that the 7 left at the end proves the exact charge: 507 less
    // 500.
    wallet().SetMoneyGold(Price + 7);
    ASSERT_NO_FATAL_FAILURE(OpenFromTheList());
    EXPECT_EQ(Window().workshopState, shown);
    Tile& red = *Window().colorTile2;
    EXPECT_EQ(red.wsColor, WSColor::Red);
    EXPECT_EQ(red.priceText->GetText(), Singleton::Int2Str(Price, true));

    ASSERT_NO_FATAL_FAILURE(Choose(red));
    ASSERT_TRUE(dialog->IsActive());
    EXPECT_EQ(dialog->messageText->GetText(), Confirmation(Tile::CONFIRM_LABEL, Price));
    EXPECT_EQ(shown->Color(), WSColor::Blue) << "nothing before the answer";
    ASSERT_TRUE(probe->Tap(dialog->leftButton->GetGameObject()));
    Frames();
    EXPECT_EQ(shown->Color(), WSColor::Red);
    EXPECT_EQ(wallet().MoneyGold(), 7);
    EXPECT_FALSE(Window().IsActive());
    EXPECT_EQ(Window().workshopState, nullptr) << "forgotten on close";
}

TEST_F(WSChangeColorWindowTest, TooLittleGoldOpensTheAddMoneyDialogAndNoConfirmation) {
    // At 499 the balance is one short, the nearest value that must be refused. The refusal uses
    // the same dialog as the confirmation, so only the text tells them apart.
    wallet().SetMoneyGold(Price - 1);
    ASSERT_NO_FATAL_FAILURE(OpenFromTheList());
    ASSERT_NO_FATAL_FAILURE(Choose(*Window().colorTile1));
    ASSERT_TRUE(dialog->IsActive());
    EXPECT_EQ(dialog->messageText->GetText(), LangManager::Translate(Tile::NOT_ENOUGH_GOLD_LABEL));
    dialog->CloseWindow();
    Frames();
    EXPECT_EQ(shown->Color(), WSColor::Blue);
    EXPECT_EQ(wallet().MoneyGold(), Price - 1);
}

TEST_F(WSChangeColorWindowTest, AtPriceZeroTheRepaintIsFreeWithoutABalance) {
    // This replaces the constructor's price before the window opens. With a balance of 0 as well,
    // the repaint must still go through, but it is confirmed first, with a label of its own.
    config.SetWSChangeColorPrice(0);
    wallet().SetMoneyGold(0);
    shown->SetColor(WSColor::Orange);
    ASSERT_NO_FATAL_FAILURE(OpenFromTheList());
    Tile& blue = *Window().colorTile1;
    EXPECT_EQ(blue.wsColor, WSColor::Blue);
    ASSERT_NO_FATAL_FAILURE(Choose(blue));
    ASSERT_TRUE(dialog->IsActive());
    EXPECT_EQ(dialog->messageText->GetText(), Confirmation(Tile::CONFIRM_FREE_LABEL, 0));
    ASSERT_TRUE(probe->Tap(dialog->leftButton->GetGameObject()));
    Frames();
    EXPECT_EQ(shown->Color(), WSColor::Blue);
    EXPECT_EQ(wallet().MoneyGold(), 0);
}

TEST_F(WSChangeColorWindowTest, WithoutAWorkshopNothingIsRepainted) {
    // The window hasn't been opened, so it holds no workshop, and the call must not fall back on
    // the one being shown.
    Window().ChangeColor(WSColor::Green);
    EXPECT_EQ(shown->Color(), WSColor::Blue);
    // Without a workshop Show must leave the window closed, as there would be nothing to repaint.
    Window().Show(nullptr);
    EXPECT_FALSE(Window().IsActive());
}

}  // namespace
}  // namespace windows::testing
