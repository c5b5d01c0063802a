#pragma once
// One tab of a window as the window base sees it: something to switch on and off, with the button the base made
// for it. The factories make the tab contents the default windows and other list windows show.
#include <memory>
#include <string>
#include <string_view>

#include "economy/OrderItemRepository.h"
#include "engine/math/Vector.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "ui/ContentDownloaderType.h"
#include "story/tasks/PlayerTaskState.h"

class TabButtonIniter;
class WindowTabContent;

class WindowTab {
public:
    // Ids by which lessons and hints find a tab.
    static constexpr std::string_view ENGINEERS_TABID = "ENGINEERS_TABID";
    static constexpr std::string_view MACHINE_STORE_LIST_TABID = "MACHINE_STORE_LIST_TABID";
    static constexpr std::string_view PREMIUM_PRODUCT_LIST_TABID = "PREMIUM_PRODUCT_LIST_TABID";
    static constexpr std::string_view WORKSHOP_LIST_TABID = "WORKSHOP_LIST_TABID";
    static constexpr std::string_view MACHINE_LIST_TABID = "MACHINE_LIST_TABID";

    virtual ~WindowTab() = default;

    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    // How far the tab's button stands from its place in the row; the tab content says.
    virtual engine::Vector3 TabButtonOffset() const = 0;

    // The contents of the default windows' tabs.
    static std::shared_ptr<WindowTabContent> TabContentMachineShop();
    static std::shared_ptr<WindowTabContent> TabContentWorkerShop();
    static std::shared_ptr<WindowTabContent> TabContentEngineerShop();
    static std::shared_ptr<WindowTabContent> TabContentRepairerShop();
    static std::shared_ptr<WindowTabContent> TabContentWorkshopShop();
    static std::shared_ptr<WindowTabContent> TabContentWorkshopGoToList();
    static std::shared_ptr<WindowTabContent> TabContentMachineList();
    static std::shared_ptr<WindowTabContent> TabContentMachineStore();
    static std::shared_ptr<WindowTabContent> TabContentProductStore();
    static std::shared_ptr<WindowTabContent> TabContentOrderListAll(OrderItemRepository::OrderFilter filter);
    static std::shared_ptr<WindowTabContent> TabContentWorkerList();
    static std::shared_ptr<WindowTabContent> TabContentEngineerList();
    static std::shared_ptr<WindowTabContent> TabContentRepairerList();
    static std::shared_ptr<WindowTabContent> TabContentStatGraph();
    static std::shared_ptr<WindowTabContent> TabContentRatingStats();
    static std::shared_ptr<WindowTabContent> TabContentRating(ContentDownloaderType type);
    static std::shared_ptr<WindowTabContent> TabContentNotifCenterList();
    // One period's tasks under its total.
    static std::shared_ptr<WindowTabContent> TabContentPlayerTaskList(PlayerTaskState::TaskType type);
    template <PlayerTaskState::TaskType Type>
    static std::shared_ptr<WindowTabContent> TabContentPlayerTasks() {
        return TabContentPlayerTaskList(Type);
    }
    static constexpr std::string_view PLAYER_TASK_DAY_TABID = "PLAYER_TASK_DAY_TABID";
    static constexpr std::string_view PLAYER_TASK_WEEK_TABID = "PLAYER_TASK_WEEK_TABID";
    static constexpr std::string_view PLAYER_TASK_MONTH_TABID = "PLAYER_TASK_MONTH_TABID";
    static constexpr std::string_view PLAYER_TASK_GAME_TIME_TABID = "PLAYER_TASK_GAME_TIME_TABID";

    // The drawer on the tab's button, looked up once; nullptr without a button or a drawer.
    TabButtonIniter* ButtonIniter();

    std::string tabId;
    // Made by WindowController::InitTabs; empty for a window with one tab.
    engine::Handle<engine::GameObject> tabButton;
    std::string IconSprite;
    // (0, 0) keeps the button's own icon size.
    engine::Vector2 IconSize;

private:
    engine::Handle<TabButtonIniter> tabButtonIniter_;
};
