#include "match3/menus/Match3TutorialPages.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "core/assets/BundleAssetManager.h"
#include "core/lang/LangManager.h"
#include "core/utils/DebugQuor.h"
#include "engine/look/Match3TutorialArt.h"
#include "match3/play/Match3Screen.h"

void Match3TutorialPages::ShowPage(std::int32_t page) {
    try {
        page_ = std::clamp(page, 1, engine::Match3TutorialArt::Pages);
        BundleAssetManager* assets = BundleAssetManager::Instance();
        if (engine::GameObject* frame = picture.Get())
            Match3Screen::ShowPicture(*frame, assets ? assets->GetMatch3TutorialSprite(page_) : std::string{});
        if (engine::Text* label = text.Get()) label->SetText(LangManager::Translate(fmt::format("M3_TUTORIAL_{0}", page_)));
        if (engine::Text* label = pageText.Get())
            label->SetText(fmt::format("{0}/{1}", page_, engine::Match3TutorialArt::Pages));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("Match3TutorialPages.ShowPage() {0}", error.what()));
    }
}

void Match3TutorialPages::OnDisable() {
    if (BundleAssetManager* assets = BundleAssetManager::Instance()) assets->UnloadMatch3TutorialSprite();
}
