/*
 * Describes the layouts of the two head-employee windows and turns them into live windows with
 * their controllers attached. Register files a describing function under each window's name. Build
 * then has the form builder create each form by that name, looks up its parts by id, hands them to
 * the controllers and connects the buttons. The ids are the link between the two halves, so an id
 * changed in a layout must be changed in its lookup too. Both windows end up hidden, and one that
 * cannot be built does not stop the other.
 */
#include "windows/HeadEmplWindows.h"

#include <fmt/format.h>

#include <string>
#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "engine/form/FormBuilder.h"
#include "engine/form/WindowDescriptions.h"
#include "engine/look/SpriteName.h"
#include "engine/view/UIButton.h"
#include "engine/widgets/UiImage.h"
#include "ui/progress/BarViewValueText.h"
#include "windows/HeadEmplImprovementDescriptionController.h"
#include "windows/HeadEmplInfoWindowController.h"
#include "windows/HeadEmplWindowController.h"
#include "windows/MEMessageHeadEmplController.h"
#include "windows/tiles/WindowTileIniterHeadEmpl.h"

namespace HeadEmplWindows {
namespace {

namespace form = engine::form;

constexpr float CloseSize = 48.0f;
// The picture takes 88 of these 330 units, which leaves 242, less one gap, for the name, the bar
// and the premium line.
constexpr float CardWidth = 330.0f;
constexpr float CardIcon = 88.0f;
// Room for a role's name on two lines above its bar and premium line, so that the cards of a row stand equally tall
// whatever their names.
constexpr float CardHeight = 140.0f;
// Large enough for the coin on the premium button to read.
constexpr float PremiumButtonSize = 48.0f;
constexpr float SmallIcon = 36.0f;
constexpr float BarHeight = 14.0f;
constexpr float LevelBarWidth = 300.0f;
constexpr float LevelValueWidth = 60.0f;
constexpr float InfoWidth = 860.0f;
constexpr float InfoIcon = 140.0f;
constexpr float PairButtonWidth = 180.0f;
constexpr float BigButtonWidth = 240.0f;
constexpr float ArrowWidth = 120.0f;
constexpr float PercentWidth = 110.0f;
constexpr float MarkWidth = 60.0f;
// Parsed into the bar colour for an active premium, for the cards and for the panel alike.
constexpr std::string_view PREMIUM_BAR_COLOR = "E19F00FF";

// Translates while the layout is being described, so the caption goes into the part as finished
// text.
std::string Label(std::string_view key) { return LangManager::Translate(key); }

// The title fills the width and so pushes the close button to the right end. Both windows use the
// id "close", and each builder looks it up in its own form.
form::Part TitleRow(std::string_view title, const engine::Theme& theme) {
    return form::Row({form::Label(Label(title)).Text({"title", "text", true}).FillWidth(),
                      form::IconButton(engine::IconKind::Close, "buttonRed").Id("close").Size(CloseSize, CloseSize)})
        .Gap(theme.SpacingOf("gap"))
        .Align(engine::TextAnchor::MiddleLeft)
        .FillWidth();
}

// A text that starts empty. Its content is set later through the component found under this id.
form::Part Line(std::string id) { return form::Label("").Id(std::move(id)); }

// Card and BuildCards both make their ids here, so they cannot drift apart: part "Icon" and card 4
// give "cardIcon4".
std::string CardId(std::string_view part, int n) { return fmt::format("card{0}{1}", part, n); }

// One role: its picture (the card's tap), its name, its level bar, and the premium offer or smile. The premium line
// keeps its height with neither shown, so a card not hired stands as tall as a hired one.
form::Part Card(int n, const engine::Theme& theme) {
    // The same gap parts the picture from the column and the column's three lines. Of the card's
    // height of 140, the premium line takes 48 and the bar 14, so 78 less two gaps remains for the
    // name.
    const float gap = theme.SpacingOf("gap");
    return form::Row({form::Picture({}, 1.0f).Id(CardId("Icon", n)).Size(CardIcon, CardIcon),
                      form::Column({Line(CardId("Role", n)).FillWidth(),
                                    form::Progress(0.0f).Id(CardId("Bar", n)).FillWidth().Height(BarHeight),
                                    form::Row({form::IconButton(engine::IconKind::Gold, "buttonGreen")
                                                   .Id(CardId("Premium", n))
                                                   .Size(PremiumButtonSize, PremiumButtonSize),
                                               form::Icon(engine::IconKind::Check)
                                                   .Id(CardId("Smile", n))
                                                   .Size(SmallIcon, SmallIcon)})
                                        .Gap(gap)
                                        .Align(engine::TextAnchor::MiddleLeft)
                                        .FillWidth()
                                        .Height(PremiumButtonSize)})
                          .Gap(gap)
                          .FillWidth()})
        .Gap(gap)
        .Align(engine::TextAnchor::MiddleLeft)
        .Size(CardWidth, CardHeight);
}

// The icon has a fixed size and the amount takes the rest. The id belongs to the amount's text,
// not to the row.
form::Part Money(engine::IconKind currency, std::string id) {
    return form::Row({form::Icon(currency).Size(SmallIcon, SmallIcon), Line(std::move(id)).FillWidth()})
        .Align(engine::TextAnchor::MiddleLeft)
        .FillWidth();
}

// Stacks the title, three rows of cards, the level line and the income line in one panel. No width
// is set here, unlike in the info window.
form::WindowDescription DescribeHeadEmplWindow(const engine::Theme& theme) {
    const float gap = theme.SpacingOf("gap");
    std::vector<form::Part> rows;
    // Row 0 holds cards 0 to 2, row 1 cards 3 to 5 and row 2 cards 6 to 8. BuildCards looks up a
    // card for each role up to TYPE_COUNT, so a change in the number of roles needs a change here
    // as well.
    for (int row = 0; row < 3; ++row)
        rows.push_back(form::Row({Card(row * 3, theme), Card(row * 3 + 1, theme), Card(row * 3 + 2, theme)})
                           .Gap(gap)
                           .Align(engine::TextAnchor::MiddleCenter)
                           .FillWidth());
    // Takes a translation key, not a finished text.
    const auto caption = [](std::string_view key) { return form::Label(Label(key)).Text({"body", "textMuted"}); };
    // The caption, level number and bar come first at their own widths, and the experience text
    // takes what is left of the line.
    rows.push_back(form::Row({caption("HEAD_EMPL_PLAYER_LVL"), Line("levelValue").Width(LevelValueWidth),
                              form::Progress(0.0f).Id("levelBar").Size(LevelBarWidth, BarHeight),
                              Line("exp").FillWidth()})
                       .Gap(gap)
                       .Align(engine::TextAnchor::MiddleLeft)
                       .FillWidth());
    rows.push_back(form::Row({caption("HEAD_EMPL_PROFIT_TODAY"), Money(engine::IconKind::RUB, "agToday"),
                              Money(engine::IconKind::Gold, "auToday"), caption("HEAD_EMPL_PROFIT_YESTERDAY"),
                              Money(engine::IconKind::RUB, "agYesterday"), Money(engine::IconKind::Gold, "auYesterday")})
                       .Gap(gap)
                       .Align(engine::TextAnchor::MiddleLeft)
                       .FillWidth());
    // The title must come first, since the panel lays out its parts in the order of this list.
    std::vector<form::Part> parts{TitleRow(HeadEmplWindowController::TITLE_LABEL, theme)};
    for (form::Part& row : rows) parts.push_back(std::move(row));
    form::WindowDescription window;
    window.category = std::string(WindowController::WINDOW_VIEW_CATEGORY_NAME);
    window.root = form::Panel(std::move(parts)).Pad(theme.SpacingOf("padding")).Gap(gap);
    return window;
}

// Made without a caption, because what these buttons say depends on the role shown. The height
// comes from the theme, so buttons of different widths still line up.
form::Part PanelButton(std::string id, std::string color, float width, const engine::Theme& theme) {
    return form::Button("", std::move(color)).Id(std::move(id)).Size(width, theme.SpacingOf("buttonHeight"));
}

// Unlike PanelButton, this one has a fixed caption, passed as a translation key.
form::Part Arrow(std::string id, std::string_view caption, const engine::Theme& theme) {
    return form::Button(Label(caption), "buttonBlue").Id(std::move(id)).Size(ArrowWidth, theme.SpacingOf("buttonHeight"));
}

// The panel: the role's picture beside the not-hired view (hire buttons) or the hired one (level bar, premium
// marks, improvement buttons) and the description; under them the pager of the bonus lines.
form::Part DescribeHeadEmplPanel(const engine::Theme& theme) {
    const float gap = theme.SpacingOf("gap");
    // The gap is captured by value, and the children are taken by value so that they can be moved
    // into the row.
    const auto centred = [gap](std::vector<form::Part> children) {
        return form::Row(std::move(children)).Gap(gap).Align(engine::TextAnchor::MiddleCenter).FillWidth();
    };
    // The lock, the two narrower buttons and the wide gold one share a row. Each has its own id,
    // so the panel can treat them separately.
    const form::Part notActive =
        form::Column({Line("titleNotActive").Text({"title", "text", true}).FillWidth(),
                      centred({form::Icon(engine::IconKind::Close).Id("lock").Size(SmallIcon, SmallIcon),
                               PanelButton("buyRub", "buttonBlue", PairButtonWidth, theme),
                               PanelButton("buyGold", "buttonGreen", PairButtonWidth, theme),
                               PanelButton("buyGoldBig", "buttonGreen", BigButtonWidth, theme)})})
            .Id("notActiveView")
            .Gap(gap)
            .FillWidth();
    // Built on the same plan as the view above: title first, buttons last. The timer's icon and
    // text are grouped under one id so that they can be shown or hidden together.
    const form::Part active =
        form::Column(
            {Line("titleActive").Text({"title", "text", true}).FillWidth(),
             form::Row({form::Progress(0.0f).Id("levelBar").FillWidth().Height(BarHeight),
                        Line("levelText").Width(PercentWidth),
                        form::Label(Label("HEAD_EMPL_PREMIUM_X2")).Id("x2").Width(MarkWidth),
                        form::Row({form::Icon(engine::IconKind::Gold).Size(SmallIcon, SmallIcon),
                                   Line("premiumTimer").Width(PercentWidth)})
                            .Id("premiumTimerGroup")
                            .Gap(gap)
                            .Align(engine::TextAnchor::MiddleLeft),
                        form::IconButton(engine::IconKind::Gold, "buttonGreen").Id("payPremium").Size(SmallIcon,
                                                                                                     SmallIcon)})
                 .Gap(gap)
                 .Align(engine::TextAnchor::MiddleLeft)
                 .FillWidth(),
             form::Label(Label("HEAD_EMPL_IMPROVE")).Id("improveLabel").Text({"body", "textMuted"}).FillWidth(),
             centred({PanelButton("improveRub", "buttonBlue", PairButtonWidth, theme),
                      PanelButton("improveGold", "buttonGreen", PairButtonWidth, theme),
                      PanelButton("improveGoldBig", "buttonGreen", BigButtonWidth, theme)})})
            .Id("activeView")
            .Gap(gap)
            .FillWidth();
    // The arrows stand at both ends with the bonus text between them. The "next value" label has
    // its own id, apart from the value, because the pager holds it as a separate object.
    const form::Part pager =
        form::Row({Arrow("pagePrev", "HEAD_EMPL_PAGE_PREV", theme),
                   form::Column({Line("bonusLabel").Text({"body", "textMuted"}).FillWidth(),
                                 form::Row({Line("bonusCurrent").FillWidth(),
                                            form::Label(Label("HEAD_EMPL_NEXT_VALUE"))
                                                .Id("bonusNextLabel")
                                                .Text({"body", "textMuted"}),
                                            Line("bonusNext").FillWidth()})
                                     .Gap(gap)
                                     .Align(engine::TextAnchor::MiddleLeft)
                                     .FillWidth()})
                       .Gap(gap)
                       .FillWidth(),
                   Arrow("pageNext", "HEAD_EMPL_PAGE_NEXT", theme)})
            .Gap(gap)
            .Align(engine::TextAnchor::MiddleCenter)
            .FillWidth();
    // Both role views sit one above the other in the same column, above the shared description.
    // The outer column's id marks the object that later carries the panel and pager controllers.
    return form::Column({form::Row({form::Picture({}, 1.0f).Id("icon").Size(InfoIcon, InfoIcon),
                                    form::Column({notActive, active,
                                                  Line("description").Text({"body", "text", false, 0, 1.15f}).FillWidth()})
                                        .Gap(gap)
                                        .FillWidth()})
                             .Gap(gap * 2.0f)
                             .Align(engine::TextAnchor::UpperLeft)
                             .FillWidth(),
                         pager})
        .Id("headEmplPanel")
        .Gap(gap)
        .FillWidth();
}

form::WindowDescription DescribeHeadEmplInfoWindow(const engine::Theme& theme) {
    form::WindowDescription window;
    window.category = std::string(WindowController::WINDOW_VIEW_CATEGORY_NAME);
    // The width is fixed, so the panel stays equally wide whichever role or view it shows.
    window.root = form::Panel({TitleRow(HeadEmplInfoWindowController::TITLE_LABEL, theme), DescribeHeadEmplPanel(theme)})
                      .Width(InfoWidth)
                      .Pad(theme.SpacingOf("padding"))
                      .Gap(theme.SpacingOf("gap"));
    // These must be the ids DescribeHeadEmplPanel gives to the not-hired and the hired view. A
    // renamed view has to be renamed here and in BuildHeadEmplInfoWindow.
    window.alternatives = {"notActiveView", "activeView"};
    return window;
}

// A picture that takes taps.
engine::UIButton& Tappable(engine::UiImage& picture) {
    picture.SetRaycastTarget(true);
    return picture.GetGameObject().AddComponent<engine::UIButton>();
}

// Gives each card its tile controller and enters it in the window's array. The form must hold the
// ids that Card makes for the same numbers.
void BuildCards(const engine::Theme& theme, form::Form& form, HeadEmplWindowController& window) {
    for (int n = 0; n < HeadEmplDescription::TYPE_COUNT; ++n) {
        engine::UiImage& icon = form.Get<engine::UiImage>(CardId("Icon", n));
        // Card puts the picture directly into its outer row, so the picture's parent is the whole
        // card. Nesting the picture deeper would put the tile on the wrong object.
        auto& tile = icon.GetGameObject().Parent()->AddComponent<WindowTileIniterHeadEmpl>();
        tile.headEmplIconImage = engine::Handle(&icon);
        tile.emplHeaderTypeText = form.Get<engine::Text>(CardId("Role", n));
        tile.levelProgressbar = form.GetObject(CardId("Bar", n));
        tile.payPremiumButton = form.Get<engine::UIButton>(CardId("Premium", n));
        tile.premiumSmile = form.GetObject(CardId("Smile", n));
        // The tile gets both colours and the radius now, so it can repaint its bar when the
        // premium starts or ends without needing the theme.
        tile.defaultProgressColor = theme.ColorOf("buttonBlue");
        tile.premiumActiveProgressColor = Singleton::ParseHexStringColor(PREMIUM_BAR_COLOR);
        tile.barRadius = static_cast<int>(theme.SpacingOf("trackRadius"));
        // The listeners keep a handle, not a reference, and check it at each tap, so a tap does
        // nothing once the tile is gone.
        const engine::Handle<WindowTileIniterHeadEmpl> held(&tile);
        Tappable(icon).OnClick().AddListener([held] {
            if (WindowTileIniterHeadEmpl* live = held.Get()) live->ShowDetailWindow();
        });
        // The button was found and stored a few lines above, and the call goes through that stored
        // handle, so the order matters.
        tile.payPremiumButton->OnClick().AddListener([held] {
            if (WindowTileIniterHeadEmpl* live = held.Get()) live->PayPremium();
        });
        // The position is the role's number, which is how GetTile finds the card again.
        window.headEmplTileIniter[static_cast<std::size_t>(n)] = held;
    }
}

// Builds the form, adds the controller, then fills in its parts.
void BuildHeadEmplWindow(const engine::Theme& theme, engine::GameObject& canvas) {
    form::Form* form = form::FormBuilder(theme).Build(HeadEmplWindowController::Name, canvas);
    // Without a form there is nothing to attach to. The builder leaves quietly and Build goes on
    // to the next window.
    if (!form) return;
    // The controller sits on the form's own object, so it shares that object's life with the
    // buttons inside.
    auto& window = form->GetGameObject().AddComponent<HeadEmplWindowController>();
    BuildCards(theme, *form, window);
    window.expText = form->Get<engine::Text>("exp");
    window.agTodayText = form->Get<engine::Text>("agToday");
    window.auTodayText = form->Get<engine::Text>("auToday");
    window.agYesterdayText = form->Get<engine::Text>("agYesterday");
    window.auYesterdayText = form->Get<engine::Text>("auYesterday");
    window.levelProgressbar = form->GetObject("levelBar");
    // The value component is placed on the very text it writes to, so the one id serves both
    // lookups.
    auto& value = form->GetObject("levelValue").AddComponent<Tamrisk::ProgressBar::BarViewValueText>();
    value.text = form->Get<engine::Text>("levelValue");
    // Cleared so that no unit is attached to the level.
    value.numberUnit.clear();
    // The player's level, whatever the bar's fill.
    value.showOnlyMaxValue = true;
    value.forceShowOnlyMaxValue = true;
    window.levelProgressbarViewValueText = engine::Handle(&value);
    // The window is captured by reference, which relies on the close button belonging to the same
    // form as the controller.
    form->Get<engine::UIButton>("close").OnClick().AddListener([&window] { window.CloseWindow(); });
    // Hiding comes last, after the lookups and listeners, so the window starts closed but fully
    // connected.
    form->Hide(true);
}

// Connects the arrows and bonus texts to the pager. The arrow handles must be stored first, since
// the listeners are added through them.
void BindPager(form::Form& form, HeadEmplImprovementDescriptionController& pager) {
    pager.leftArrowButton = form.Get<engine::UIButton>("pagePrev");
    pager.rightArrowButton = form.Get<engine::UIButton>("pageNext");
    pager.labelText = form.Get<engine::Text>("bonusLabel");
    pager.currentValueText = form.Get<engine::Text>("bonusCurrent");
    pager.nextValueText = form.Get<engine::Text>("bonusNext");
    pager.nextValueLabelText = form.GetObject("bonusNextLabel");
    // The pager is captured by reference: it sits on the panel object that also contains these
    // arrows.
    pager.leftArrowButton->OnClick().AddListener([&pager] { pager.PreDescription(); });
    pager.rightArrowButton->OnClick().AddListener([&pager] { pager.NextDescription(); });
}

// Gives the panel its parts, attaches the pager beside it and then connects the improvement,
// premium and close buttons.
void BuildHeadEmplInfoWindow(const engine::Theme& theme, engine::GameObject& canvas) {
    form::Form* form = form::FormBuilder(theme).Build(HeadEmplInfoWindowController::Name, canvas);
    if (!form) return;
    auto& window = form->GetGameObject().AddComponent<HeadEmplInfoWindowController>();
    // The panel and pager controllers both live on this object, not on the form's root, where the
    // window controller sits.
    engine::GameObject& holder = form->GetObject("headEmplPanel");
    auto& panel = holder.AddComponent<MEMessageHeadEmplController>();
    panel.itemIcon = form->Get<engine::UiImage>("icon");
    panel.lockIcon = form->GetObject("lock");
    panel.buyRUBButton = form->Get<engine::UIButton>("buyRub");
    panel.buyGoldButton = form->Get<engine::UIButton>("buyGold");
    panel.buyGoldButtonBig = form->Get<engine::UIButton>("buyGoldBig");
    panel.activeViewPanel = form->GetObject("activeView");
    panel.notActiveViewPanel = form->GetObject("notActiveView");
    panel.headEmplTitleActiveViewText = form->Get<engine::Text>("titleActive");
    panel.headEmplTitleNotActiveViewText = form->Get<engine::Text>("titleNotActive");
    panel.headEmplDescriptionText = form->Get<engine::Text>("description");
    // The other window also has a part called "levelBar". The two do not clash, because each is
    // looked up in its own form.
    panel.headEmplExpProgressbarImage = form->GetObject("levelBar");
    panel.progressPercentTextOutline = form->Get<engine::Text>("levelText");
    // The colours and radius come from the same sources as those of the cards, so a role's bar can
    // look alike in both windows.
    panel.defaultProgressColor = theme.ColorOf("buttonBlue");
    panel.premiumActiveProgressColor = Singleton::ParseHexStringColor(PREMIUM_BAR_COLOR);
    panel.barRadius = static_cast<int>(theme.SpacingOf("trackRadius"));
    panel.payPremiumButton = form->Get<engine::UIButton>("payPremium");
    panel.x2Text = form->GetObject("x2");
    panel.premiumTimerIcon = form->GetObject("premiumTimerGroup");
    panel.premiumTimerText = form->Get<engine::Text>("premiumTimer");
    panel.improveLevelAgButton = form->Get<engine::UIButton>("improveRub");
    panel.improveLevelAuButton = form->Get<engine::UIButton>("improveGold");
    panel.improveLevelAuBigButton = form->Get<engine::UIButton>("improveGoldBig");
    panel.improveLevelLabelText = form->GetObject("improveLabel");
    // Connected before it is handed to the panel, so the panel receives a pager that already has
    // its texts and arrows.
    auto& pager = holder.AddComponent<HeadEmplImprovementDescriptionController>();
    BindPager(*form, pager);
    panel.headEmplImprovementDescriptionController = engine::Handle(&pager);
    // One handle serves the listeners below and the window. Each listener checks it at the tap, so
    // nothing is called on a panel that is gone.
    const engine::Handle<MEMessageHeadEmplController> held(&panel);
    panel.improveLevelAgButton->OnClick().AddListener([held] {
        if (MEMessageHeadEmplController* live = held.Get()) live->ImproveLevelAg();
    });
    // The narrow and the wide gold button lead to the same improvement, so whichever is on screen
    // has the same effect.
    for (engine::UIButton* gold : {panel.improveLevelAuButton.Get(), panel.improveLevelAuBigButton.Get()})
        gold->OnClick().AddListener([held] {
            if (MEMessageHeadEmplController* live = held.Get()) live->ImproveLevelAu();
        });
    panel.payPremiumButton->OnClick().AddListener([held] {
        if (MEMessageHeadEmplController* live = held.Get()) live->PayPremium();
    });
    // The window reaches the role's panel through this handle.
    window.messageHeadEmplController = held;
    form->Get<engine::UIButton>("close").OnClick().AddListener([&window] { window.CloseWindow(); });
    form->Hide(true);
}

}  // namespace

// Must run before Build, because the form builder is given just a name and finds the layout by it.
void Register() {
    // A pointer to the describing function is filed, not a finished layout, so the theme comes in
    // when the layout is needed.
    form::WindowDescriptions::Register(std::string(HeadEmplWindowController::Name), &DescribeHeadEmplWindow);
    form::WindowDescriptions::Register(std::string(HeadEmplInfoWindowController::Name), &DescribeHeadEmplInfoWindow);
}

// Each builder deals with its own failure, so neither depends on the other having succeeded.
void Build(const engine::Theme& theme, engine::GameObject& canvas) {
    BuildHeadEmplWindow(theme, canvas);
    BuildHeadEmplInfoWindow(theme, canvas);
}

}  // namespace HeadEmplWindows
