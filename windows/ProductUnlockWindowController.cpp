/*
 * Offers a locked product for silver or gold and moves on to its orders info once it is bought.
 * Build makes the hidden window and ties its buttons to BuyProduct; Show stores the product, fills
 * the view and opens it. BuyProduct purchases at once for silver and after a question for gold,
 * and a successful purchase leads to UnlockAction, which closes the window and opens the next one.
 * The stored product is the state these steps share. Exceptions in showing and buying are logged
 * and go no further.
 */
#include "windows/ProductUnlockWindowController.h"

#include <fmt/format.h>

#include "story/StoryStateEdu_Product.h"
#include "story/StoryStateViewLock.h"
#include "story/StoryStateViewMarks.h"

#include <exception>
#include <string>

#include "core/Singleton.h"
#include "core/lang/DurationExtensions.h"
#include "core/lang/LangManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "core/utils/TextFormat.h"
#include "economy/OrderDescription.h"
#include "engine/form/FormBuilder.h"
#include "factory/ResearchDataManager.h"
#include "windows/UIManager.h"
#include "windows/WindowOrdersInfoController.h"
#include "story/StoryStateEdu.h"

namespace {

// The prices, the profits and the amount in the gold question all pass through here, so the same
// sum reads the same everywhere in the window.
std::string Grouped(std::int64_t value) {
    return Singleton::Float2StrInt(static_cast<float>(value), true);
}

}  // namespace

ProductUnlockWindowController* ProductUnlockWindowController::Instance() {
    try {
        return SceneService<ProductUnlockWindowController>::Find();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ProductUnlockWindowController.Instance | {0}", error.what()));
        return nullptr;
    }
}

// Returns nullptr when the form cannot be built. The parts are found by id, so the ids here must
// match those of the form described under Name.
ProductUnlockWindowController* ProductUnlockWindowController::Build(const engine::Theme& theme,
                                                                    engine::GameObject& canvas) {
    engine::form::Form* form = engine::form::FormBuilder(theme).Build(Name, canvas);
    if (!form) return nullptr;
    auto& window = form->GetGameObject().AddComponent<ProductUnlockWindowController>();
    window.productIconImage = form->Get<engine::UiImage>("productIcon");
    window.productNameText = form->Get<engine::Text>("title");
    window.expUpText = form->Get<engine::Text>("expUp");
    window.productionTimeText = form->Get<engine::Text>("productionTime");
    // Levels 0 to 5 look up "profitAg0" to "profitAg5" and "profitAu0" to "profitAu5", so the form
    // needs a pair of texts for each level below PROFIT_LEVELS.
    for (std::size_t level = 0; level < PROFIT_LEVELS; ++level) {
        window.profitAg[level] = form->Get<engine::Text>(fmt::format("profitAg{0}", level));
        window.profitAu[level] = form->Get<engine::Text>(fmt::format("profitAu{0}", level));
    }
    window.buyAgButton = form->Get<engine::UIButton>("buyAg");
    window.buyAuButton = form->Get<engine::UIButton>("buyAu");
    // The prices are the buttons' captions.
    window.agPriceText = window.buyAgButton->GetGameObject().GetComponentInChildren<engine::Text>(true);
    window.auPriceText = window.buyAuButton->GetGameObject().GetComponentInChildren<engine::Text>(true);
    // The listeners refer to the window directly, without a handle: the buttons are parts of the
    // same form the window component sits on.
    form->Get<engine::UIButton>("close").OnClick().AddListener([&window] { window.CloseWindow(); });
    window.buyAgButton->OnClick().AddListener([&window] { window.BuyProduct(Currency::RUB); });
    window.buyAuButton->OnClick().AddListener([&window] { window.BuyProduct(Currency::Gold); });
    // Built hidden, so nothing appears until Show has a product to display.
    form->Hide(true);
    return &window;
}

void ProductUnlockWindowController::Show(const std::shared_ptr<OrderDescription>& product, bool visibleBuyButtons) {
    try {
        orderDescription_ = product;
        // With no product, or one already unlocked, nothing is opened and no analytics event is
        // sent.
        if (!product || ResearchDataManager::IsProductUnlocked(product->ItemId())) return;
        // The texts are filled before the window opens, so the previous product's values are not
        // seen. The lesson marks come after opening.
        InitView(visibleBuyButtons);
        ShowWindow(0);
        InitEduView();
        StoryStateEdu::SendAnalyticsTakeFirstOrderOnLvl2("NLvlStep1_UnlockWindowOpened", "");
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ProductUnlockWindowController.Show() | {0}", error.what()));
    }
}

void ProductUnlockWindowController::InitEduView() {
    try {
        WindowController::InitEduView();
        // The base class's lesson view has been set up by now; only the marks on the buy buttons
        // depend on a running lesson.
        if (!StoryStateEdu::IsEduActive()) return;
        // Does nothing for a lesson that is not active, so both lessons can be passed in turn. The
        // views are tied to the lesson given, and a button that no longer exists is skipped.
        const auto byType = [this](const StoryStateType& lesson) {
            if (!StoryState::IsStoryActive(lesson)) return;
            if (engine::UIButton* silver = buyAgButton.Get())
                StoryState::ActivateView<StoryStateViewArrow>(silver->GetGameObject(), lesson);
            if (engine::UIButton* gold = buyAuButton.Get())
                StoryState::ActivateView<StoryStateViewLock>(gold->GetGameObject(), lesson);
        };
        byType(StoryStateType::Of<StoryStateEdu_Product1>());
        byType(StoryStateType::Of<StoryStateEdu_Product2>());
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ProductUnlockWindowController.InitEduView() | {0}", error.what()));
    }
}

// Refills the view from the stored product and leaves it unchanged when there is none. Every
// widget is checked first, so a missing one costs only its own value.
void ProductUnlockWindowController::InitView(bool visibleBuyButtons) {
    const OrderDescription* product = orderDescription_.get();
    if (!product) return;
    if (productNameText) productNameText->SetText(product->description);
    if (productIconImage) productIconImage->SetSprite(product->IconSprite());
    if (agPriceText) agPriceText->SetText(Grouped(product->GetUnlockPrice(Currency::RUB)));
    if (auPriceText) auPriceText->SetText(Grouped(product->GetUnlockPrice(Currency::Gold)));
    if (expUpText) expUpText->SetText(product->ExpUpStr());
    if (productionTimeText)
        productionTimeText->SetText(UIManager::Int2TimeStrWithNoDays(product->CalcProductionTime(nullptr), true));
    for (std::size_t level = 0; level < PROFIT_LEVELS; ++level) {
        const auto lvl = static_cast<std::int32_t>(level);
        if (profitAg[level]) profitAg[level]->SetText(Grouped(product->GetQualityProfit(lvl, Currency::RUB)));
        if (profitAu[level]) profitAu[level]->SetText(Grouped(product->GetQualityProfit(lvl, Currency::Gold)));
    }
    // Both buy buttons follow the one flag: with false the window only informs about the product.
    if (buyAgButton) buyAgButton->GetGameObject().SetActive(visibleBuyButtons);
    if (buyAuButton) buyAuButton->GetGameObject().SetActive(visibleBuyButtons);
}

void ProductUnlockWindowController::BuyProduct(Currency currency) {
    try {
        // A weak reference ties the purchase to the product on offer when the button was pressed,
        // even if the window shows another by the time of the answer, and a waiting question does
        // not keep the product alive. If it is gone by then, nothing is bought.
        const std::weak_ptr<OrderDescription> asked = orderDescription_;
        // The window may be gone by the time the confirmation is answered.
        const engine::Handle<ProductUnlockWindowController> self(this);
        // The order of the conditions matters: the purchase needs only the product and runs even
        // when the window is gone, while UnlockAction needs both a successful purchase and a
        // living window.
        const auto buy = [self, asked, currency] {
            const auto product = asked.lock();
            if (product && product->UnlockProduct(currency) && self) self->UnlockAction();
        };
        if (!orderDescription_) return;
        // Any currency but gold is spent at once, without a question.
        if (currency != Currency::Gold) {
            buy();
            return;
        }
        // The question names the product, its gold price and the currency, and gets the same
        // purchase step that silver runs directly.
        ItemDescription::ShowApproveDialog(
            TextFormat::Format(LangManager::Translate(GOLD_APPROVE_LABEL), orderDescription_->description,
                               Grouped(orderDescription_->GetUnlockPrice(Currency::Gold)),
                               DurationExtensions::ToDescription(currency)),
            buy);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ProductUnlockWindowController.BuyProduct() | {0}", error.what()));
    }
}

void ProductUnlockWindowController::UnlockAction() {
    try {
        // A copy of its own keeps the product alive and unchanged through CloseWindow, whatever
        // closing does to the stored one.
        const auto product = orderDescription_;
        CloseWindow();
        // Asks the research data again instead of relying on the caller: for a product still
        // locked, the window closes and nothing else opens.
        if (!product || !ResearchDataManager::IsProductUnlocked(product->ItemId())) return;
        if (WindowOrdersInfoController* info = WindowOrdersInfoController::Instance())
            info->ShowOrderInfoWindowAll(product, true);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ProductUnlockWindowController.UnlockAction() | {0}", error.what()));
    }
}
