#include "ui/TabButtonIniter.h"

#include "engine/ui/RectTransform.h"

namespace {

// Sizes nearer (0, 0) than this are (0, 0).
constexpr float ZeroSizeSquared = 1e-10f;

}  // namespace

void TabButtonIniter::Init(const std::string& icon, engine::Vector2 size, std::string_view id) {
    engine::UiImage* image = iconImage.Get();
    if (image && !icon.empty()) {
        image->SetSprite(icon);
        image->GetGameObject().SetActive(true);
    }
    tabId = std::string(id);
    if (image && size.x * size.x + size.y * size.y >= ZeroSizeSquared) {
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
    // UNWIRED: StoryStateEduTrigger_MachineStore.DoFinish (the warehouse tab's triggered lesson ends as it opens)
    // UNWIRED: StoryStateEduTrigger_Premium.DoFinish (the premium products tab's lesson ends as it opens)
}

void TabButtonIniter::InitFromWindowTab(const WindowTab& /*tab*/) {}

void TabButtonIniter::InitEduView() {
    // UNWIRED: StoryStateEduTrigger_MachineStore.isStoreTabViewInited (the warehouse tab's click-bite view)
    // UNWIRED: StoryStateEduTrigger_Premium.isStoreTabViewInited (the premium products tab's click-bite view)
}

void TabButtonIniter::RunBlinkAnimation() {
    if (engine::Animator* blink = animator.Get()) blink->SetTrigger(RUN_BLINK_TRIGGER);
}
