// The Store window's product store page: the gauge by the load, the cells' texts following a purchase while the
// page shows, the head of warehouse's picture, and the Store button blinking while the store is full.
#include <gtest/gtest.h>

#include "core/lang/LangManager.h"
#include "core/utils/TextFormat.h"
#include "factory/ProductStoreDataManager.h"
#include "personnel/HeadEmplDataManager.h"
#include "personnel/HeadEmplDescriptionRoles.h"
#include "personnel/HeadEmplState.h"
#include "tests/windows/GameWindowsFixture.h"
#include "ui/widgets/ColorBlink.h"
#include "windows/WindowContentProductStore.h"

namespace windows::testing {
namespace {

using Type = WindowDefaultController::DefaultWindowType;
using Page = WindowContentProductStore;

// The tests run the page over a store manager that the fixture shares with gameData, so a change
// made through store is what the page and the hub see. Open shows the Store window through the hub
// and runs frames before it fetches the page. Load sets how full the store is. The tests then read
// the texts, colours and arrow, or close and reopen the window to see what a closed page misses
// and what is shown once.
class ProductStorePageTest : public GameWindowsFixture {
protected:
    ProductStorePageTest() {
        // Members are initialised before the constructor's body, so store already exists here
        // although it is declared further down. Both managers are in place before a test opens the
        // page.
        gameData->productStoreDataManager = store;
        gameData->headEmplDataManager = HeadEmplDataManager::Create();
    }
    Page& Open() {
        hub->ShowDefaultWindow(static_cast<int>(Type::Store), 0);
        Frames();
        Page* page = Page::Instance();
        // ActiveInHierarchy also takes in the parents, so a page that is active inside a hidden
        // window would not pass.
        EXPECT_TRUE(page && page->GetGameObject().ActiveInHierarchy());
        return *page;
    }
    void Load(float share) {
        // AddProduct adds to what is there, so the quantity is cleared first. This makes the share
        // absolute: Load(0.5f) after Load(1.0f) leaves the store half full.
        store->productQty = 0.0f;
        store->AddProduct(store->StoreSize() * share);
    }
    std::shared_ptr<ProductStoreDataManager> store = ProductStoreDataManager::Create();
};

TEST(ProductStoreGaugeTest, TheArrowTurnsFromEmptyToFullAndNoFurther) {
    // The angle is -180 times the load, with the load held between 0 and 1: 0.5 gives -90, 1.7
    // stops at -180 and -0.2 stays at 0.
    const struct {
        float load;
        float angle;
    } cases[] = {{0.0f, 0.0f}, {0.5f, -90.0f}, {1.0f, -180.0f}, {1.7f, -180.0f}, {-0.2f, 0.0f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(Page::GaugeAngle(c.load), c.angle) << c.load;
    // Each channel becomes two upper-case hex digits in the order red, green, blue, alpha. A half
    // rounds up to 128, which is 80.
    EXPECT_EQ(Page::ColorHex({1.0f, 0.0f, 0.5f, 1.0f}), "FF0080FF");
}

TEST_F(ProductStorePageTest, TheGaugeShowsTheWholePercentInTheAlarmColourFromNinety) {
    Page& page = Open();
    // The percent is cut, not rounded: 0.899 shows 89% in the default colour, where rounding would
    // show 90% without the alarm. The alarm includes 90 itself.
    const struct {
        float share;
        const char* text;
        bool alarm;
    } cases[] = {{0.0f, "0%", false}, {0.899f, "89%", false}, {0.9f, "90%", true}, {1.0f, "100%", true}};
    for (const auto& c : cases) {
        Load(c.share);
        // No frame runs between Load and these checks, so the page has to follow the store within
        // the call.
        EXPECT_EQ(page.loadPercentText->GetText(), c.text) << c.share;
        EXPECT_EQ(page.loadPercentText->Color(), c.alarm ? page.loadPercentColorAlarm : page.loadPercentColorDefault)
            << c.share;
        EXPECT_FLOAT_EQ(page.panelArrowRectTransform->GetTransform().LocalRotationZ(), Page::GaugeAngle(c.share));
    }
}

TEST_F(ProductStorePageTest, CellsBoughtWhileThePageShowsAreCountedAtOnceAndNotWhileItIsClosed) {
    Page& page = Open();
    // Builds the expected text from the page's own colours and label, so the checks below differ
    // in the cell count alone.
    const auto text = [&page](std::int32_t cells) {
        return TextFormat::Format(LangManager::Translate(Page::CELL_QTY_LABEL), Page::ColorHex(page.greenColor),
                                  Page::ColorHex(page.grayColor), cells);
    };
    EXPECT_EQ(page.cellQtyText->GetText(), text(store->cellQty));
    EXPECT_NE(page.cellSizeText->GetText().find(std::to_string(store->CellSize())), std::string::npos);
    store->DoBuyCell(2, 0);
    EXPECT_EQ(page.cellQtyText->GetText(), text(ProductStoreDataManager::DEFAULT_CELL_QTY + 2));
    UIManager::CloseAllWindows(false, Type::Store, false);
    Frames();
    store->DoBuyCell(1, 0);
    // The closed page still exists and its text can be read. It keeps the count of two bought
    // cells although the store now has a third.
    EXPECT_EQ(page.cellQtyText->GetText(), text(ProductStoreDataManager::DEFAULT_CELL_QTY + 2));
}

TEST_F(ProductStorePageTest, TheHeadOfWarehouseShowsInShadowUntilHired) {
    Page& page = Open();
    const HeadEmplState* state = HeadEmplDescription::HeadOfWarehouse()->State();
    ASSERT_TRUE(state);
    EXPECT_EQ(page.headOfWarehouseIcon->Sprite(), state->GetIconSprite());
    EXPECT_EQ(page.headOfWarehouseIcon->Sprite(), HeadEmplDescription::HeadOfWarehouse()->IconShadowSprite());
    // The two comparisons above would also hold if all the sprites were empty, so this one makes
    // sure there is a picture.
    EXPECT_FALSE(page.headOfWarehouseIcon->Sprite().empty());
    // The collect-all offer takes taps only while some machine holds profit.
    EXPECT_TRUE(page.clearStoreButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(page.clearStoreButton->Interactable());
}

TEST_F(ProductStorePageTest, TheStoreButtonBlinksWhileTheStoreIsFullOutsideTheTutorial) {
    EXPECT_TRUE(UIManager::StoreBlinkRule(true, false));
    EXPECT_FALSE(UIManager::StoreBlinkRule(true, true));
    EXPECT_FALSE(UIManager::StoreBlinkRule(false, false));
    ColorBlink* blink = hub->colorBlinkProductStore.Get();
    ASSERT_TRUE(blink);
    // The blink is worked out in UpdateStates, so the test calls it after each change of load and
    // before reading the result.
    hub->UpdateStates();
    EXPECT_FALSE(blink->Enable());
    Load(1.0f);
    hub->UpdateStates();
    EXPECT_TRUE(blink->Enable());
    Load(0.5f);
    hub->UpdateStates();
    EXPECT_FALSE(blink->Enable());
}

}  // namespace
}  // namespace windows::testing

namespace windows::testing {
namespace {

TEST_F(ProductStorePageTest, TheCellSizeHintPointsAtTheBuyCellsButtonOnceTheFullStoreAsksForIt) {
    Open();
    // Opening the page too early must not use up the hint, because the flag is what stops it from
    // being shown again.
    EXPECT_FALSE(gameData->isPStoreCellSizeHintShown) << "not below level 5, nor with room in the store";
    UIManager::CloseAllWindows(false, Type::Store, false);
    Frames();
    // Both conditions are met while the page is closed, so it is the next opening that raises the
    // hint.
    gameData->playerState->SetLvl(5);
    Load(1.0f);
    Page& page = Open();
    EXPECT_TRUE(gameData->isPStoreCellSizeHintShown);
    ASSERT_TRUE(InfoCloudDialog::NeedToShow);
    EXPECT_EQ(InfoCloudDialog::titleTextParm, LangManager::Translate("LBLW0231"));
    EXPECT_EQ(InfoCloudDialog::pointAtParm.Get(), page.addStoreCellButton->GetComponent<engine::RectTransform>());
    // Clears the request left by the first hint. Level and load are unchanged, so if NeedToShow
    // were set again, the last opening would have asked for it.
    InfoCloudDialog::ResetStatics();
    UIManager::CloseAllWindows(false, Type::Store, false);
    Frames();
    Open();
    EXPECT_FALSE(InfoCloudDialog::NeedToShow) << "shown once";
}

}  // namespace
}  // namespace windows::testing
