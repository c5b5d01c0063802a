// The entity info panels that nothing in the game opens, shown directly: a finished order and a material.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "economy/OrderDoneState.h"
#include "factory/MaterialDescription.h"
#include "tests/windows/GameWindowsFixture.h"
#include "windows/MEMessageDoneOrderController.h"
#include "windows/MEMessageMaterialController.h"
#include "windows/tiles/TileViews.h"

namespace windows::testing {
namespace {

namespace form = engine::form;

// The tests build the labels and buttons themselves, add the panel to the same object and then
// call InitView, so no window has to be opened.
class UnopenedPanelsTest : public GameWindowsFixture {
protected:
    static form::Part Line(std::string id) { return form::Label("").Id(std::move(id)).FillWidth(); }
    static form::Part PriceButton(std::string id) { return form::Button("", "buttonBlue").Id(std::move(id)).Size(140, 60); }
};

TEST_F(UnopenedPanelsTest, AFinishedOrderShowsItsProductDefectProfitsAndExperience) {
    const form::Form& parts =
        TileParts({Line("name"), Line("defect"), Line("rub"), Line("gold"), Line("exp")}, 600.0f);
    // The panel's fields are set by hand from the parts with the matching ids. This has to come
    // before InitView, which writes to them.
    auto& panel = parts.GetGameObject().AddComponent<MEMessageDoneOrderController>();
    panel.productNameText = parts.Get<engine::Text>("name");
    panel.defectText = parts.Get<engine::Text>("defect");
    panel.profitRubText = parts.Get<engine::Text>("rub");
    panel.profitGoldText = parts.Get<engine::Text>("gold");
    panel.expUpText = parts.Get<engine::Text>("exp");
    const auto product = NewProduct(1, false);
    product->SetExpUp(12);
    const struct {
        float defect, rub, gold;
        const char* goldText;
    } cases[] = {
        {0.25f, 1500.0f, 3.0f, "+3"},
        // No gold earned: the bare number.
        {0.0f, 40.0f, 0.0f, "0"},
    };
    for (const auto& c : cases) {
        // Each row makes a new state but shows it on the same panel, so the second InitView must
        // replace the first one's texts: the gold goes from +3 to 0.
        auto done = SceneObjectState::Create<OrderDoneState>(product->ItemId(), product->ItemId());
        done->defect = c.defect;
        done->profitRub = c.rub;
        done->profitGold = c.gold;
        panel.InitView(nullptr, false, done);
        EXPECT_EQ(panel.productNameText->GetText(), product->description);
        // The defect is kept as a fraction and shown in percent, so 0.25 is multiplied by 100 and
        // reads 25%.
        EXPECT_EQ(panel.defectText->GetText(), Singleton::Float2StrInt(c.defect * 100.0f, true) + "%");
        EXPECT_EQ(panel.profitRubText->GetText(), "+" + Singleton::Float2StrInt(c.rub, true));
        EXPECT_EQ(panel.profitGoldText->GetText(), c.goldText);
        EXPECT_EQ(panel.expUpText->GetText(), "+12");
        // A search with rfind from position 0 can match only at the very start, so a result of 0
        // means that the id begins with the prefix.
        EXPECT_EQ(done->SceneObjectId().rfind(OrderDoneState::SCENEOBJECTID_PREFIX, 0), 0u);
    }
    // Handed nothing, it shows nothing.
    panel.InitView(nullptr, false, nullptr);
    EXPECT_EQ(panel.defectText->GetText(), "");
}

TEST_F(UnopenedPanelsTest, AMaterialShowsItsKindExperienceAndPrices) {
    const form::Form& parts = TileParts({Line("type"), Line("exp"), PriceButton("rub"), PriceButton("gold")}, 600.0f);
    auto& panel = parts.GetGameObject().AddComponent<MEMessageMaterialController>();
    panel.materialTypeText = parts.Get<engine::Text>("type");
    panel.expUpText = parts.Get<engine::Text>("exp");
    panel.buyRUBButton = parts.Get<engine::UIButton>("rub");
    panel.buyGoldButton = parts.Get<engine::UIButton>("gold");
    auto material = ItemDescription::Create<MaterialDescription>(MaterialDescription::MaterialType::BrassPipe);
    material->SetPriceRUB(1200.0f);
    // A gold price of 0 means that the material isn't sold for gold. Its button still shows the 0
    // but can't be pressed, while the 1200 in roubles leaves the other button usable.
    material->SetPriceGoldOrig(0.0f);
    material->SetExpUp(3);
    // InitView takes the same arguments on both panels but reads different ones: a material comes
    // in first and has no state, while a finished order comes in third and needs no item.
    panel.InitView(material, true, nullptr);
    EXPECT_EQ(panel.materialTypeText->GetText(), material->TileTxt());
    EXPECT_EQ(panel.expUpText->GetText(), "+3");
    EXPECT_EQ(TileViews::Caption(*panel.buyRUBButton), Singleton::Float2StrInt(1200.0f, true));
    EXPECT_TRUE(panel.buyRUBButton->Interactable());
    EXPECT_EQ(TileViews::Caption(*panel.buyGoldButton), "0");
    EXPECT_FALSE(panel.buyGoldButton->Interactable()) << "no gold price";
}

}  // namespace
}  // namespace windows::testing
