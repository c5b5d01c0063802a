#pragma once
// A vertical list without gaps: tile n stands n tile heights below the top, and the content is as tall as every
// visible entry, so the scroll bar covers the whole list however few tiles are live. Tiles may be striped, and a
// single tile can be taken out with the tiles after it moving up. Above the list stand the column headers the tab
// content names (titleHeaderSet), made once and again after a language change.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/view/UIButton.h"
#include "engine/text/Text.h"
#include "engine/widgets/UiImage.h"
#include "ui/content/WindowContentScrollController.h"

class ItemDescription;
class RatingItemDescription;
class SceneObjectState;

class WindowContentScrollVController : public WindowContentScrollController {
public:
    engine::Handle<engine::GameObject> preloaderGO;
    engine::Handle<engine::Text> messageText;
    // The strip along the bottom holding the player's own line of a leaderboard (ratingBotLine), hidden elsewhere:
    // his place, flag, name, level and value when he is ranked, else only ratingInfoText.
    engine::Handle<engine::RectTransform> botLineRectTransform;
    engine::Handle<engine::GameObject> ratingBotLine;
    engine::Handle<engine::Text> ratingPositionBotLineText;
    engine::Handle<engine::Text> ratingNameBotLineText;
    engine::Handle<engine::Text> ratingLvlBotLineText;
    engine::Handle<engine::Text> ratingValueBotLineText;
    engine::Handle<engine::Text> ratingInfoText;
    engine::Handle<engine::UiImage> flagImage;
    // The template of a header caption, and the row the captions stand in above the list; the list moves down
    // below that row while it holds captions.
    engine::Handle<engine::GameObject> headerTitleText;
    engine::Handle<engine::GameObject> headerTitlePlace;
    // The salary sums under the list, shown for the contents that ask for it; the list ends above it.
    engine::Handle<engine::GameObject> salaryInfoPanel;
    // Shown for the contents that activate it, running their action; it takes taps while the content allows.
    engine::Handle<engine::UIButton> topButton;
    // Shown for the contents that name a help text; opens the main engineer's message with it.
    engine::Handle<engine::UIButton> helpButton;
    // A strip of the panel's own along its bottom (the notification centre's clear-all), always shown.
    engine::Handle<engine::GameObject> botPanel;
    bool initTileColor = false;
    float scorllPlaceHeight = 0.0f;
    // The height of the last tile placed.
    float tileHeight = 0.0f;
    float tileOffetY = 0.0f;
    bool headerTitleInited = false;
    // The language change counter the captions were written in.
    std::int32_t changeLangCounter = 0;
    // The captions by label, kept and reused.
    std::map<std::string, engine::Handle<engine::GameObject>> headerTextGODict;

    void ShowMessage(const std::string& message, bool hidePreloader) override;
    void ShowPreloader(const std::string& message) override;
    void HidePreloader() override;
    engine::Vector2 CalcTileOffset(engine::RectTransform& tile, const engine::GameObject& prefab, int index,
                                   float scale) override;
    void ResetVarValues() override { scorllPlaceHeight = 0.0f; }
    // The tiles, then the header captions.
    void InitScrollView(bool reinit) override;
    void InitHeaderTitle();
    // The main engineer's message with the content's helpText under its helpHeader, both translated.
    void HelpButtonOnClick();
    // The top button follows the content's BotButtonEnable.
    void Update() override;
    void RecalcContentSize(bool savePosition) override;
    int CalcOffsetTiles() override;
    void InitWindowTileIniter(WindowTileIniter& windowTileIniter, const std::shared_ptr<IUIWindowTile>& entry,
                              int index) override;
    // The own line of a list of listLen received lines, itself among them.
    void InitRatingBotLine(const RatingItemDescription& ratingItemDescription, std::int32_t listLen);
    void HideRatingBotLine() override;
    // Each logs and changes nothing when the entry has no live tile.
    void HideTile(const IUIWindowTile* entry) override;
    void HideItemTile(const ItemDescription* item);
    void HideStateTile(const SceneObjectState* state);

    // Appends the tile of an entry the caller has just appended to the tab's list.
    void Enlarge(const engine::GameObject& prefab, const std::shared_ptr<IUIWindowTile>& entry);
    // Scrolls so that tile tileNum stands at the top, as far as the live tiles reach.
    void SetScrollPosition(int tileNum);
    // Odd indices translucent, even ones clear.
    void ReinitTileColors();

private:
    // The list ends above the bottom strips and the own line, whichever is taller.
    void InitBotLine(bool shown);
    void ApplyBottomEdge();
    float bottomStripsHeight_ = 0.0f;

    template <class Matches>
    void HideUITile(Matches matches);
};
