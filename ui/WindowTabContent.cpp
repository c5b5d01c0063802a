/*
 * Connects tab contents to the systems they draw on: panel templates, server downloaders and the
 * notification list. A template comes either from a UIManager field or from Prefabs by name, and a
 * null template leaves the tab without a panel. Contents fed by the server download through a
 * component that is attached to the panel's object on first need and remembered in
 * contentDownloader. Clearing the notification centre runs in two stages, a question first and the
 * removal only from its answer.
 */
#include "ui/WindowTabContent.h"

#include <algorithm>
#include <utility>

#include "core/lang/LangManager.h"
#include "core/server/ContentDownloader.h"
#include "engine/object/Prefabs.h"
#include "online/rating/ContentDownloaderRating.h"
#include "personnel/HRManager.h"
#include "personnel/ManState.h"
#include "ui/InfoActionDialogController.h"
#include "ui/content/WindowContentController.h"
#include "ui/content/WindowContentScrollController.h"
#include "ui/lists/WindowTileListScrollNotifCenter.h"
#include "windows/UIManager.h"

void WindowTabContent::Download(WindowContentController& controller) {
    // Attaching only while the handle is empty keeps repeated downloads on one component. With
    // type None the handle stays empty and the call does nothing.
    if (!contentDownloader) AddComponentContentDownloader(controller);
    if (ContentDownloader* downloader = contentDownloader.Get()) downloader->Download(controller, *this);
}

namespace {

// Returns the base pointer, so every case of the switch below can store its own downloader kind in
// one variable. The component belongs to the panel's object, not to the content.
template <class T>
ContentDownloader* Attach(WindowContentController& controller) {
    return &controller.GetGameObject().AddComponent<T>();
}

}  // namespace

void WindowTabContent::AddComponentContentDownloader(WindowContentController& controller) {
    using Type = ContentDownloaderType;
    ContentDownloader* downloader = nullptr;
    switch (contentDownloaderType) {
        case Type::RatingEfficiency: downloader = Attach<ContentDownloaderRatingEfficiency>(controller); break;
        case Type::RatingProfitRub: downloader = Attach<ContentDownloaderRatingProfitRub>(controller); break;
        case Type::RatingProfitGold: downloader = Attach<ContentDownloaderRatingProfitGold>(controller); break;
        case Type::RatingGetLvl: downloader = Attach<ContentDownloaderRatingGetLvl>(controller); break;
        case Type::RatingCountry: downloader = Attach<ContentDownloaderRatingCountry>(controller); break;
        case Type::RatingTopOverall: downloader = Attach<ContentDownloaderRatingTopOverall>(controller); break;
        case Type::None: break;
    }
    if (downloader) contentDownloader = engine::Handle(downloader);
}

engine::GameObject* WindowTabContentProductStore::GetBackgroundPrefab() const {
    const UIManager* hub = UIManager::Instance();
    return hub ? hub->prefabProductStoreWindowTab.Get() : nullptr;
}

engine::GameObject* WindowTabContentStatGraph::GetBackgroundPrefab() const {
    const UIManager* hub = UIManager::Instance();
    return hub ? hub->prefabStatGraphWindowTabPhone.Get() : nullptr;
}

engine::GameObject* WindowTabContentRatingStats::GetBackgroundPrefab() const {
    const UIManager* hub = UIManager::Instance();
    return hub ? hub->prefabRatingStatsWindowTab.Get() : nullptr;
}

engine::GameObject* WindowTabContentScrollH::GetBackgroundPrefab() const {
    return engine::Prefabs::Template(BACKGROUND_PREFAB);
}

// BACKGROUND_PREFAB is a static constant, not virtual: the inherited method would still read
// "WindowContentScrollH", so a content with its own template needs this override as well as the
// constant.
engine::GameObject* WindowTabContentScrollHLow::GetBackgroundPrefab() const {
    return engine::Prefabs::Template(BACKGROUND_PREFAB);
}

engine::GameObject* WindowTabContentScrollV::GetBackgroundPrefab() const {
    return engine::Prefabs::Template(BACKGROUND_PREFAB);
}

// Replacing the place in the existing pair keeps the column order. Adding A, B and then A again
// leaves A, B, with A at its new place.
void WindowTabContentScrollV::AddTitleHeader(std::string_view label, UIElementIniter place) {
    const auto kept = std::ranges::find(titleHeaderSet, label, &TitleHeader::first);
    if (kept != titleHeaderSet.end())
        kept->second = place;
    else
        titleHeaderSet.emplace_back(std::string(label), place);
}

// The flag is set even for an empty action, so TopButtonActivated() alone does not prove that
// TopButtonAction() can be called.
void WindowTabContentScrollV::ActivateTopButton(std::function<void()> action) {
    topButtonAction_ = std::move(action);
    topButtonActivated_ = true;
}

engine::GameObject* WindowTabContentScrollVNoTab::GetBackgroundPrefab() const {
    return engine::Prefabs::Template(BACKGROUND_PREFAB);
}

engine::GameObject* WindowTabContentScrollVNotifCenter::GetBackgroundPrefab() const {
    return engine::Prefabs::Template(BACKGROUND_PREFAB);
}

void WindowTabContentScrollVNotifCenter::ClearList(WindowContentScrollController& controller) {
    InfoActionDialogController* dialog = InfoActionDialogController::Instance();
    // Without a dialog to ask through, nothing is cleared.
    if (!dialog) return;
    InfoActionDialogController::Request request;
    request.message = LangManager::Translate(CLEAR_QUESTION_LABEL);
    request.leftButtonTxt = LangManager::Translate(YES_LABEL);
    request.rightButtonTxt = LangManager::Translate(NO_LABEL);
    // The answer may come after the panel is gone, so the action holds a handle instead of the
    // reference. In that case the messages stay too, because the whole removal sits behind the
    // check.
    request.leftButtonAction = [panel = engine::Handle(&controller)] {
        if (WindowContentScrollController* live = panel.Get()) DoClearList(*live);
    };
    request.title = LangManager::Translate(TITLE_LABEL);
    dialog->ShowDialog(std::move(request));
}

// The order matters: the source is emptied first, then the content's list is refilled from it, and
// only then is the view rebuilt from that list.
void WindowTabContentScrollVNotifCenter::DoClearList(WindowContentScrollController& controller) {
    WindowTileListScrollNotifCenter::ClearList();
    if (WindowTabContentScroll* content = controller.ScrollContent())
        content->scrollItemList->InitFromList(WindowTileListScrollNotifCenter::GetList(false));
    controller.InitScrollViewPublic(true);
}

// True as soon as one employee is owed salary; null entries are skipped, and an empty staff list
// gives false.
bool WindowContentScrollVEmplListController::BotButtonEnable() const {
    return std::ranges::any_of(HRManager::GetEmpsList(), [](const auto& man) { return man && man->HasSalaryDebt(); });
}
