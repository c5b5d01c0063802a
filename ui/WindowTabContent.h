#pragma once
// What a tab shows and how: a plain description handed to the tab's content panel. The list contents say which
// list model to show, whether only a moving window of its tiles is live, and how tiles are scaled; a content whose
// list comes from the server names its downloader kind and downloads through it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "ui/ContentDownloaderType.h"
#include "ui/IUIWindowTile.h"
#include "ui/WindowDefaultController.h"
#include "ui/content/UIElementIniter.h"
#include "ui/lists/WindowTileListScroll.h"

class ContentDownloader;
class EnlargerDescription;
class WindowContentController;
class WindowContentScrollController;

class WindowTabContent {
public:
    using DefaultWindowType = WindowDefaultController::DefaultWindowType;

    WindowTabContent() = default;
    WindowTabContent(const WindowTabContent&) = delete;
    WindowTabContent& operator=(const WindowTabContent&) = delete;
    virtual ~WindowTabContent() = default;

    std::string tabName;
    bool needReinit = false;
    ItemPrefabType itemPrefabType = ItemPrefabType::Default;
    std::string headerTxt;
    std::string infoTxt;
    engine::Handle<engine::GameObject> contentPanel;
    DefaultWindowType defaultWindowType = DefaultWindowType::Shop;
    ContentDownloaderType contentDownloaderType = ContentDownloaderType::None;
    engine::Handle<ContentDownloader> contentDownloader;

    // In slot order. The template of the content's panel; nullptr for a content that has none.
    virtual engine::GameObject* GetBackgroundPrefab() const { return nullptr; }
    virtual engine::Vector3 TabButtonOffset() const { return {}; }
    virtual bool IsServerData() const { return contentDownloaderType != ContentDownloaderType::None; }
    // Through the downloader of contentDownloaderType, attached to the panel's object on first use.
    virtual void Download(WindowContentController& controller);

    void AddComponentContentDownloader(WindowContentController& controller);
};

// The product store page of the Store window.
class WindowTabContentProductStore final : public WindowTabContent {
public:
    engine::GameObject* GetBackgroundPrefab() const override;
};

// The statistics window's page.
class WindowTabContentStatGraph final : public WindowTabContent {
public:
    engine::GameObject* GetBackgroundPrefab() const override;
};

// The ratings window's statistics tab.
class WindowTabContentRatingStats final : public WindowTabContent {
public:
    engine::GameObject* GetBackgroundPrefab() const override;
};

class WindowTabContentScroll : public WindowTabContent {
public:
    static constexpr float SCALE_TILE_BIG_SCREEN = 0.7f;
    static constexpr float SCALE_TILE_SMALL_SCREEN = 1.32f;

    // The tab's list; a plain one until a factory gives the content its kind.
    std::unique_ptr<WindowTileListScroll> scrollItemList = std::make_unique<WindowTileListScroll>();
    // When set, a horizontal list shows a first tile that buys one more store cell.
    std::shared_ptr<EnlargerDescription> enlargerDescription;
    // Only a window of tiles is live, and the list is rebuilt from its source on every initialisation.
    bool useShortList = false;
    bool resetScrollPlaceWhenReinit = false;
    // The length of the live window when not 0.
    std::int32_t shortListLen = 0;
    float scaleTileBigScreen = SCALE_TILE_BIG_SCREEN;
    float scaleTileSmallScreen = SCALE_TILE_SMALL_SCREEN;

    float ScaleTileBigScreen() const { return scaleTileBigScreen; }
    float ScaleTileSmallScreen() const { return scaleTileSmallScreen; }
    // The list's clear control; nothing here.
    virtual void ClearList(WindowContentScrollController& controller) { (void)controller; }
};

class WindowTabContentScrollH : public WindowTabContentScroll {
public:
    static constexpr std::string_view BACKGROUND_PREFAB = "WindowContentScrollH";
    engine::GameObject* GetBackgroundPrefab() const override;
};

// A shop row with the tab's header and text beside it on a big screen.
class WindowTabContentScrollHLow final : public WindowTabContentScrollH {
public:
    static constexpr std::string_view BACKGROUND_PREFAB = "WindowContentScrollHLow";
    engine::GameObject* GetBackgroundPrefab() const override;
};

class WindowTabContentScrollV : public WindowTabContentScroll {
public:
    static constexpr std::string_view BACKGROUND_PREFAB = "WindowContentScrollV";
    // A header label and where its caption stands.
    using TitleHeader = std::pair<std::string, UIElementIniter>;

    // The column headers over the list, laid out in this order; none shows no header row.
    std::vector<TitleHeader> titleHeaderSet;
    bool showSalaryInfoPanel = false;
    // Label keys: a help button shows when helpText is not empty.
    std::string helpText;
    std::string helpHeader;
    bool headerTextWithZero = false;

    engine::GameObject* GetBackgroundPrefab() const override;
    // One caption per label: a label given again moves its caption.
    void AddTitleHeader(std::string_view label, UIElementIniter place);
    // The list's top button is interactable only while this holds.
    virtual bool BotButtonEnable() const { return true; }
    const std::function<void()>& TopButtonAction() const { return topButtonAction_; }
    bool TopButtonActivated() const { return topButtonActivated_; }
    void ActivateTopButton(std::function<void()> action);

private:
    std::function<void()> topButtonAction_;
    bool topButtonActivated_ = false;
};

class WindowTabContentScrollVNoTab final : public WindowTabContentScrollV {
public:
    static constexpr std::string_view BACKGROUND_PREFAB = "WindowContentScrollVNoTab";
    engine::GameObject* GetBackgroundPrefab() const override;
};

// The notification centre: its panel holds the clear-all button, which asks first.
class WindowTabContentScrollVNotifCenter final : public WindowTabContentScrollV {
public:
    static constexpr std::string_view BACKGROUND_PREFAB = "WindowContentScrollVNotifCenter";
    static constexpr std::string_view CLEAR_QUESTION_LABEL = "LBLW0335";
    static constexpr std::string_view YES_LABEL = "LBLY0307";
    static constexpr std::string_view NO_LABEL = "LBLY0308";
    static constexpr std::string_view TITLE_LABEL = "LBLY0580";

    engine::GameObject* GetBackgroundPrefab() const override;
    void ClearList(WindowContentScrollController& controller) override;
    // Every message gone and the list shown empty.
    static void DoClearList(WindowContentScrollController& controller);
};

// The worker, engineer and repairer lists: paying all salaries makes sense only while somebody is owed one.
class WindowContentScrollVEmplListController final : public WindowTabContentScrollV {
public:
    bool BotButtonEnable() const override;
};
