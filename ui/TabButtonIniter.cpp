/*
 * Draws a tab button and ties two particular tabs to their tutorial lessons. Init stores the tab
 * id, and everything about lessons depends on it: InitEduView starts a pulse on the matching tab
 * while its lesson is active, and InitView finishes that lesson when the tab becomes the active
 * one.
 */
#include "ui/TabButtonIniter.h"

#include "engine/ui/RectTransform.h"
#include "story/StoryStateEduTrigger_MachineStore.h"
#include "story/StoryStateEduTrigger_Premium.h"
#include "story/StoryStateView.h"
#include "story/StoryStateViewMarks.h"
#include "ui/WindowTab.h"

namespace {

// Sizes nearer (0, 0) than this are (0, 0).
constexpr float ZeroSizeSquared = 1e-10f;

}  // namespace

void TabButtonIniter::Init(const std::string& icon, engine::Vector2 size, std::string_view id) {
    engine::UiImage* image = iconImage.Get();
    // An empty icon name keeps the present sprite and active state, while the size below still
    // applies.
    if (image && !icon.empty()) {
        image->SetSprite(icon);
        image->GetGameObject().SetActive(true);
    }
    // Stored even when there is no image, and before InitEduView, which picks the lesson by it.
    tabId = std::string(id);
    if (image && size.x * size.x + size.y * size.y >= ZeroSizeSquared) {
        // Both sides shrink by the same factor: with a limit of 60, a size of (120, 80) is scaled
        // by 0.75 to (90, 60).
        if (maxIconHeight > 0.0f && size.y > maxIconHeight) size = size * (maxIconHeight / size.y);
        if (auto* rect = image->GetComponent<engine::RectTransform>()) rect->SetSizeDelta(size);
    }
    InitEduView();
}

void TabButtonIniter::InitView(bool isActive) {
    if (engine::UiImage* background = bgImage.Get()) {
        const std::string& sprite = isActive ? activeSprite : inactiveSprite;
        if (background->Sprite() != sprite) background->SetSprite(sprite);
    }
    // The warehouse and special-offer lessons end as their tab opens.
    if (!isActive) return;
    if (tabId == WindowTab::MACHINE_STORE_LIST_TABID)
        StoryStateEduTrigger::DoFinish(StoryStateType::Of<StoryStateEduTrigger_MachineStore>(), true, false);
    else if (tabId == WindowTab::PREMIUM_PRODUCT_LIST_TABID)
        StoryStateEduTrigger::DoFinish(StoryStateType::Of<StoryStateEduTrigger_Premium>(), true, false);
}

void TabButtonIniter::InitFromWindowTab(const WindowTab& /*tab*/) {}

namespace {

// The pulse of an active tab lesson on the tab's icon, put on once for that lesson.
template <class Trigger>
void PulseOnceForTrigger(TabButtonIniter& button) {
    // Checked before the flag is touched, so a button made before the lesson starts doesn't use up
    // the pulse.
    if (!StoryStateEduTrigger::IsStoryActiveEduTrigger(StoryStateType::Of<Trigger>())) return;
    Trigger* trigger = Trigger::Instance();
    // The flag lives on the trigger, not on the button, so enabling the button again or building a
    // new one for the same tab adds no second pulse.
    if (!trigger || trigger->isStoreTabViewInited) return;
    engine::UiImage* icon = button.iconImage.Get();
    // Without an icon the whole button pulses instead.
    StoryStateView::ActivateForObject<StoryStateViewClickBite>(icon ? icon->GetGameObject() : button.GetGameObject(),
                                                              *trigger);
    trigger->isStoreTabViewInited = true;
}

}  // namespace

// Runs from both Init and OnEnable, since the button may be enabled before it has its id, or the
// lesson may begin between two enablings.
void TabButtonIniter::InitEduView() {
    if (tabId == WindowTab::MACHINE_STORE_LIST_TABID)
        PulseOnceForTrigger<StoryStateEduTrigger_MachineStore>(*this);
    else if (tabId == WindowTab::PREMIUM_PRODUCT_LIST_TABID)
        PulseOnceForTrigger<StoryStateEduTrigger_Premium>(*this);
}

void TabButtonIniter::RunBlinkAnimation() {
    if (engine::Animator* blink = animator.Get()) blink->SetTrigger(RUN_BLINK_TRIGGER);
}
