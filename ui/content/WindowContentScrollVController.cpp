/*
 * Runs a vertical list whose tiles stand at their list index times the tile height. CalcTileOffset
 * records that height, and the content size, the scroll steps and SetScrollPosition all work from
 * it, so they give nothing useful until a tile has been placed. Scrolling is turned into whole
 * tile steps for the base's window of live tiles, and removing an entry closes the gap and refills
 * that window. The scroll view is also fitted between the caption row above and the strips below:
 * InitHeaderTitle measures the fixed strips, and ApplyBottomEdge combines them with the rating
 * line, which comes and goes separately.
 */
#include "ui/content/WindowContentScrollVController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "core/GameManager.h"
#include "core/lang/LangManager.h"
#include "core/utils/DebugQuor.h"
#include "online/rating/ContentDownloaderRating.h"
#include "online/rating/RatingLineViews.h"
#include "story/MainEngineerMessageWindowController.h"
#include "ui/WindowTabContent.h"
#include "ui/content/VerticalContentFit.h"
#include "windows/tiles/TileViews.h"

namespace {

// The first row, index 0, gets the empty colour and the second the default one.
std::string_view StripeOf(int index) {
    return index % 2 == 1 ? WindowTileIniter::DEFAULT_COLOR : WindowTileIniter::EMPTY_COLOR;
}

float TileHeightOf(const engine::GameObject* tile) {
    const engine::RectTransform* rect = tile ? tile->GetComponent<engine::RectTransform>() : nullptr;
    return rect ? rect->Rect().height : 0.0f;
}

}  // namespace

void WindowContentScrollVController::InitScrollView(bool reinit) {
    WindowContentScrollController::InitScrollView(reinit);
    InitHeaderTitle();
}

// Called on each InitScrollView, but the work is done once per language. The done marks are set at
// the very end, so a pass that returns early or throws is tried again on the next call.
void WindowContentScrollVController::InitHeaderTitle() {
    try {
        const std::int32_t language = LangManager::Instance().ChangeCounter();
        if (headerTitleInited && changeLangCounter == language) return;
        auto* content = dynamic_cast<WindowTabContentScrollV*>(WindowTabContent());
        const bool shown = content && !content->titleHeaderSet.empty();
        engine::GameObject* place = headerTitlePlace.Get();
        if (place) {
            place->SetActive(shown);
            const engine::RectTransform* row = place->GetComponent<engine::RectTransform>();
            // The top edge drops by the caption row's height, or returns to 0 when the tab has no
            // captions.
            if (engine::RectTransform* view = ScrollViewRectTransform(); view && row)
                view->SetOffsetMax({view->OffsetMax().x, shown ? -row->Rect().height : 0.0f});
        }
        // The list ends above the strips along the bottom.
        float bottom = 0.0f;
        if (engine::GameObject* salary = salaryInfoPanel.Get()) {
            const bool salaryShown = content && content->showSalaryInfoPanel;
            salary->SetActive(salaryShown);
            const engine::RectTransform* strip = salary->GetComponent<engine::RectTransform>();
            if (salaryShown && strip) bottom = strip->Rect().height;
        }
        if (engine::UIButton* button = topButton.Get()) {
            const bool activated = content && content->TopButtonActivated();
            engine::GameObject& place = button->GetGameObject();
            // Switched only when it changes: a switch marks the panel's layout, and the list's tiles follow that.
            if (place.ActiveSelf() != activated) place.SetActive(activated);
            if (activated) {
                // This block runs again after a language change. Without the clearing, one press
                // would run the action once for each pass.
                button->OnClick().RemoveAllListeners();
                button->OnClick().AddListener([action = content->TopButtonAction()] {
                    if (action) action();
                });
                // The strips share the bottom edge, so the tallest counts and not the sum: a 60
                // high salary strip and an 80 high button leave 80.
                if (const auto* rect = place.GetComponent<engine::RectTransform>())
                    bottom = std::max(bottom, rect->Rect().height);
            }
        }
        if (engine::UIButton* help = helpButton.Get()) {
            const bool helpShown = content && !content->helpText.empty();
            if (help->GetGameObject().ActiveSelf() != helpShown) help->GetGameObject().SetActive(helpShown);
        }
        if (const engine::GameObject* strip = botPanel.Get())
            if (const auto* rect = strip->GetComponent<engine::RectTransform>())
                bottom = std::max(bottom, rect->Rect().height);
        // Kept apart from the rating line's height, so that hiding the line later can fall back to
        // this value.
        bottomStripsHeight_ = bottom;
        ApplyBottomEdge();
        GameManager* gameManager = GameManager::Instance();
        const engine::GameObject* prefab = headerTitleText.Get();
        // Missing parts matter only when there are captions to show. The edges set above stay in
        // force, and the done marks stay unset.
        if (shown && (!place || !prefab || !gameManager)) {
            DebugQuor::LogError("WindowContentScrollVController.InitHeaderTitle() | no caption template, place or game "
                                "manager");
            return;
        }
        if (shown) {
            for (auto& [label, layout] : content->titleHeaderSet) {
                // Captions are kept by their untranslated label, so a language change gives the
                // existing object new text instead of making a second one.
                engine::GameObject* caption = headerTextGODict[label].Get();
                if (!caption) {
                    caption = gameManager->InstantiateUIObject(*prefab);
                    if (!caption) continue;
                    headerTextGODict[label] = engine::Handle(caption);
                }
                caption->SetParent(place, false);
                engine::Text* text = caption->GetComponent<engine::Text>();
                if (text) text->SetText(LangManager::Translate(label));
                if (auto* rect = caption->GetComponent<engine::RectTransform>())
                    layout.InitRectTransform(*rect, content->headerTextWithZero);
                if (text) text->SetAlignment(layout.textAnchor);
            }
        }
        headerTitleInited = true;
        changeLangCounter = language;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowContentScrollVController.InitHeaderTitle() | {0}", error.what()));
    }
}

void WindowContentScrollVController::HelpButtonOnClick() {
    try {
        const auto* content = dynamic_cast<WindowTabContentScrollV*>(WindowTabContent());
        MainEngineerMessageWindowController* engineer = MainEngineerMessageWindowController::Instance();
        // An empty help text is also what hides the button in InitHeaderTitle.
        if (!content || content->helpText.empty() || !engineer) return;
        engineer->ShowOnlyTextMessage(LangManager::Translate(content->helpText),
                                      LangManager::Translate(content->helpHeader), nullptr);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowContentScrollVController.HelpButtonOnClick() | {0}", error.what()));
    }
}

void WindowContentScrollVController::Update() {
    try {
        engine::UIButton* button = topButton.Get();
        // The tab is asked for the button's state on each update, but only while the button is
        // really on screen, and the button is written to only when the answer differs.
        if (!button || !button->GetGameObject().ActiveInHierarchy()) return;
        const auto* content = dynamic_cast<WindowTabContentScrollV*>(WindowTabContent());
        const bool enabled = content && content->BotButtonEnable();
        if (button->Interactable() != enabled) button->SetInteractable(enabled);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowContentScrollVController.Update() | {0}", error.what()));
    }
}

void WindowContentScrollVController::ShowMessage(const std::string& message, bool hidePreloader) {
    if (engine::Text* text = messageText.Get()) {
        text->SetText(message);
        text->GetGameObject().SetActive(true);
    }
    if (hidePreloader && preloaderGO) preloaderGO->SetActive(false);
}

void WindowContentScrollVController::ShowPreloader(const std::string& message) {
    if (preloaderGO) preloaderGO->SetActive(true);
    // Passing false matters: true would switch off the preloader that was just switched on.
    ShowMessage(message, false);
}

// The message goes too, including one set through ShowMessage alone.
void WindowContentScrollVController::HidePreloader() {
    if (preloaderGO) preloaderGO->SetActive(false);
    if (engine::Text* text = messageText.Get()) text->GetGameObject().SetActive(false);
}

engine::Vector2 WindowContentScrollVController::CalcTileOffset(engine::RectTransform& tile,
                                                               const engine::GameObject& prefab, int index,
                                                               float scale) {
    (void)prefab, (void)scale;
    // The last tile placed decides the height for the whole list, so tiles are expected to be
    // equally high.
    tileHeight = tile.Rect().height;
    scorllPlaceHeight += tileHeight;
    // Using the list index and not the number of live tiles lets a windowed tile land at its place
    // in the full list: index 3 at height 80 stands at -240.
    return {0.0f, -(tileHeight * static_cast<float>(index))};
}

void WindowContentScrollVController::RecalcContentSize(bool savePosition) {
    engine::RectTransform* place = ScrollPlaceRectTransform();
    if (!place) return;
    // Windowed lists keep room for every visible entry.
    const float height = uiTileList.empty() ? 0.0f : tileHeight * static_cast<float>(scrollItemListTmp->Count());
    AsOneMove([&] { VerticalContentFit::Fit(*place, scrollRect.Get(), height, savePosition); });
}

// Takes the whole tiles out of the pending movement and returns them with the sign reversed, since
// a positive result moves the window forward. At height 80, a pending -170 returns 2 and leaves
// -10, while 170 returns -2 and leaves 10.
int WindowContentScrollVController::CalcOffsetTiles() {
    const float o = scrollPlaceOffset.y;
    const float h = tileHeight;
    const float sign = o < 0.0f ? -1.0f : 1.0f;
    int n = 0;
    if (std::abs(o) == h && h != 0.0f) {
        n = 1;
    } else {
        // Less than one tile stays pending untouched. The zero height test also keeps the division
        // below from running before a tile has been measured.
        if (std::abs(o) < h || h == 0.0f) return 0;
        n = static_cast<int>(std::floor(std::abs(o / h)));
        if (n < 1) return 0;
    }
    // The remainder keeps its sign, so movement short of a full tile is not lost between calls.
    scrollPlaceOffset.y = (std::abs(o) - h * static_cast<float>(n)) * sign;
    return -static_cast<int>(sign) * n;
}

void WindowContentScrollVController::InitWindowTileIniter(WindowTileIniter& windowTileIniter,
                                                          const std::shared_ptr<IUIWindowTile>& entry, int index) {
    WindowContentScrollController::InitWindowTileIniter(windowTileIniter, entry, index);
    // Set after the base's filling and from the list index, so a tile made again by the moving
    // window gets the same stripe as before.
    if (initTileColor) windowTileIniter.SetTileColor(StripeOf(index));
}

void WindowContentScrollVController::InitRatingBotLine(const RatingItemDescription& ratingItemDescription,
                                                       std::int32_t listLen) {
    try {
        const bool shown = ContentDownloaderRating::IsRatingBotLineShown(ratingItemDescription, listLen);
        TileViews::SetShown(ratingBotLine, shown);
        if (shown) {
            // A position of 0 or less means there is no place to show, and the line then carries
            // infoStr instead of the player's fields.
            const bool ranked = ratingItemDescription.position > 0;
            const RatingLineViews line{ratingPositionBotLineText, flagImage, ratingNameBotLineText,
                                       ratingLvlBotLineText, ratingValueBotLineText};
            line.SetShown(ranked);
            if (ranked) line.Show(ratingItemDescription);
            TileViews::SetShown(ratingInfoText, !ranked);
            if (!ranked) TileViews::SetText(ratingInfoText, ratingItemDescription.infoStr);
        }
        InitBotLine(shown);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowContentScrollVController.InitRatingBotLine() | {0}", error.what()));
    }
}

void WindowContentScrollVController::HideRatingBotLine() {
    if (ratingBotLine) ratingBotLine->SetActive(false);
    InitBotLine(false);
}

void WindowContentScrollVController::InitBotLine(bool shown) {
    // The strip is switched first because ApplyBottomEdge reads its active state to decide whether
    // it counts.
    if (engine::RectTransform* strip = botLineRectTransform.Get()) TileViews::SetShown(&strip->GetGameObject(), shown);
    ApplyBottomEdge();
}

void WindowContentScrollVController::ApplyBottomEdge() {
    float bottom = bottomStripsHeight_;
    const engine::RectTransform* strip = botLineRectTransform.Get();
    // With fixed strips of 30 and a rating line of 50, the list ends at 50 while the line is
    // active and at 30 once it is hidden.
    if (strip && strip->GetGameObject().ActiveSelf()) bottom = std::max(bottom, strip->Rect().height);
    if (engine::RectTransform* view = ScrollViewRectTransform(); view && view->OffsetMin().y != bottom)
        view->SetOffsetMin({view->OffsetMin().x, bottom});
}

// Removes the first live tile that matches, moves the later ones up into the gap and, for a short
// list, brings in one tile to replace it. It throws when nothing matches, so callers need to
// catch; the three public wrappers do and log it.
template <class Matches>
void WindowContentScrollVController::HideUITile(Matches matches) {
    const auto found = std::ranges::find_if(uiTileList, matches);
    if (found == uiTileList.end()) throw std::out_of_range("no live tile shows that entry");
    engine::GameObject* object = found->gameObject.Get();
    // With the object already gone there is no height to close up by, so nothing is changed, and
    // the tile's record stays in the list too.
    if (!object) {
        DebugQuor::LogWarning("Не найден тайл для скрытия HideUITile");
        return;
    }
    const float h = TileHeightOf(object);
    const int removedIndex = found->index;
    const std::shared_ptr<IUIWindowTile> entry = found->uiWindowTile;
    scorllPlaceHeight -= h;
    const int count = scrollItemListTmp->Count();
    // Worked out before any index or count changes. With 20 entries, the last is live when some
    // tile has index 19; after the removal below, the same test would compare shifted numbers.
    const bool lastIsLive =
        std::ranges::any_of(uiTileList, [count](const UITileGameObject& tile) { return tile.index + 1 == count; });
    // Position and index must move together to keep to CalcTileOffset's rule. After entry 3 goes,
    // at height 80, the tile of index 4 rises from -320 to -240 and becomes index 3.
    for (UITileGameObject& tile : uiTileList) {
        if (tile.index <= removedIndex) continue;
        if (engine::GameObject* later = tile.gameObject.Get())
            if (auto* rect = later->GetComponent<engine::RectTransform>())
                rect->SetAnchoredPosition(rect->AnchoredPosition() + engine::Vector2{0.0f, h});
        --tile.index;
    }
    WindowTabContentScroll* content = ScrollContent();
    const bool shortList = content && content->useShortList;
    if (shortList) {
        try {
            // The tab's list and the panel's working copy are separate, so the entry has to leave
            // both before LoadNextItems picks a replacement.
            content->scrollItemList->Remove(entry.get());
            scrollItemListTmp->Remove(entry.get());
        } catch (const std::exception& error) {
            DebugQuor::LogError(fmt::format("WindowContentScrollVController.HideUITile() | {0}", error.what()));
        }
    }
    // The record goes before the object is destroyed and before the reload, so the steps below see
    // only tiles that remain.
    uiTileList.erase(std::ranges::find_if(uiTileList, [object](const UITileGameObject& tile) {
        return tile.gameObject.Get() == object;
    }));
    DestroyTile(object);
    isDelItem = true;
    // The replacement comes from the side that still has entries. With 20 entries and 3 to 16
    // live, the next one is added at the end; with 6 to 19 live, nothing follows, so the one
    // before the window is added. Passing false keeps all the remaining tiles.
    if (shortList) LoadNextItems(lastIsLive ? -1 : 1, false);
    // Here the scroll position is kept, so the player stays at the same spot while the list gets
    // shorter.
    RecalcContentSize(true);
}

void WindowContentScrollVController::HideTile(const IUIWindowTile* entry) {
    try {
        // Compares the object's identity, so an equal but separate entry does not match. An entry
        // scrolled out of the window has no live tile and ends as a logged error.
        HideUITile([entry](const UITileGameObject& tile) { return tile.uiWindowTile.get() == entry; });
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowContentScrollVController.HideTile() | {0}", error.what()));
    }
}

void WindowContentScrollVController::HideItemTile(const ItemDescription* item) {
    try {
        HideUITile([item](const UITileGameObject& tile) {
            const WindowTileIniter* filler = tile.windowTileIniter.Get();
            // The item is looked up through the component that filled the tile, so a tile whose
            // filler is gone is passed over.
            return filler && filler->itemDescription.get() == item;
        });
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowContentScrollVController.HideItemTile() | {0}", error.what()));
    }
}

void WindowContentScrollVController::HideStateTile(const SceneObjectState* state) {
    try {
        HideUITile([state](const UITileGameObject& tile) {
            const WindowTileIniter* filler = tile.windowTileIniter.Get();
            return filler && filler->sceneObjectState.get() == state;
        });
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowContentScrollVController.HideStateTile() | {0}", error.what()));
    }
}

void WindowContentScrollVController::Enlarge(const engine::GameObject& prefab,
                                             const std::shared_ptr<IUIWindowTile>& entry) {
    try {
        const WindowTabContentScroll* content = ScrollContent();
        if (!content) return;
        // The caller must have added the entry to the tab's list already: with five entries
        // including the new one, the tile gets index 4 and stands below the others.
        CreateTile(prefab, entry, content->scrollItemList->Count() - 1);
        // The content height is counted from this list, so the entry has to be in it before the
        // size is worked out again.
        scrollItemListTmp->Add(entry);
        RecalcContentSize(false);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowContentScrollVController.Enlarge() | {0}", error.what()));
    }
}

// Puts the given tile at the top of the view, as far as the live tiles allow. Zero or a negative
// number leaves the list where it is, as does a list that fits whole.
void WindowContentScrollVController::SetScrollPosition(int tileNum) {
    if (tileNum <= 0) return;
    engine::RectTransform* self = ThisRectTransform();
    engine::RectTransform* place = ScrollPlaceRectTransform();
    const float stride = tileHeight + tileOffetY;
    if (!self || !place || stride <= 0.0f) return;
    const int visible = static_cast<int>(self->Rect().height / stride);
    const int live = static_cast<int>(uiTileList.size());
    if (live <= visible) return;
    // With a panel 400 high and a stride of 80, five tiles are visible. Of 14 live tiles the
    // furthest top is 14 - 5 - 1 = 8, so a request for 10 moves the content to 640.
    const int top = std::min(tileNum, live - visible - 1);
    place->SetAnchoredPosition({place->AnchoredPosition().x, stride * static_cast<float>(top)});
}

// Paints the stripes again from the current indices. HideUITile lowers the indices after a removed
// tile without repainting, which leaves two neighbours in one colour. This applies the stripes
// whatever initTileColor says.
void WindowContentScrollVController::ReinitTileColors() {
    try {
        for (const UITileGameObject& tile : uiTileList)
            if (WindowTileIniter* filler = tile.windowTileIniter.Get()) filler->SetTileColor(StripeOf(tile.index));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("Ошибка изменения цвета плитки в списке | {0}", error.what()));
    }
}
