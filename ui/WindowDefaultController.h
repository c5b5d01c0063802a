#pragma once
// Most list windows of the game are this one window told by a type: the shops, the store, the product list, the
// staff lists, the machine list, the statistics, the ratings, the notification centre and the player tasks. The
// scene keeps one per type; the first show builds that type's tabs, and a window keeps them from then on.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/look/Theme.h"
#include "engine/math/Vector.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "ui/WindowController.h"

class UIIconRepository;
class WindowTabContent;

class WindowDefaultController : public WindowController {
public:
    enum class DefaultWindowType : std::int32_t {
        Shop = 0,
        EmployeeShop = 1,
        Store = 2,
        OrderList = 3,
        Research = 4,
        EmplList = 5,
        WorkshopGoToList = 6,
        PlayersTarget = 7,
        MachineList = 8,
        Ratings = 9,
        BuyWorkshop = 10,
        NorifCenter = 11,
        PlayerTask = 12,
    };

    // One tab of a type: what it shows, its id, the label of its caption (the window title while it is chosen),
    // the label of its button's text ("" where it has none), its button's icon from the icon repository and the
    // icon's size ((0, 0) keeps the button's own).
    struct TabSpec {
        std::shared_ptr<WindowTabContent> (*content)() = nullptr;
        std::string_view tabId;
        std::string_view captionLabel;
        std::string_view textLabel;
        std::string (*icon)(const UIIconRepository&) = nullptr;
        engine::Vector2 iconSize{};
    };

    static constexpr std::string_view Name = "WindowDefault";

    bool lockFitWindow = false;
    engine::Handle<engine::Text> windowTitleTextComponent;
    DefaultWindowType defaultWindowType = DefaultWindowType::Shop;

    // Builds the registered window, closed, on the canvas under its own name (windows are told apart by name);
    // nothing (logged) when it fails.
    static WindowDefaultController* Build(const engine::Theme& theme, engine::GameObject& canvas, std::string name);
    // The tabs of a type in order; none for Research and for a value the game does not know.
    static std::vector<TabSpec> TabsOf(DefaultWindowType type);

    DefaultWindowType WindowType() const { return defaultWindowType; }
    // Later calls with another type change only the type: the tabs stay those of the first.
    void ShowDefaultWindow(DefaultWindowType type, int activeTabNum);

    void InitTabs() override;
    void CloseWindow() override;
    bool IsFitWindow() override { return !lockFitWindow; }
    void SetHeaderText(const std::string& headerStr) override;
    // Once the window shows, outside the tutorial: the Store's cell-size hint at its buy-cells button.
    void InitEduView() override;

private:
    // The row the tab buttons are laid out in, and the room the tabs' panels take.
    engine::Handle<engine::GameObject> tabRow_;
    engine::Handle<engine::GameObject> contentPlace_;
};
