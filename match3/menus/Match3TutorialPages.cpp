/*
 * Turns the tutorial to a page by filling three separate widgets from one clamped page number: the
 * board picture, the translated explanation and the page counter. Enabling the menu starts again
 * at page 1, and the arrows step from the stored number, so ShowPage is the one place that changes
 * it. A widget whose handle gives nothing is skipped and the others are still filled.
 */
#include "match3/menus/Match3TutorialPages.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "core/assets/BundleAssetManager.h"
#include "core/lang/LangManager.h"
#include "core/utils/DebugQuor.h"
#include "engine/form/PictureFit.h"
#include "engine/look/Match3Art.h"
#include "engine/look/Match3TutorialArt.h"

void Match3TutorialPages::ShowPage(std::int32_t page) {
    try {
        // The clamped number is what gets stored, so Previous on page 1 asks for 0 and shows page
        // 1 again.
        page_ = std::clamp(page, 1, engine::Match3TutorialArt::Pages);
        BundleAssetManager* assets = BundleAssetManager::Instance();
        // The page keeps its board's proportions.
        if (engine::GameObject* frame = picture.Get())
            if (auto* fit = frame->GetComponentInChildren<engine::form::PictureFit>(true))
                fit->Show(assets ? assets->GetMatch3TutorialSprite(page_) : std::string{},
                          {engine::Match3TutorialArt::Columns * engine::Match3Art::Size,
                           engine::Match3TutorialArt::Rows * engine::Match3Art::Size});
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
