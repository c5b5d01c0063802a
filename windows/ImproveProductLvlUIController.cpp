/*
 * Recomputes the state of one quality level on each Update and paints it in two tiers.
 * InitViewState sets up icons, buttons and fixed prices when the state or the product id changes,
 * while the bar, the time left and the gold price are refreshed on each pass during research.
 * GetViewState reads ResearchDataManager afresh, so BuyQualityLvl leaves the view alone and a
 * later Update picks up the result. Init has to supply a product first; until then updates and
 * purchases return without effect.
 */
#include "windows/ImproveProductLvlUIController.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "core/Singleton.h"
#include "core/lang/DurationExtensions.h"
#include "core/lang/LangManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/TextFormat.h"
#include "economy/OrderDescription.h"
#include "engine/form/ThemedControls.h"
#include "factory/ProductResearchState.h"
#include "factory/ResearchDataManager.h"
#include "story/StoryStateEdu.h"
#include "windows/UIManager.h"
#include "windows/tiles/TileViews.h"

using TileViews::SetShown;

namespace {

std::string Grouped(std::int64_t value) {
    return Singleton::Float2StrInt(static_cast<float>(value), true);
}

}  // namespace

// The unlock check comes first, so a locked product shows Locked even at levels it has reached.
// Only the level right above the current quality can be bought or researched. With quality 2,
// levels 1 and 2 are Ok, level 3 is ReadyToBuy or Research, and level 4 is Locked.
ImproveProductLvlUIController::ViewState ImproveProductLvlUIController::StateFor(bool unlocked, std::int32_t quality,
                                                                                 std::int32_t lvl, bool researchRuns) {
    if (!unlocked) return ViewState::Locked;
    if (quality >= lvl) return ViewState::Ok;
    if (lvl != quality + 1) return ViewState::Locked;
    return researchRuns ? ViewState::Research : ViewState::ReadyToBuy;
}

void ImproveProductLvlUIController::Init(std::shared_ptr<OrderDescription> product, std::int32_t lvl) {
    orderDescription_ = std::move(product);
    lvl_ = lvl;
    if (orderDescription_) UpdateView(GetViewState());
}

void ImproveProductLvlUIController::UpdateViewByCurrentState() {
    if (orderDescription_) UpdateView(GetViewState());
}

ImproveProductLvlUIController::ViewState ImproveProductLvlUIController::GetViewState() const {
    if (!orderDescription_) return ViewState::Locked;
    const std::string& id = orderDescription_->ItemId();
    return StateFor(ResearchDataManager::IsProductUnlocked(id), ResearchDataManager::GetProductQualityLvl(id), lvl_,
                    ResearchDataManager::FindProductResearchState(id) != nullptr);
}

void ImproveProductLvlUIController::UpdateView(ViewState state) {
    try {
        if (!orderDescription_) return;
        // A new control holds None, which StateFor never returns, so its first refresh always
        // builds the view. The id is compared as well because another product can be in the same
        // state at other prices.
        if (state != viewState_ || orderDescription_->ItemId() != lastOrderId_) {
            viewState_ = state;
            lastOrderId_ = orderDescription_->ItemId();
            InitViewState();
        }
        if (viewState_ != ViewState::Research) return;
        // Has to run before the lines below, which take the share and the seconds from the fields
        // it fills.
        ReadResearch();
        if (researchProgressBar) engine::form::ThemedControls::SetProgress(*researchProgressBar, researchPercent_);
        if (researchTimeLeftText)
            researchTimeLeftText->SetText(UIManager::Int2TimeStrWithNoDays(researchTimeLeft_, true));
        // The gold price of finishing depends on the progress, so it is written again on each pass
        // rather than once in InitViewState.
        if (auPriceText)
            auPriceText->SetText(
                Grouped(orderDescription_->GetQualityPrice(lvl_, Currency::Gold, true, researchPercent_)));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ImproveProductLvlUIController.UpdateView() | {0}", error.what()));
    }
}

void ImproveProductLvlUIController::InitViewState() {
    if (viewState_ == ViewState::None || !orderDescription_) return;
    const bool ready = viewState_ == ViewState::ReadyToBuy;
    const bool research = viewState_ == ViewState::Research;
    const std::int64_t priceRub = orderDescription_->GetQualityPrice(lvl_, Currency::RUB, false, 0.0f);
    SetShown(okIconImage, viewState_ == ViewState::Ok);
    SetShown(lockIconImage, viewState_ == ViewState::Locked);
    // A RUB price of zero or less means no RUB button, even for a level that is ready. During
    // research only the gold button stays, to finish it.
    SetShown(buyAgButton, ready && priceRub > 0);
    SetShown(buyAuButton, ready || research);
    SetShown(researchProgressBackground, research);
    // In Research the gold caption belongs to UpdateView; writing the full price here would show
    // the wrong figure for finishing.
    if (!ready) return;
    if (agPriceText) agPriceText->SetText(Grouped(priceRub));
    if (auPriceText)
        auPriceText->SetText(Grouped(orderDescription_->GetQualityPrice(lvl_, Currency::Gold, false, 0.0f)));
}

void ImproveProductLvlUIController::ReadResearch() {
    const auto research = ResearchDataManager::FindProductResearchState(orderDescription_->ItemId());
    // When the research is already gone, the last share and time stay until the state changes.
    if (!research) return;
    researchPercent_ = research->ProgressPercent();
    // Whole seconds left, truncated: the research's own figure for its controls.
    researchTimeLeft_ = research->GetProcessedTime4WindowTile();
}

void ImproveProductLvlUIController::BuyQualityLvl(Currency currency) {
    try {
        if (!orderDescription_) return;
        // The level comes from the current quality, not from lvl_. The two agree on a control in
        // ReadyToBuy or Research: quality 2 gives level 3.
        const std::int32_t level = ResearchDataManager::GetProductQualityLvl(orderDescription_->ItemId()) + 1;
        const auto research = ResearchDataManager::FindProductResearchState(orderDescription_->ItemId());
        // Gold pressed while research runs pays to finish it, priced by its progress; otherwise
        // the price is taken with zero progress.
        const bool finishing = currency == Currency::Gold && research;
        const std::int64_t price = orderDescription_->GetQualityPrice(level, currency, finishing,
                                                                      finishing ? research->ProgressPercent() : 0.0f);
        // The confirmation can outlive the product, so the callback holds it weakly and buys
        // nothing once it is gone. Price and level are copied, so the amount confirmed is the
        // amount passed on.
        const std::weak_ptr<OrderDescription> product = orderDescription_;
        auto buy = [product, currency, price, level] {
            if (const auto kept = product.lock()) kept->BuyQualityLvl(currency, price, level);
        };
        if (currency != Currency::Gold || StoryStateEdu::IsEduActive()) {
            buy();
            return;
        }
        ItemDescription::ShowApproveDialog(
            TextFormat::Format(LangManager::Translate(GOLD_APPROVE_LABEL), Grouped(price),
                               DurationExtensions::ToDescription(currency)),
            std::move(buy));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("ImproveProductLvlUIController.BuyQualityLvl() | {0}", error.what()));
    }
}

void ImproveProductLvlUIController::Update() {
    UpdateViewByCurrentState();
}
