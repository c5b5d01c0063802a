/*
 * Draws a hire tile from the ManDescription it was given and keeps the candidate count and the
 * search countdown current. Init sets the price, the picture, the lock and the listeners, then
 * calls UpdateHRInfo, which Start and the on-screen Update also run. Only the parts that follow
 * the candidate count are redrawn there, so a change of salary or availability shows after another
 * Init.
 */
#include "windows/tiles/WindowTileIniterRecruitMan.h"

#include <fmt/format.h>

#include <exception>

#include "core/Singleton.h"
#include "core/utils/DebugQuor.h"
#include "personnel/ManDescription.h"
#include "story/StoryStateEdu.h"
#include "story/StoryStateHintManager.h"
#include "engine/ui/LayoutElement.h"
#include "windows/EmplSearchButtonAdvertController.h"
#include "windows/EmplSearchingWindowController.h"
#include "windows/UIManager.h"
#include "windows/tiles/TileViews.h"

using TileViews::SetShown;
using TileViews::SetText;

namespace {

// Only engineers and workers can be held back by a lesson; other kinds get false and depend on
// their availability alone.
bool LockedByLesson(ManType type) {
    switch (type) {
        case ManType::Engineer:
            return StoryStateEdu::IsEngineerLocked();
        case ManType::Worker:
            return StoryStateEdu::IsWorkerLocked();
        default:
            return false;
    }
}

// Sets the minimum together with the preferred width, so a tight row cannot squeeze the button
// below it. A button without a LayoutElement keeps its size.
void SetWidth(engine::UIButton& button, float width) {
    if (auto* element = button.GetGameObject().GetComponent<engine::LayoutElement>()) {
        element->SetMinWidth(width);
        element->SetPreferredWidth(width);
    }
}

}  // namespace

// With a maximum of 5, a quantity of 3 gives "3/5" and 5 still gives "5/5", while 7 gives just
// "7".
std::string WindowTileIniterRecruitMan::AvailableQtyText(std::int32_t qty, std::int32_t max) {
    return qty > max ? Singleton::Int2Str(qty, true) : fmt::format("{0}/{1}", qty, max);
}

void WindowTileIniterRecruitMan::Init() {
    try {
        WindowTileIniter::Init();
        auto* man = dynamic_cast<ManDescription*>(itemDescription.get());
        if (!man) return;
        // The description points back to the tile that shows it; a later Init of another tile with
        // the same description takes this link over.
        man->windowTileIniterRecruitMan = engine::Handle<WindowTileIniterRecruitMan>(this);
        if (man->salaryCurrency == Currency::Gold) {
            if (currencyIconImage) currencyIconImage->SetSprite(goldCurrencyIconSprite);
            if (priceText) priceText->SetColor(goldPriceColor);
        }
        SetText(priceText, Singleton::Int2Str(man->SalaryValue(), true));
        if (productDescriptionText) productDescriptionText->SetText(man->TileTxt());
        if (productIcon) SetSpriteImage(*productIcon, man->IconSprite(), 1.0f);
        const bool lock = !man->IsAvailable();
        if (recruitButton) {
            // A lesson's lock only makes the button unresponsive. The lock icon below follows
            // availability alone, so a tile held by a lesson shows no lock.
            recruitButton->SetInteractable(!lock && !LockedByLesson(man->manType));
            // A reused tile must not keep the listener of the entry it showed before.
            recruitButton->OnClick().RemoveAllListeners();
            man->AddShopTileButtonListeners(*recruitButton, this, man->salaryCurrency);
        }
        SetShown(lockIcon, lock);
        const bool advertSearch = EmplSearchButtonAdvertController::Offered(*man);
        if (EmplSearchButtonAdvertController* advert = emplSearchButtonAdvertController.Get(); advert && advertSearch)
            advert->Init(std::dynamic_pointer_cast<ManDescription>(itemDescription));
        if (searchingButton) {
            SetWidth(*searchingButton, advertSearch ? emplSearchButtonWidthShort : emplSearchButtonWidthDefault);
            searchingButton->OnClick().RemoveAllListeners();
            // The listener keeps a handle and reads itemDescription at the click, so it does
            // nothing once the tile is gone and otherwise opens the search for the entry shown
            // then.
            searchingButton->OnClick().AddListener([self = engine::Handle<WindowTileIniterRecruitMan>(this)] {
                WindowTileIniterRecruitMan* tile = self.Get();
                EmplSearchingWindowController* window = EmplSearchingWindowController::Instance();
                if (!tile || !window) return;
                window->Show(std::dynamic_pointer_cast<ManDescription>(tile->itemDescription), tile);
            });
        }
        UpdateHRInfo();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowTileIniterRecruitMan.Init() | {0}", error.what()));
    }
}

void WindowTileIniterRecruitMan::Start() {
    WindowTileIniter::Start();
    UpdateHRInfo();
}

// The count picks the row and the colour. With a maximum of 5, a count of 0 shows the searching
// row, the time and red text; 3 shows the hire row with the time still running; 5 hides the time.
// An inactive tile is left untouched, which is why Start repeats the call Init made.
void WindowTileIniterRecruitMan::UpdateHRInfo() {
    const auto* man = dynamic_cast<const ManDescription*>(itemDescription.get());
    if (!man || !GetGameObject().ActiveInHierarchy()) return;
    const std::int32_t qty = man->AvailableQty();
    const std::int32_t max = man->AvailableQtyMax();
    SetShown(recruitButton, qty > 0);
    SetShown(recruitGroup, qty > 0);
    SetShown(searchingGroup, qty <= 0);
    SetShown(searchingButton, qty <= 0);
    if (EmplSearchButtonAdvertController* advert = emplSearchButtonAdvertController.Get())
        SetShown(&advert->GetGameObject(), qty <= 0 && EmplSearchButtonAdvertController::Offered(*man));
    SetShown(searchingTimeText, qty < max);
    if (qty < max)
        SetText(searchingTimeText,
                UIManager::Int2TimeStrWithNoDays(static_cast<std::int32_t>(man->SearchingTimeLeftSec()), true));
    SetText(availableQtyText, AvailableQtyText(qty, max));
    if (availableQtyText) availableQtyText->SetColor(qty <= 0 ? availableQtyTextRed : availableQtyTextBlue);
    // Asked for on each refresh while no candidate is left, not just at the moment the count
    // reaches zero.
    if (qty <= 0) StoryStateHintManager::ShowHint(StoryStateHintManager::HintType::EmplLimit, false, false);
}
