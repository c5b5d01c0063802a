// The workshop's card: a tap on a workshop's picture in the workshop shop opens the entity info window's workshop
// panel with the kind, its description and building time, and the buy buttons by the price it has; on a tablet the
// shop's info panel stands beside its row.
#include <gtest/gtest.h>

#include "engine/object/ObjectFind.h"
#include "core/Singleton.h"
#include "factory/WorkshopDescription.h"
#include "factory/WorkshopItemRepository.h"
#include "tests/windows/GameWindowsFixture.h"
#include "ui/EntityInfoWindowController.h"
#include "core/lang/LangManager.h"
#include "ui/content/DefaultInfoPanelController.h"
#include "windows/MEMessageWorkshopController.h"
#include "windows/tiles/TileViews.h"
#include "windows/tiles/WindowTileIniterBuyItem.h"

namespace windows::testing {
namespace {

using Type = WindowDefaultController::DefaultWindowType;

// Each test runs on a full set of windows from the base fixture with the entity info window added.
// OpenCard goes the player's way, shop window, tile, tap, and gives back the controller whose
// texts and buttons the tests then read.
class WorkshopInfoPanelTest : public GameWindowsFixture {
protected:
    // The screen size goes through to the base fixture, so a derived fixture can run the same
    // windows at another width; the default is 16:9.
    explicit WorkshopInfoPanelTest(engine::PixelSize screen = {1920, 1080}) : GameWindowsFixture(true, screen) {
        // A fresh repository for each test, in place before the entity window is built and before
        // a test looks up a kind.
        Singleton::Instance().workshopItemRepository = std::make_shared<WorkshopItemRepository>();
        EntityInfoWindowController::Build(theme, *canvas);
    }
    // The card of the kind, opened from its picture in the workshop shop.
    MEMessageWorkshopController& OpenCard(WorkshopDescription::Type type) {
        const auto entry = WorkshopDescription::Find(type);
        EXPECT_TRUE(entry);
        // The tiles are searched for only after the window has opened and its frames have run, so
        // that they are there to be found.
        hub->ShowDefaultWindow(static_cast<int>(Type::BuyWorkshop));
        Frames();
        // The search covers the tiles of the whole scene, so a tile must both carry this very
        // entry and be active with all its parents. The loop doesn't stop at a match.
        for (auto* tile : engine::FindObjectsOfType<WindowTileIniterBuyItem>()) {
            if (tile->itemDescription != entry || !tile->GetGameObject().ActiveInHierarchy()) continue;
            EXPECT_TRUE(probe->Tap(tile->productButton->GetGameObject()));
        }
        Frames();
        EntityInfoWindowController* window = EntityInfoWindowController::Instance();
        // These checks are EXPECT because gtest's ASSERT macros return without a value, which a
        // function returning a reference can't do.
        EXPECT_TRUE(window && window->IsActive());
        // The window has several content panels; the tap must have chosen the workshop one, or the
        // card read below would not be the one on screen.
        EXPECT_EQ(window->currentContentPanel.Get(), window->workshopInfoPanel.Get());
        return *window->workshopInfoPanel->GetComponent<MEMessageWorkshopController>();
    }
    // The whole chain of parents counts here: a button switched on inside a hidden group is not
    // shown. An empty handle counts as not shown too.
    static bool Shown(const engine::Handle<engine::UIButton>& button) {
        return button && button->GetGameObject().ActiveInHierarchy();
    }
};

TEST_F(WorkshopInfoPanelTest, ADefaultWorkshopsCardSaysWhatItIsHowLongItBuildsAndSellsForSilverOrGold) {
    const auto entry = WorkshopDescription::Find(WorkshopDescription::Type::DefaultWorkshop);
    MEMessageWorkshopController& card = OpenCard(WorkshopDescription::Type::DefaultWorkshop);
    EXPECT_EQ(card.workshopTypeText->GetText(), entry->TileTxt());
    EXPECT_EQ(card.workshopDescriptionText->GetText(), entry->ExtendedDescription() + entry->BuildingTimeStr());
    // Without this the comparison above would also hold for a card that leaves the building time
    // out.
    EXPECT_FALSE(entry->BuildingTimeStr().empty());
    EXPECT_TRUE(Shown(card.buyRUBButton));
    EXPECT_TRUE(Shown(card.buyGoldButton));
    EXPECT_FALSE(Shown(card.buyGoldButtonBig));
    // The expected caption comes from the same price function the cards use, so the test holds
    // whatever the price is; it checks which currency the button carries.
    EXPECT_EQ(TileViews::Caption(*card.buyRUBButton), MEMessageContentController::PriceCaption(*entry, Currency::RUB));
}

TEST_F(WorkshopInfoPanelTest, APremiumWorkshopWithoutASilverPriceSellsOnlyThroughTheBigGoldButton) {
    const auto entry = WorkshopDescription::Find(WorkshopDescription::Type::PremiumWorkshop);
    MEMessageWorkshopController& card = OpenCard(WorkshopDescription::Type::PremiumWorkshop);
    // Equality with the bare description is what proves that nothing was appended, unlike the
    // default workshop's text.
    EXPECT_EQ(card.workshopDescriptionText->GetText(), entry->ExtendedDescription()) << "no building time";
    EXPECT_FALSE(Shown(card.buyRUBButton));
    EXPECT_FALSE(Shown(card.buyGoldButton));
    // ASSERT, since the caption of this button is read next.
    ASSERT_TRUE(Shown(card.buyGoldButtonBig));
    EXPECT_EQ(TileViews::Caption(*card.buyGoldButtonBig), MEMessageContentController::PriceCaption(*entry, Currency::Gold));
    // Looked up by object name over the whole scene. The check passes both when no such button
    // exists and when it exists but is hidden.
    for (auto* button : engine::FindObjectsOfType<engine::UIButton>())
        EXPECT_FALSE(button->GetGameObject().Name() == "workshopBuyRbBig" && button->GetGameObject().ActiveInHierarchy());
}

// The shop's row leaves room for the tab's own header and text beside it on a tablet's screen only.
class WorkshopShopInfoTest : public WorkshopInfoPanelTest {
protected:
    // 1440 by 1080 is 4:3, the shape of a tablet; the phone's 1920 by 1080 is 16:9. The height is
    // the same, so only the width differs between the two fixtures.
    explicit WorkshopShopInfoTest(engine::PixelSize screen = {1440, 1080}) : WorkshopInfoPanelTest(screen) {}
    // Gives the first info panel that is active with all its parents. Null is a proper answer and
    // not a failure: it is what the phone's test expects.
    DefaultInfoPanelController* OpenShopsInfo() {
        hub->ShowDefaultWindow(static_cast<int>(Type::BuyWorkshop));
        Frames();
        for (auto* panel : engine::FindObjectsOfType<DefaultInfoPanelController>())
            if (panel->GetGameObject().ActiveInHierarchy()) return panel;
        return nullptr;
    }
};

class WorkshopShopInfoOnAPhoneTest : public WorkshopShopInfoTest {
protected:
    WorkshopShopInfoOnAPhoneTest() : WorkshopShopInfoTest({1920, 1080}) {}
};

TEST_F(WorkshopShopInfoTest, OnATabletTheShopSaysWhatAWorkshopGivesAndAnEntryItsDescription) {
    DefaultInfoPanelController* info = OpenShopsInfo();
    ASSERT_NE(info, nullptr);
    // Compared with the translation of the key and not with a fixed text, so the test doesn't
    // depend on the language loaded.
    EXPECT_EQ(info->headerText->GetText(), LangManager::Translate("LBLY0603"));
    EXPECT_EQ(info->infoText->GetText(), LangManager::Translate("LBLY0604"));
    const auto entry = WorkshopDescription::Find(WorkshopDescription::Type::PremiumWorkshop);
    // The entry is not told which panel to use; the text must turn up in the panel found before,
    // which stays open.
    entry->ShowInfo();
    EXPECT_EQ(info->infoText->GetText(), entry->ExtendedDescription());
}

TEST_F(WorkshopShopInfoOnAPhoneTest, OnAPhoneTheRowHasTheWholeWidth) { EXPECT_EQ(OpenShopsInfo(), nullptr); }

}  // namespace
}  // namespace windows::testing
