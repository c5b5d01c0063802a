/*
 * Sets up the notification centre's pieces outside its list: the message tile template, the
 * decorated main button, the copy of that button at the screen's edge and the controller on the
 * centre's window. Build registers the template first, then hands the hub the template and handles
 * to the badge, counter, label, animator and top copy, through which the hub can reach them later.
 * Both buttons open the same default window through the hub.
 */
#include "windows/NotifCenterWindows.h"

#include <string>

#include "core/lang/LangManager.h"
#include "engine/form/FormBuilder.h"
#include "engine/form/ThemedUi.h"
#include "engine/object/Prefabs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/view/Animator.h"
#include "engine/widgets/UiImage.h"
#include "story/NotifCenterButtonTopUIController.h"
#include "story/NotifCenterWindowController.h"
#include "ui/widgets/AnimatorBoolPulse.h"
#include "windows/UIManager.h"
#include "windows/tiles/TileViews.h"
#include "windows/tiles/WindowTileIniterNotifCenterMessage.h"

namespace NotifCenterWindows {
namespace {

namespace form = engine::form;

constexpr float RowHeight = 110.0f;
constexpr float SmallIcon = 32.0f;
// The actions stand under the list's right header, centred so far from the tile's right edge.
constexpr float ActionsCentreFromRight = 114.0f;
constexpr float NewMarkWidth = 90.0f;
constexpr float BadgeSize = 40.0f;
constexpr float TopCopySize = 72.0f;
constexpr float TopCopyEdge = 16.0f;
// Under the go-to-improvement button, clear of the top bar.
constexpr float TopCopyDrop = 208.0f;
// One swell goes up to 115 percent of the resting size and back, each way taking one PulseStep.
constexpr float PulseScale = 1.15f;
constexpr float PulseStep = 0.2f;

// The listener keeps a handle to the hub, so a click after the hub is gone does nothing.
void OpensCentre(engine::UIButton& button, UIManager& hub) {
    button.OnClick().AddListener([handle = engine::Handle(&hub)] {
        if (UIManager* live = handle.Get())
            live->ShowDefaultWindow(static_cast<int>(UIManager::DefaultWindowType::NorifCenter));
    });
}

// A small piece hung from a corner of the button.
engine::RectTransform& Corner(std::string name, engine::GameObject& button, engine::Vector2 corner,
                              engine::Vector2 size) {
    // Both anchors sit on the same corner, so the piece keeps its own size, and the centred pivot
    // puts its middle on that corner. A badge of 40 therefore reaches 20 beyond the button on each
    // of the two sides.
    engine::RectTransform& rect = engine::RectTransform::Create(std::move(name), &button);
    rect.SetAnchors(corner, corner);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    return rect;
}

void RegisterMessageTile(const engine::Theme& theme) {
    engine::Prefabs::Register(std::string(MessageTile), [&theme](engine::GameObject& root) {
        TileViews::MakeRowRoot(root, RowHeight);
        const float gap = theme.SpacingOf("gap");
        const float padding = theme.SpacingOf("padding");
        const float button = theme.SpacingOf("buttonHeight");
        // What the row's height leaves between the paddings: with a padding of 10 the icon is 110
        // - 20 = 90 square.
        const float icon = RowHeight - 2 * padding;
        // The actions row ends one padding short of the tile's right edge, so its width is twice
        // the remaining distance to the wanted centre. With a padding of 10 it is 2 * (114 - 10) =
        // 208 wide, and its middle lies 10 + 104 = 114 from the edge.
        const form::Part body =
            form::Row({form::Picture({}, 1.0f).Id("icon").Size(icon, icon),
                       form::Label("").Id("text").Fill(),
                       form::Label(LangManager::Translate(NEW_LABEL))
                           .Id("new")
                           .Text({"small", "buttonRed", true})
                           .Align(engine::TextAnchor::MiddleCenter)
                           .Width(NewMarkWidth),
                       form::Row({form::IconButton(engine::IconKind::Pointer, "buttonBlue")
                                      .Id("goTo")
                                      .Size(button, button),
                                  form::IconButton(engine::IconKind::Close, "buttonRed")
                                      .Id("delete")
                                      .Size(button, button)})
                           .Gap(gap)
                           .Align(engine::TextAnchor::MiddleCenter)
                           .Width(2 * (ActionsCentreFromRight - padding))})
                .Gap(gap)
                .Align(engine::TextAnchor::MiddleLeft)
                .Fill()
                .Pad(padding);
        form::Form& built = TileViews::BuildBody(theme, body, root);
        auto& tile = root.AddComponent<WindowTileIniterNotifCenterMessage>();
        tile.headEmplIcon = built.Get<engine::UiImage>("icon");
        tile.messageText = built.Get<engine::Text>("text");
        tile.newMessageIcon = built.GetObject("new");
        // Ties a button to a method of the tile. The listener stores a handle and the method
        // pointer, not the tile itself, so a click that outlives the tile has no effect.
        const auto bind = [&built, handle = engine::Handle(&tile)](std::string_view id,
                                                                    void (WindowTileIniterNotifCenterMessage::*act)()) {
            built.Get<engine::UIButton>(id).OnClick().AddListener([handle, act] {
                if (WindowTileIniterNotifCenterMessage* live = handle.Get()) (live->*act)();
            });
        };
        bind("goTo", &WindowTileIniterNotifCenterMessage::GoToAction);
        bind("delete", &WindowTileIniterNotifCenterMessage::DeleteMessage);
    });
}

// The unread count in a red badge at the button's upper right, the "New" label at its upper left, and the pulse
// that a message arriving on the main screen starts.
void DecorateMainButton(const engine::Theme& theme, UIManager& hub, engine::UIButton& mainButton) {
    const form::ThemedUi ui(theme);
    engine::GameObject& face = mainButton.GetGameObject();
    engine::RectTransform& badge = Corner("AlarmBG", face, {1.0f, 1.0f}, {BadgeSize, BadgeSize});
    // The pieces lie over the button, so they are taken out of hit testing to let taps reach it.
    ui.Rounded(badge.GetGameObject(), "buttonRed", "controlRadius").SetRaycastTarget(false);
    engine::RectTransform& count = form::ThemedUi::Stretch("Count", badge.GetGameObject());
    engine::Text& countText = ui.Label(count.GetGameObject(), "0", form::TextLook{"small", "textOnColor", true},
                                       engine::TextAnchor::MiddleCenter);
    countText.SetRaycastTarget(false);
    // Starts hidden with a count of 0; the hub gets handles to both badge and text to update them.
    badge.GetGameObject().SetActive(false);
    hub.notifCenterButtonAlarmBG = engine::Handle(&badge.GetGameObject());
    hub.notifCenterUnreadMessageCounterText = engine::Handle(&countText);

    engine::RectTransform& mark = Corner("NewLabel", face, {0.0f, 1.0f}, {NewMarkWidth, BadgeSize});
    ui.Rounded(mark.GetGameObject(), "buttonGreen", "controlRadius").SetRaycastTarget(false);
    engine::RectTransform& caption = form::ThemedUi::Stretch("Caption", mark.GetGameObject());
    ui.Label(caption.GetGameObject(), LangManager::Translate(NEW_LABEL), form::TextLook{"small", "textOnColor", true},
             engine::TextAnchor::MiddleCenter)
        .SetRaycastTarget(false);
    mark.GetGameObject().SetActive(false);
    hub.notifCenterButtonNewLabel = engine::Handle(&mark.GetGameObject());

    auto& animator = face.AddComponent<engine::Animator>();
    engine::AnimatorMotion pulse;
    // Two beats of two steps each, 4 * 0.2 = 0.8; this has to follow the number of beats in the
    // loop below.
    pulse.duration = 4 * PulseStep;
    // Playing the motion also switches the "New" label on. The label is held by handle because the
    // motion is kept in the animator and may run much later.
    pulse.play = [label = engine::Handle(&mark.GetGameObject())](engine::GameObject& object) {
        if (engine::GameObject* newLabel = label.Get()) newLabel->SetActive(true);
        // The resting scale is read when the pulse starts, so a button with a scale other than 1
        // returns to its own size. Depth is left unscaled.
        const engine::Vector3 rest = object.GetTransform().LocalScale();
        const engine::Vector3 big{rest.x * PulseScale, rest.y * PulseScale, rest.z};
        engine::SequenceHandle swell = engine::Tweens::Sequence();
        for (int beat = 0; beat < 2; ++beat) {
            swell.Append(engine::Tweens::ScaleTo(object, big, PulseStep));
            swell.Append(engine::Tweens::ScaleTo(object, rest, PulseStep));
        }
    };
    animator.SetMotion(std::string(NotifCenterButtonTopUIController::RUN_CLICK_BITE_ANI_PARM), std::move(pulse));
    hub.notifCenterMainButtonAnimator = engine::Handle(&animator);
}

// The copy beside the top bar, under the go-to-improvement button: it pulses ("ClickBite") while a message that
// came with windows open waits.
void BuildTopCopy(const engine::Theme& theme, engine::GameObject& canvas, UIManager& hub,
                  engine::UIButton& mainButton) {
    engine::RectTransform& rect = engine::RectTransform::Create("NotifCenterTopUIButton", &canvas);
    // Anchor and pivot are both the upper left corner, so the position is measured from there: 16
    // to the right and 208 down, negative because y points up. With its size of 72 the button ends
    // 280 below the top.
    rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect.SetPivot({0.0f, 1.0f});
    rect.SetSizeDelta({TopCopySize, TopCopySize});
    rect.SetAnchoredPosition({TopCopyEdge, -TopCopyDrop});
    engine::UIButton& button =
        form::ThemedUi(theme).IconButton(rect.GetGameObject(), engine::IconKind::Pointer, "buttonBlue");
    OpensCentre(button, hub);
    auto& topCopy = rect.GetGameObject().AddComponent<NotifCenterButtonTopUIController>();
    topCopy.notifCenterMainButton = engine::Handle(&mainButton);
    // The animator and AnimatorBoolPulse share this object; the pulse is given the name of the
    // parameter it works with, and the controller keeps the animator's handle.
    topCopy.notifCenterTopUIButtonAnimator = engine::Handle(&rect.GetGameObject().AddComponent<engine::Animator>());
    rect.GetGameObject().AddComponent<AnimatorBoolPulse>().parameter =
        std::string(NotifCenterButtonTopUIController::CLICK_BITE_ANI_PARM);
    hub.notifCenterButtonTopUIController = engine::Handle(&topCopy);
}

}  // namespace

// The check makes repeated calls harmless: a template already present is kept.
void Register(const engine::Theme& theme) {
    if (!engine::Prefabs::Contains(MessageTile)) RegisterMessageTile(theme);
}

// Registration comes first because the template is fetched right after it.
void Build(const engine::Theme& theme, engine::GameObject& canvas, UIManager& hub, engine::UIButton& mainButton) {
    Register(theme);
    hub.prefabWindowTileNotifCenterMessage = engine::Prefabs::Template(MessageTile);
    OpensCentre(mainButton, hub);
    DecorateMainButton(theme, hub, mainButton);
    BuildTopCopy(theme, canvas, hub, mainButton);
    // The hub must already hold the centre's window at this point; otherwise no
    // NotifCenterWindowController is attached, while the buttons are still set up.
    if (WindowDefaultController* window = hub.windowControllerNotifCenter.Get())
        window->GetGameObject().AddComponent<NotifCenterWindowController>().windowDefaultController =
            engine::Handle(window);
}

}  // namespace NotifCenterWindows
