/*
 * Builds the player-task pieces from the theme and hooks them to the hub. Register stores two
 * template builders under their names; the bodies run inside the lambdas, which lay out a form,
 * find its parts by id and hand them to the component that drives them. Build calls Register
 * first, because it then asks for both templates by name, and it puts the counters and the tap on
 * the main button last. Badges and the tile's lock cover start hidden here, and the hub and the
 * components receive handles with which to show them later.
 */
#include "windows/PlayerTaskWindows.h"

#include <string>

#include "core/lang/LangManager.h"
#include "engine/form/FormBuilder.h"
#include "engine/form/ThemedUi.h"
#include "engine/object/Prefabs.h"
#include "engine/ui/RectTransform.h"
#include "engine/widgets/UiImage.h"
#include "ui/TabButtonIniterPlayerTask.h"
#include "ui/UiWindows.h"
#include "windows/UIManager.h"
#include "windows/tiles/TileViews.h"
#include "windows/tiles/WindowTileIniterPlayerTask.h"

namespace PlayerTaskWindows {
namespace {

namespace form = engine::form;

constexpr float RowHeight = 120.0f;
constexpr float BadgeSize = 40.0f;
constexpr float RewardWidth = 130.0f;
constexpr float RewardIcon = 28.0f;
constexpr float ActionWidth = 150.0f;

// Base ids of the reward slots. The tile's form and the lookups after it both start from these, so
// a slot is found only while both sides add the same suffixes. The array needs as many names as
// REWARD_SLOTS, since a missing one would be null and is turned into a std::string.
const char* const RewardIds[WindowTileIniterPlayerTask::REWARD_SLOTS] = {"reward0", "reward1", "reward2", "reward3"};

// Puts a fixed-size rect on one point of the parent. With both anchors on the same point the size
// delta is the whole size, and the middle pivot centres the rect there: a 40 by 40 badge at {1, 1}
// reaches 20 past the parent's top and right edges.
engine::RectTransform& Corner(std::string name, engine::GameObject& parent, engine::Vector2 corner,
                              engine::Vector2 size) {
    engine::RectTransform& rect = engine::RectTransform::Create(std::move(name), &parent);
    rect.SetAnchors(corner, corner);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    return rect;
}

// A number in a round badge of the colour at the object's upper right, hidden.
engine::Text& Badge(const engine::Theme& theme, engine::GameObject& face, std::string name, std::string_view color,
                    engine::GameObject*& badgeObject) {
    const form::ThemedUi ui(theme);
    engine::RectTransform& badge = Corner(std::move(name), face, {1.0f, 1.0f}, {BadgeSize, BadgeSize});
    // Neither the disc nor its number takes raycasts, so a tap on the badge still reaches the
    // button below it.
    ui.Rounded(badge.GetGameObject(), color, "controlRadius").SetRaycastTarget(false);
    engine::RectTransform& count = form::ThemedUi::Stretch("Count", badge.GetGameObject());
    engine::Text& text = ui.Label(count.GetGameObject(), "0", form::TextLook{"small", "textOnColor", true},
                                  engine::TextAnchor::MiddleCenter);
    text.SetRaycastTarget(false);
    badge.GetGameObject().SetActive(false);
    // Two results leave here: the text to write the count into, and through badgeObject the whole
    // badge to show or hide. Switching only the text would leave an empty disc.
    badgeObject = &badge.GetGameObject();
    return text;
}

// For "reward0" this makes a row with the id "reward0" holding "reward0Icon" and "reward0Text".
// The text fills what the 28-wide icon and the gap of 4 leave of the 130 width, so slots keep the
// same width whatever the number.
form::Part RewardSlot(const char* id) {
    return form::Row({form::Picture({}, 1.0f).Id(std::string(id) + "Icon").Size(RewardIcon, RewardIcon),
                      form::Label("0").Id(std::string(id) + "Text").Text({"small", "text", true}).Fill()})
        .Id(id)
        .Gap(4)
        .Align(engine::TextAnchor::MiddleLeft)
        .Width(RewardWidth);
}

// The lambda keeps the theme by reference and reads spacings, colours and the translated caption
// when it runs, not when it is registered.
void RegisterTaskTile(const engine::Theme& theme) {
    engine::Prefabs::Register(std::string(TaskTile), [&theme](engine::GameObject& root) {
        TileViews::MakeRowRoot(root, RowHeight);
        const float gap = theme.SpacingOf("gap");
        const float padding = theme.SpacingOf("padding");
        const float button = theme.SpacingOf("buttonHeight");
        std::vector<form::Part> rewards;
        for (const char* id : RewardIds) rewards.push_back(RewardSlot(id));
        // Three parts from left to right: the description over the progress line, which takes the
        // spare width, then the reward slots, then the actions. The action row has a fixed width
        // of 150, which the reward button fills by itself, so the parts to its left do not shift
        // with the action that is shown.
        const form::Part body =
            form::Row({form::Column({form::Label("").Id("description").Fill(1.0f, 0.0f),
                                     form::Row({form::Progress(0.0f).Id("progress").Fill(1.0f, 0.0f).Height(16),
                                                form::Label("").Id("count").Text({"small", "text", true}).Width(110),
                                                form::Label("").Id("timer").Text({"small", "textMuted", false})
                                                    .Width(110)})
                                         .Gap(gap)
                                         .Align(engine::TextAnchor::MiddleLeft)
                                         .FillWidth()})
                           .Gap(4)
                           .Fill(),
                       form::Row(std::move(rewards)).Gap(gap).Align(engine::TextAnchor::MiddleLeft),
                       form::Row({form::Button(LangManager::Translate(REWARD_LABEL), "buttonGreen")
                                      .Id("reward")
                                      .Size(ActionWidth, button),
                                  form::IconButton(engine::IconKind::Pointer, "buttonBlue")
                                      .Id("goTo")
                                      .Size(button, button),
                                  form::Icon(engine::IconKind::Check).Id("done").Size(button, button)})
                           .Align(engine::TextAnchor::MiddleCenter)
                           .Width(ActionWidth)})
                .Gap(gap)
                .Align(engine::TextAnchor::MiddleLeft)
                .Fill()
                .Pad(padding);
        form::Form& built = TileViews::BuildBody(theme, body, root);
        // The component is added after the body is built, since its fields are filled from the
        // form's parts. An id changed in the layout above must be changed here as well.
        auto& tile = root.AddComponent<WindowTileIniterPlayerTask>();
        tile.descriptionText = built.Get<engine::Text>("description");
        tile.progressBar = built.GetObject("progress");
        tile.progressText = built.Get<engine::Text>("count");
        tile.timerText = built.Get<engine::Text>("timer");
        for (std::size_t i = 0; i < WindowTileIniterPlayerTask::REWARD_SLOTS; ++i) {
            const std::string id = RewardIds[i];
            tile.rewardSlots[i].root = built.GetObject(id);
            tile.rewardSlots[i].icon = built.Get<engine::UiImage>(id + "Icon");
            tile.rewardSlots[i].text = built.Get<engine::Text>(id + "Text");
        }
        tile.rewardButton = built.Get<engine::UIButton>("reward");
        tile.goToButton = built.Get<engine::UIButton>("goTo");
        tile.doneMark = built.GetObject("done");
        // The lock cover lies over the whole tile and takes its taps.
        engine::RectTransform& cover = form::ThemedUi::Stretch("LockCover", root);
        cover.GetGameObject().AddComponent<engine::UiImage>().SetColor(theme.ColorOf("overlay"));
        cover.GetGameObject().SetActive(false);
        tile.lockCover = engine::Handle(&cover.GetGameObject());
        // The form is used only while binding. The listener itself keeps a handle to the tile and
        // the method to call, so a tap that comes after the tile is gone does nothing.
        const auto bind = [&built, handle = engine::Handle(&tile)](std::string_view id,
                                                                    void (WindowTileIniterPlayerTask::*act)()) {
            built.Get<engine::UIButton>(id).OnClick().AddListener([handle, act] {
                if (WindowTileIniterPlayerTask* live = handle.Get()) (live->*act)();
            });
        };
        bind("reward", &WindowTileIniterPlayerTask::GetReward);
        bind("goTo", &WindowTileIniterPlayerTask::GoToAction);
    });
}

void RegisterTabButton(const engine::Theme& theme) {
    engine::Prefabs::Register(std::string(TaskTabButton), [&theme](engine::GameObject& root) {
        // BuildTabButton makes the common tab button and leaves the choice of its component to
        // this callback, which is how the task version gets in.
        TabButtonIniter& drawer = UiWindows::BuildTabButton(theme, root, [](engine::GameObject& button) -> TabButtonIniter& {
            return button.AddComponent<TabButtonIniterPlayerTask>();
        });
        // The cast holds because the callback above adds exactly this type; changing one means
        // changing the other.
        auto& tasks = static_cast<TabButtonIniterPlayerTask&>(drawer);
        engine::GameObject* badge = nullptr;
        tasks.alarmText = engine::Handle(&Badge(theme, root, "AlarmBG", "buttonGreen", badge));
        // Badge fills the pointer during the call above, so this line has to come after it.
        tasks.alarmBG = engine::Handle(badge);
    });
}

// The task button: rewards waiting on the green badge, else the open tasks on the plain one.
void DecorateMainButton(const engine::Theme& theme, UIManager& hub, engine::UIButton& button) {
    // The hub is held by handle, so the tap is ignored once the hub is gone.
    button.OnClick().AddListener([handle = engine::Handle(&hub)] {
        if (UIManager* live = handle.Get())
            live->ShowDefaultWindow(static_cast<int>(UIManager::DefaultWindowType::PlayerTask));
    });
    engine::GameObject& face = button.GetGameObject();
    engine::GameObject* active = nullptr;
    engine::GameObject* done = nullptr;
    // Both badges sit on the same corner of the button, so the one made later, the green one, lies
    // over the other if both are shown.
    hub.playerTaskActiveText = engine::Handle(&Badge(theme, face, "AlarmBG", "buttonRed", active));
    hub.playerTaskDoneAlarmBG = engine::Handle(active);
    hub.playerTaskDoneText = engine::Handle(&Badge(theme, face, "AlarmGreenBG", "buttonGreen", done));
    hub.playerTaskDoneAlarmGreenBG = engine::Handle(done);
    hub.playerTaskButton = engine::Handle(&button);
}

}  // namespace

void Register(const engine::Theme& theme) {
    // The two names are checked separately, so a second call, or a call when just one template
    // exists, adds only what is missing.
    if (!engine::Prefabs::Contains(TaskTile)) RegisterTaskTile(theme);
    if (!engine::Prefabs::Contains(TaskTabButton)) RegisterTabButton(theme);
}

// Call it once for a button: the templates are guarded against repeats, but the tap listener and
// the two badges are added on every call.
void Build(const engine::Theme& theme, UIManager& hub, engine::UIButton& button) {
    Register(theme);
    hub.prefabWindowTilePlayerTask = engine::Prefabs::Template(TaskTile);
    // The task window may be absent; the tile template and the main button are still set up then.
    if (WindowDefaultController* window = hub.windowControllerPlayerTask.Get())
        window->tabButtonPrefab = engine::Prefabs::Template(TaskTabButton);
    DecorateMainButton(theme, hub, button);
}

}  // namespace PlayerTaskWindows
