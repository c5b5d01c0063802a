// Store enlargers: the purchase pays first and adds the cell only when the payment went through; the material
// store's enlarger explains that the store cannot grow and sells nothing.
#include <gtest/gtest.h>

#include <memory>

#include "core/lang/LangManager.h"
#include "engine/view/UIButton.h"
#include "factory/EnlargerDescription.h"
#include "factory/MaterialStoreCellState.h"
#include "tests/factory/MachineTest.h"

namespace factory::testing {
namespace {

// A store that counts its cells.
class CountedEnlarger final : public EnlargerDescription {
public:
    using EnlargerDescription::EnlargerDescription;
    void Add2AllItemRepository() override {}
    std::shared_ptr<StoreCellState> GetEmptyStoreCellState() override { return MaterialStoreCellState::EmptyStoreCellState(); }
    void Enlarge() override { ++cells; }
    int cells = 0;
};

class StoreEnlargerTest : public MachineTest {
protected:
    StoreEnlargerTest() {
        // The purchase goes without its confirmation, as in the tutorial.
        gameData->isEducationActive = true;
        wallet.SetMoneyRUB(50000.0);
    }
    // The enlarger's tile button, wired and tapped.
    static void Buy(EnlargerDescription& enlarger, Currency currency) {
        auto& button = engine::GameObject::Create("Enlarge").AddComponent<engine::UIButton>();
        enlarger.AddShopTileButtonListeners(button, nullptr, currency);
        button.OnClick().Invoke();
    }
    static std::shared_ptr<CountedEnlarger> Store(float price) {
        auto enlarger = ItemDescription::Create<CountedEnlarger>(price, 1.0f);
        enlarger->buyAction = [raw = enlarger.get()] { raw->Enlarge(); };
        return enlarger;
    }
};

TEST_F(StoreEnlargerTest, ACellComesOnlyOnceItsPaymentWentThrough) {
    const auto paid = Store(10000.0f);
    Buy(*paid, Currency::RUB);
    EXPECT_EQ(paid->cells, 1);
    EXPECT_EQ(wallet.MoneyRUB(), 40000.0);

    // A price the wallet refuses to take as a spend buys no cell.
    const auto refused = Store(-10000.0f);
    Buy(*refused, Currency::RUB);
    EXPECT_EQ(refused->cells, 0);
    EXPECT_EQ(wallet.MoneyRUB(), 40000.0);

    // Too little money: the prompt, nothing bought.
    wallet.SetMoneyRUB(9999.0);
    Buy(*paid, Currency::RUB);
    EXPECT_EQ(paid->cells, 1);
    EXPECT_TRUE(DialogOpen());

    // An enlarger no list set up has nothing to do and charges nothing.
    wallet.SetMoneyRUB(50000.0);
    const auto idle = ItemDescription::Create<CountedEnlarger>(10000.0f, 1.0f);
    Buy(*idle, Currency::RUB);
    EXPECT_EQ(wallet.MoneyRUB(), 50000.0);
}

TEST_F(StoreEnlargerTest, TheMaterialStoreNeverGrowsAndSaysWhy) {
    const auto material = ItemDescription::Create<EnlargerDescriptionMaterial>(10000.0f, 10.0f);
    bool enlarged = false;
    material->buyAction = [&enlarged] { enlarged = true; };
    EXPECT_EQ(material->tileTxtLbl, "LBLY0403");
    EXPECT_EQ(material->BuyRequestMessage(), LangManager::Translate("LBLY0406"));
    Buy(*material, Currency::RUB);
    EXPECT_FALSE(enlarged);
    EXPECT_EQ(wallet.MoneyRUB(), 50000.0);
    ASSERT_TRUE(DialogOpen());
    EXPECT_EQ(Message(), LangManager::Translate("LBLY0404"));
    EXPECT_EQ(dialog->leftButtonTxt->GetText(), LangManager::Translate("LBLY0405"));
    EXPECT_FALSE(dialog->rightButton->GetGameObject().ActiveSelf()) << "one button only";

    const auto cell = std::dynamic_pointer_cast<MaterialStoreCellState>(material->GetEmptyStoreCellState());
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->IsBlank());
    EXPECT_EQ(material->GetPrefab(), nullptr);
    EXPECT_EQ(EnlargerDescriptionMachine::Instance().BuyRequestMessage(), LangManager::Translate("LBLY0402"));
    EXPECT_EQ(Store(1.0f)->BuyRequestMessage(), LangManager::Translate("LBLY0399"));
}

}  // namespace
}  // namespace factory::testing
