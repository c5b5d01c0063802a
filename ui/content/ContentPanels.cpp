/*
 * Builds the object trees behind the tabs' list panels and registers each one as a named template.
 * Register ties a name to a builder; the builder adds or receives a panel controller, makes the
 * scroll view, then hangs the other parts on the same root. Each part is handed over by storing a
 * handle in a field of that controller, which is how the panel reaches it at run time. Vertical
 * panels get a header row, a help button, bottom strips, a preloader and a message; horizontal
 * ones get an info panel at the right. Optional parts start inactive, so a fresh copy shows just
 * the list.
 */
#include "ui/content/ContentPanels.h"

#include <string>
#include <utility>

#include "core/lang/LangManager.h"
#include "engine/form/Part.h"
#include "engine/form/ThemedUi.h"
#include "engine/object/Prefabs.h"
#include "engine/ui/RectMask2D.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/UiImage.h"
#include "online/rating/RatingLineViews.h"
#include "online/rating/WindowTileIniterRatingLine.h"
#include "story/NotifCenterClearAllButtonController.h"
#include "ui/WindowTabContent.h"
#include "ui/content/DefaultInfoPanelController.h"
#include "ui/content/WindowContentScrollHController.h"
#include "ui/content/WindowContentScrollVController.h"
#include "ui/content/WindowContentScrollVLowController.h"
#include "windows/SalaryInfoPanelController.h"
#include "windows/tiles/TileViews.h"

namespace ContentPanels {
namespace {

using engine::form::ThemedUi;

// The direction a list runs in. It decides which edge the content hangs from and which of the two
// scroll directions is switched on.
enum class Axis { Vertical, Horizontal };

constexpr std::string_view CLEAR_ALL_LABEL = "NOTIF_CENTER_CLEAR_ALL";
constexpr float CLEAR_ALL_WIDTH = 240.0f;
// The lists' one top button pays all salaries (the staff lists are the only ones that activate it).
constexpr std::string_view TOP_BUTTON_LABEL = "LBLY0215";
constexpr float TOP_BUTTON_WIDTH = 320.0f;
constexpr std::string_view HELP_BUTTON_LABEL = "LIST_HELP_BUTTON";
// In the header row, past the end of the leaderboards' first column (the lists with a help text).
constexpr float HELP_BUTTON_X = 376.0f;
// The button runs from 376 to 376 + 130 = 506 across the header row, so a caption placed in that
// span would share its space with the button.
constexpr float HELP_BUTTON_WIDTH = 130.0f;

// The scroll view over the whole panel; its content starts at the top (vertical) or the left (horizontal).
void BuildScrollView(engine::GameObject& root, Axis axis, WindowContentScrollController& panel) {
    // Exactly over the window's content place: a margin would lay the panel over the window's tabs.
    engine::RectTransform& panelRect = engine::RectTransform::Require(root);
    // Anchors at opposite corners with zero offsets make the panel take its parent's size and
    // follow it when that changes.
    panelRect.SetAnchors({0, 0}, {1, 1});
    panelRect.SetOffsetMin({0, 0});
    panelRect.SetOffsetMax({0, 0});
    engine::RectTransform& view = ThemedUi::Stretch("ScrollView", root);
    engine::RectTransform& viewport = ThemedUi::Stretch("Viewport", view.GetGameObject());
    // Cuts off tiles that reach past the viewport; the content itself grows far beyond it.
    viewport.GetGameObject().AddComponent<engine::RectMask2D>();
    // Clear, but a target: drags over the gaps between tiles still scroll.
    viewport.GetGameObject().AddComponent<engine::UiImage>().SetColor({0, 0, 0, 0});
    engine::RectTransform& content = engine::RectTransform::Create("Content", &viewport.GetGameObject());
    if (axis == Axis::Vertical) {
        // Hung from the top edge with the pivot on it, so a growing height extends downwards and
        // the first tile stays in place. The width follows the viewport.
        content.SetAnchors({0, 1}, {1, 1});
        content.SetPivot({0.5f, 1});
    } else {
        // The same turned on its side: the content is as high as the viewport and grows to the
        // right from the left edge.
        content.SetAnchors({0, 0}, {0, 1});
        content.SetPivot({0, 0.5f});
    }
    // No extra size yet: across the list the content matches the viewport, along it the length is
    // 0 until the panel sizes it for its tiles.
    content.SetSizeDelta({0, 0});
    auto& scroll = view.GetGameObject().AddComponent<engine::ScrollRect>();
    scroll.SetHorizontal(axis == Axis::Horizontal);
    scroll.SetVertical(axis == Axis::Vertical);
    scroll.SetViewport(&viewport);
    scroll.SetContent(&content);
    // The controller's Start looks for the ScrollRect on scrollView, and CreateTile puts the tiles
    // under scrollPlace. Both must be set before the panel is used, or it has no scrolling and no
    // place for tiles.
    panel.scrollView = engine::Handle(&view.GetGameObject());
    panel.scrollPlace = engine::Handle(&content.GetGameObject());
}

// The header row across the panel's top, hidden until the list names headers.
void BuildHeaderTitlePlace(engine::GameObject& root, WindowContentScrollVController& panel) {
    // Spans the full width and hangs down from the top edge by HEADER_TITLE_HEIGHT. It does not
    // push the scroll view down; that one still covers the whole panel here.
    engine::RectTransform& place = engine::RectTransform::Create("HeaderTitlePlace", &root);
    place.SetAnchors({0, 1}, {1, 1});
    place.SetPivot({0.5f, 1});
    place.SetSizeDelta({0, HEADER_TITLE_HEIGHT});
    place.GetGameObject().SetActive(false);
    panel.headerTitlePlace = engine::Handle(&place.GetGameObject());
    // This is the caption's template, not a caption in the row. Register enters
    // HEADER_TITLE_PREFAB before the panel templates, so the name is known by the time a vertical
    // panel is built.
    panel.headerTitleText = engine::Handle(engine::Prefabs::Template(HEADER_TITLE_PREFAB));
}

// The help button over the header row (the row holds only captions), hidden until a content names a help text.
void BuildHelpButton(const engine::Theme& theme, engine::GameObject& root, WindowContentScrollVController& panel) {
    engine::RectTransform& place = engine::RectTransform::Create("HelpButton", &root);
    place.SetAnchors({0, 1}, {0, 1});
    place.SetPivot({0, 0.5f});
    // The pivot is at the middle of the left side, so half the row's height down centres the
    // button in the row: with 44 the middle lies at -22.
    place.SetAnchoredPosition({HELP_BUTTON_X, -HEADER_TITLE_HEIGHT / 2.0f});
    // Half a gap lower than the row, which leaves a quarter of a gap free above and below.
    place.SetSizeDelta({HELP_BUTTON_WIDTH, HEADER_TITLE_HEIGHT - theme.SpacingOf("gap") / 2.0f});
    engine::UIButton& button =
        ThemedUi(theme).Button(place.GetGameObject(), LangManager::Translate(HELP_BUTTON_LABEL), "buttonBlue");
    // The listener keeps a handle and looks the panel up at each click, so a click after the panel
    // is gone does nothing.
    button.OnClick().AddListener([handle = engine::Handle(&panel)] {
        if (WindowContentScrollVController* live = handle.Get()) live->HelpButtonOnClick();
    });
    // Hides the whole object, while panel.helpButton points to the button component on it.
    place.GetGameObject().SetActive(false);
    panel.helpButton = engine::Handle(&button);
}

// A caption stretched over the header row; its column's layout places it.
void BuildHeaderTitle(const engine::Theme& theme, engine::GameObject& root) {
    engine::RectTransform& rect = engine::RectTransform::Require(root);
    // These are the values a column record falls back on: where a UIElementIniter holds a zero and
    // is applied without withZero, the caption keeps the anchors and offsets set here.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    // The text starts empty. A caption is no pointer target, so it cannot take clicks or drags
    // from what lies under it.
    ThemedUi(theme).Label(root, "", engine::form::TextLook{"body", "textMuted", true}, engine::TextAnchor::MiddleCenter)
        .SetRaycastTarget(false);
}

// The strip of salary sums along the panel's bottom, hidden until a list asks for it.
void BuildSalaryInfoPanel(const engine::Theme& theme, engine::GameObject& root, WindowContentScrollVController& panel) {
    engine::RectTransform& strip = engine::RectTransform::Create("SalaryInfoPanel", &root);
    strip.SetAnchors({0, 0}, {1, 0});
    strip.SetPivot({0.5f, 0});
    strip.SetSizeDelta({0, HEADER_TITLE_HEIGHT});
    auto& sums = strip.GetGameObject().AddComponent<SalaryInfoPanelController>();
    // Makes an empty, centred label that fills the strip's height and the share of its width
    // between the two fractions, so the sums keep equal halves at any panel width.
    const auto half = [&](std::string name, float from, float to) {
        engine::RectTransform& rect = engine::RectTransform::Create(std::move(name), &strip.GetGameObject());
        rect.SetAnchors({from, 0}, {to, 1});
        rect.SetSizeDelta({0, 0});
        return engine::Handle(&ThemedUi(theme).Label(rect.GetGameObject(), "", engine::form::TextLook{"body", "text", true},
                                                     engine::TextAnchor::MiddleCenter));
    };
    sums.rubSalaryText = half("RubSalary", 0.0f, 0.5f);
    sums.goldSalaryText = half("GoldSalary", 0.5f, 1.0f);
    strip.GetGameObject().SetActive(false);
    // The panel keeps the strip's object for showing and hiding it; the two texts are reached
    // through the SalaryInfoPanelController on it.
    panel.salaryInfoPanel = engine::Handle(&strip.GetGameObject());
}

// The list's top button (its own object) at the bottom's right end, beside the salary sums; hidden until a content
// activates it.
void BuildTopButton(const engine::Theme& theme, engine::GameObject& root, WindowContentScrollVController& panel) {
    // Anchor and pivot share the bottom right corner, so the button grows left and up from there
    // and stays in the corner when the panel is resized.
    engine::RectTransform& place = engine::RectTransform::Create("TopButton", &root);
    place.SetAnchors({1, 0}, {1, 0});
    place.SetPivot({1, 0});
    place.SetSizeDelta({TOP_BUTTON_WIDTH, HEADER_TITLE_HEIGHT});
    engine::UIButton& button =
        ThemedUi(theme).Button(place.GetGameObject(), LangManager::Translate(TOP_BUTTON_LABEL), "buttonGreen");
    place.GetGameObject().SetActive(false);
    // Only the look and the caption are set up here; no click listener is added, so the click has
    // to be connected through this handle.
    panel.topButton = engine::Handle(&button);
}

// The player's own leaderboard line along the panel's bottom, in the columns of the list's rows; hidden until a
// leaderboard shows it.
void BuildRatingBotLine(const engine::Theme& theme, engine::GameObject& root, WindowContentScrollVController& panel) {
    engine::RectTransform& strip = engine::RectTransform::Create("RatingBotLine", &root);
    strip.SetAnchors({0, 0}, {1, 0});
    strip.SetPivot({0.5f, 0});
    // As high as a row of the leaderboard itself, so the player's line matches the rows above it.
    strip.SetSizeDelta({0, WindowTileIniterRatingLine::RowHeight});
    strip.GetGameObject().AddComponent<engine::UiImage>().SetColor(theme.ColorOf("tile"));
    engine::GameObject& line = ThemedUi::Stretch("RatingLine", strip.GetGameObject()).GetGameObject();
    // The columns come from the same RatingLineViews description that Bind then reads back. A
    // column changed there changes the body and its views together.
    engine::form::Form& built = TileViews::BuildBody(theme, RatingLineViews::Columns(theme), line);
    const RatingLineViews views = RatingLineViews::Bind(built);
    panel.ratingPositionBotLineText = views.positionText;
    panel.flagImage = views.flagImage;
    panel.ratingNameBotLineText = views.nameText;
    panel.ratingLvlBotLineText = views.lvlText;
    panel.ratingValueBotLineText = views.ratingValueText;
    // The info text is stretched over the line's columns and is a child of the line, so it can
    // only be seen while the line is active too.
    engine::GameObject& info = ThemedUi::Stretch("RatingInfo", line).GetGameObject();
    panel.ratingInfoText = engine::Handle(
        &ThemedUi(theme).Label(info, "", engine::form::TextLook{"body", "text", false}, engine::TextAnchor::MiddleCenter));
    panel.ratingInfoText->SetRaycastTarget(false);
    // Two different objects: ratingBotLine is the inner line, botLineRectTransform the strip with
    // the background around it. The strip is the one that starts inactive, and activating the line
    // alone would not show it.
    panel.ratingBotLine = engine::Handle(&line);
    panel.botLineRectTransform = engine::Handle(&strip);
    strip.GetGameObject().SetActive(false);
}

// The info panel along the row's right side, hidden until a tab names a panel of its own for it.
void BuildInfoPanel(const engine::Theme& theme, engine::GameObject& root, WindowContentScrollHController& panel) {
    // Takes the full height and INFO_PANEL_WIDTH inwards from the right edge. It lies over that
    // end of the scroll view, which is not narrowed here.
    engine::RectTransform& strip = engine::RectTransform::Create("InfoPanel", &root);
    strip.SetAnchors({1, 0}, {1, 1});
    strip.SetPivot({1, 0.5f});
    strip.SetSizeDelta({INFO_PANEL_WIDTH, 0});
    auto& info = strip.GetGameObject().AddComponent<DefaultInfoPanelController>();
    // The strip has two stretched children: ContentDefault with the header and text, and an empty
    // ContentPanel. DefaultInfoPanelController hides the first when a tab brings a panel of its
    // own and puts that panel under the second.
    engine::GameObject& byDefault = ThemedUi::Stretch("ContentDefault", strip.GetGameObject()).GetGameObject();
    const ThemedUi ui(theme);
    engine::RectTransform& header = engine::RectTransform::Create("Header", &byDefault);
    header.SetAnchors({0, 1}, {1, 1});
    header.SetPivot({0.5f, 1});
    header.SetSizeDelta({0, HEADER_TITLE_HEIGHT});
    info.headerText = engine::Handle(
        &ui.Label(header.GetGameObject(), "", engine::form::TextLook{"title", "text", true}, engine::TextAnchor::MiddleCenter));
    engine::RectTransform& body = ThemedUi::Stretch("Info", byDefault);
    // Pulls only the top edge down by the header's height: in a strip 600 high the text gets the
    // lower 556.
    body.SetOffsetMax({0, -HEADER_TITLE_HEIGHT});
    info.infoText = engine::Handle(
        &ui.Label(body.GetGameObject(), "", engine::form::TextLook{"body", "text", false}, engine::TextAnchor::UpperLeft));
    info.contentDefault = engine::Handle(&byDefault);
    info.contentPanel = engine::Handle(&ThemedUi::Stretch("ContentPanel", strip.GetGameObject()).GetGameObject());
    strip.GetGameObject().SetActive(false);
    panel.defaultInfoPanel = engine::Handle(&info);
}

// The controller is passed in and not added here, because two templates share this tree and differ
// only in the controller class.
void BuildHorizontal(const engine::Theme& theme, engine::GameObject& root, WindowContentScrollHController& panel) {
    BuildScrollView(root, Axis::Horizontal, panel);
    BuildInfoPanel(theme, root, panel);
}

void BuildVertical(const engine::Theme& theme, engine::GameObject& root) {
    // The controller comes first, since the builders below write their handles into it. Their
    // order is also the order of the children under root: the scroll view is the first, the
    // message the last.
    auto& panel = root.AddComponent<WindowContentScrollVController>();
    BuildScrollView(root, Axis::Vertical, panel);
    BuildHeaderTitlePlace(root, panel);
    BuildHelpButton(theme, root, panel);
    BuildSalaryInfoPanel(theme, root, panel);
    BuildTopButton(theme, root, panel);
    BuildRatingBotLine(theme, root, panel);
    panel.initTileColor = true;
    // An empty stretched object that only marks the place and can be switched on and off; nothing
    // to draw is added to it here.
    engine::GameObject& preloader = ThemedUi::Stretch("Preloader", root).GetGameObject();
    preloader.SetActive(false);
    panel.preloaderGO = engine::Handle(&preloader);
    engine::GameObject& message = ThemedUi::Stretch("Message", root).GetGameObject();
    panel.messageText =
        engine::Handle(&ThemedUi(theme).Label(message, "", engine::form::TextLook{}, engine::TextAnchor::MiddleCenter));
    message.SetActive(false);
}

// The notification centre's list: the vertical panel over a strip holding the clear-all button.
void BuildNotifCenter(const engine::Theme& theme, engine::GameObject& root) {
    // Must run first: it adds the controller that the next line fetches and then uses without a
    // check.
    BuildVertical(theme, root);
    auto* panel = root.GetComponent<WindowContentScrollVController>();
    engine::RectTransform& strip = engine::RectTransform::Create("ClearAllPanel", &root);
    strip.SetAnchors({0, 0}, {1, 0});
    strip.SetPivot({0.5f, 0});
    // One gap higher than the button, which is centred in it, so half a gap stays free above and
    // below.
    strip.SetSizeDelta({0, theme.SpacingOf("buttonHeight") + theme.SpacingOf("gap")});
    engine::RectTransform& place = engine::RectTransform::Create("ClearAll", &strip.GetGameObject());
    place.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    place.SetSizeDelta({CLEAR_ALL_WIDTH, theme.SpacingOf("buttonHeight")});
    engine::UIButton& button =
        ThemedUi(theme).Button(place.GetGameObject(), LangManager::Translate(CLEAR_ALL_LABEL), "buttonRed");
    // Goes through a handle for the same reason as the help button. The base ClearList passes the
    // request on to the tab content, so the entries themselves are affected and not just the
    // tiles.
    button.OnClick().AddListener([handle = engine::Handle(panel)] {
        if (WindowContentScrollVController* live = handle.Get()) live->ClearList();
    });
    strip.GetGameObject().AddComponent<NotifCenterClearAllButtonController>().clearAllMessagesButton =
        engine::Handle(&button);
    panel->botPanel = engine::Handle(&strip.GetGameObject());
}

}  // namespace

// Names that are already registered are skipped, so a second call changes nothing and the
// templates go on using the theme of the first. The builders hold the theme by reference.
void Register(const engine::Theme& theme) {
    if (!engine::Prefabs::Contains(HEADER_TITLE_PREFAB))
        engine::Prefabs::Register(std::string(HEADER_TITLE_PREFAB),
                                  [&theme](engine::GameObject& root) { BuildHeaderTitle(theme, root); });
    // Both tab kinds use the same panel but look it up under their own names, so each name needs
    // its own entry.
    for (const std::string_view name : {WindowTabContentScrollV::BACKGROUND_PREFAB,
                                        WindowTabContentScrollVNoTab::BACKGROUND_PREFAB}) {
        if (engine::Prefabs::Contains(name)) continue;
        engine::Prefabs::Register(std::string(name), [&theme](engine::GameObject& root) { BuildVertical(theme, root); });
    }
    if (!engine::Prefabs::Contains(WindowTabContentScrollVNotifCenter::BACKGROUND_PREFAB))
        engine::Prefabs::Register(std::string(WindowTabContentScrollVNotifCenter::BACKGROUND_PREFAB),
                                  [&theme](engine::GameObject& root) { BuildNotifCenter(theme, root); });
    if (!engine::Prefabs::Contains(SCROLL_V_LOW_PREFAB))
        engine::Prefabs::Register(std::string(SCROLL_V_LOW_PREFAB), [](engine::GameObject& root) {
            // Only the scroll view is built, which needs no theme. The header, strip and message
            // handles of a full vertical panel have no objects here.
            BuildScrollView(root, Axis::Vertical, root.AddComponent<WindowContentScrollVLowController>());
        });
    if (!engine::Prefabs::Contains(WindowTabContentScrollH::BACKGROUND_PREFAB))
        engine::Prefabs::Register(std::string(WindowTabContentScrollH::BACKGROUND_PREFAB),
                                  [&theme](engine::GameObject& root) {
                                      BuildHorizontal(theme, root, root.AddComponent<WindowContentScrollHController>());
                                  });
    if (!engine::Prefabs::Contains(WindowTabContentScrollHLow::BACKGROUND_PREFAB))
        engine::Prefabs::Register(std::string(WindowTabContentScrollHLow::BACKGROUND_PREFAB),
                                  [&theme](engine::GameObject& root) {
                                      // The Low controller is accepted as a
                                      // WindowContentScrollHController, so it gets the same tree,
                                      // info panel included; any difference in behaviour comes
                                      // from the class.
                                      BuildHorizontal(theme, root, root.AddComponent<WindowContentScrollHControllerLow>());
                                  });
}

}  // namespace ContentPanels
