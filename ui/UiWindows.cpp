/*
 * Describes the UI's windows and dialogs as trees of form parts, and builds the tab button and the
 * overlay directly as game objects. Register ties each describing function to its controller's
 * name, so a description is made from the theme when the function is called, not at registration.
 * Small helpers supply the rows, buttons and panels that the descriptions share. Most labels and
 * buttons start empty and carry an id, and those ids are the link to whatever fills them, so
 * renaming one here breaks that link. Sizes come partly from the theme and partly from the
 * constants below.
 */
#include "ui/UiWindows.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/lang/LangManager.h"
#include "engine/form/FormBuilder.h"
#include "engine/form/ThemedUi.h"
#include "engine/form/WindowDescriptions.h"
#include "engine/object/Prefabs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/widgets/UiImage.h"
#include "ui/EntityInfoWindowController.h"
#include "ui/InfoActionDialogController.h"
#include "ui/InfoCloudDialog.h"
#include "ui/TabButtonIniter.h"
#include "ui/WindowBottomDialogController.h"
#include "ui/WindowController.h"
#include "ui/WindowDefaultController.h"
#include "ui/content/ContentPanels.h"

namespace UiWindows {
namespace {

namespace form = engine::form;

// Width of both the action dialog and the entity window; the rows described for them have to fit
// into it after padding.
constexpr float DialogWidth = 760.0f;
constexpr float DialogButtonWidth = 240.0f;
// Used as the height of the whole slider row as well as the side of its two step buttons, so the
// parts line up.
constexpr float SliderStepSize = 54.0f;
constexpr float SliderValueWidth = 72.0f;
constexpr float BottomWidth = 1100.0f;
constexpr float BubbleWidth = 520.0f;
// Besides the close buttons this sizes the lock icons and enters the height of the cloud's
// pointer, so changing it moves all three.
constexpr float CloseSize = 48.0f;
constexpr float PointerSize = 28.0f;
// Fixed for every tab button built here, whatever the length of its caption.
constexpr float TabButtonWidth = 220.0f;
// An icon keeps this far clear of its tab's upper and lower edges together.
constexpr float TabIconInset = 8.0f;
// The bottom strip keeps clear of the screen's lower edge.
constexpr float BottomLift = -24.0f;


// What tells one button of a pair from the other; size and the empty caption are the same for
// both.
struct DialogButton {
    std::string id;
    std::string color;
};

// Two dialog buttons side by side; their captions are set when the dialog opens.
form::Part ButtonPair(DialogButton left, DialogButton right, float height, float gap) {
    // Moves the strings out of the side it is given, so it may be called only once for each. Both
    // sides are the function's own copies, and the caller's strings are not touched.
    const auto button = [height](DialogButton& side) {
        return form::Button("", std::move(side.color)).Id(std::move(side.id)).Size(DialogButtonWidth, height);
    };
    return CentredRow({button(left), button(right)}, gap);
}

}  // namespace

// The row takes the full width so that its children have room to be centred in; their own sizes
// stay as the caller set them.
form::Part CentredRow(std::vector<form::Part> children, float gap) {
    return form::Row(std::move(children)).Gap(gap).Align(engine::TextAnchor::MiddleCenter).FillWidth();
}

// Only the width is fixed here. Padding and the gap between children come from the theme, so
// dialogs made with it keep the same spacing.
form::Part DialogPanel(const engine::Theme& theme, std::vector<form::Part> children, float width) {
    return form::Panel(std::move(children))
        .Width(width)
        .Pad(theme.SpacingOf("padding"))
        .Gap(theme.SpacingOf("gap"));
}

// The caption is used as given, so a caller that wants it translated does so first. The width is
// the caller's choice, while the height follows the theme to match other buttons.
form::Part ActionButton(const engine::Theme& theme, std::string caption, std::string color, std::string id,
                        float width) {
    return form::Button(std::move(caption), std::move(color))
        .Id(std::move(id))
        .Size(width, theme.SpacingOf("buttonHeight"));
}

// Holds the waiting text and the button side by side, both present from the start. The text's id
// is always "preloader", so a second such row in one window would repeat that id; the button's id
// comes from the caller.
form::Part WaitingActionRow(const engine::Theme& theme, std::string waiting, std::string caption, std::string id,
                            float width) {
    return CentredRow({form::Label(std::move(waiting)).Id("preloader"),
                       ActionButton(theme, std::move(caption), "buttonGreen", std::move(id), width)},
                      theme.SpacingOf("gap"));
}

// The caption is a language key, translated while the description is made, so the finished
// description holds plain text in the language of that moment. The value starts empty under
// valueId. Both labels fill the width and so share the line between them.
form::Part CaptionedValue(std::string_view caption, std::string valueId) {
    return form::Row({form::Label(LangManager::Translate(caption)).Text({"body", "textMuted"}).FillWidth(),
                      form::Label("").Id(std::move(valueId)).FillWidth()})
        .FillWidth();
}

// Each icon stands just before the button for its currency. The ids "buyAg" and "buyAu" are fixed,
// so a window can hold this row once without repeating them. The captions start empty, and the
// sizes are left to the caller because windows differ in the room they have.
form::Part RubGoldButtons(float buttonWidth, float iconSize, float height, float gap) {
    return CentredRow({form::Icon(engine::IconKind::RUB).Size(iconSize, iconSize),
                       form::Button("", "buttonBlue").Id("buyAg").Size(buttonWidth, height),
                       form::Icon(engine::IconKind::Gold).Size(iconSize, iconSize),
                       form::Button("", "buttonGreen").Id("buyAu").Size(buttonWidth, height)},
                      gap);
}

// The title fills the space left over, which keeps the close button at the right end however short
// the title is. The ids "title" and "close" are the same in every window that uses this row.
form::Part TitleRow(const engine::Theme& theme) {
    return form::Row({form::Label("").Id("title").Text({"title", "text", true}).FillWidth(),
                      form::IconButton(engine::IconKind::Close, "buttonRed").Id("close").Size(CloseSize, CloseSize)})
        .Gap(theme.SpacingOf("gap"))
        .Align(engine::TextAnchor::MiddleLeft)
        .FillWidth();
}

// Serves windows that show a list under one action button. It takes more than a theme, so it
// cannot be registered by itself: a window wraps it in a describing function of its own. Title and
// caption are used as given, without translation.
form::WindowDescription DescribeListWindow(const engine::Theme& theme, std::string title, std::string buttonId,
                                           std::string buttonCaption) {
    constexpr float ButtonWidth = 240.0f;
    const float gap = theme.SpacingOf("gap");
    form::WindowDescription window;
    window.category = std::string(WindowController::WINDOW_VIEW_CATEGORY_NAME);
    // The window stretches both ways and keeps only the margin free, so its size follows the
    // screen and not its contents.
    window.placement.fillWidth = true;
    window.placement.fillHeight = true;
    window.placement.margin = DefaultWindowMargin;
    // The head is written out here instead of using TitleRow because the action button has to
    // stand between the title and the close button. The spacer named "list" only marks the place
    // where the list goes.
    window.root = form::Panel({form::Row({form::Label(std::move(title)).Text({"title", "text", true}).FillWidth(),
                                          form::Button(std::move(buttonCaption), "buttonGreen")
                                              .Id(std::move(buttonId))
                                              .Size(ButtonWidth, theme.SpacingOf("buttonHeight")),
                                          form::IconButton(engine::IconKind::Close, "buttonRed")
                                              .Id("close")
                                              .Size(CloseSize, CloseSize)})
                                   .Gap(gap)
                                   .Align(engine::TextAnchor::MiddleLeft)
                                   .FillWidth(),
                               form::Spacer().Id("list")})
                      .Fill()
                      .Pad(theme.SpacingOf("padding"))
                      .Gap(gap);
    return window;
}

// One description covers the variants of this dialog: title, message, slider with its step
// buttons, a note, the currency icons and two answers. Each of these groups has ids, so a variant
// can address the parts it uses without a description of its own.
form::WindowDescription DescribeInfoActionDialog(const engine::Theme& theme) {
    const float pad = theme.SpacingOf("padding");
    const float gap = theme.SpacingOf("gap");
    const float buttonHeight = theme.SpacingOf("buttonHeight");
    form::WindowDescription dialog;
    dialog.category = std::string(WindowController::WINDOW_VIEW_CATEGORY_NAME);
    // In the slider row the two step buttons and the value take 54 + 54 + 72 = 180 of the 760
    // width; the slider fills what remains after padding and three gaps. The value label has a
    // fixed width, so the slider does not change length as the number gains digits. The step
    // buttons use the Close and Check icons, red for minus and green for plus.
    dialog.root =
        form::Panel({
                        form::Label("")
                            .Id("title")
                            .Text({"title", "text", true})
                            .Align(engine::TextAnchor::MiddleCenter)
                            .Height(theme.SpacingOf("headerHeight"))
                            .FillWidth(),
                        form::Label("").Id("message").Text({"body", "text", false, 0, 1.15f}).FillWidth(),
                        CentredRow({form::IconButton(engine::IconKind::Close, "buttonRed")
                                        .Id("sliderMinus")
                                        .Size(SliderStepSize, SliderStepSize),
                                    form::Slider(1.0f).Id("slider").FillWidth().Height(SliderStepSize),
                                    form::IconButton(engine::IconKind::Check, "buttonGreen")
                                        .Id("sliderPlus")
                                        .Size(SliderStepSize, SliderStepSize),
                                    form::Label("")
                                        .Id("sliderValue")
                                        .Align(engine::TextAnchor::MiddleCenter)
                                        .Size(SliderValueWidth, SliderStepSize)},
                                   gap),
                        form::Label("").Id("sliderInfo").Text({"small", "textMuted"}).FillWidth(),
                        CentredRow({form::Icon(engine::IconKind::RUB), form::Icon(engine::IconKind::Gold),
                                    form::Icon(engine::IconKind::Rb)},
                                   gap)
                            .Id("moneyPanel"),
                        ButtonPair({"left", "buttonBlue"}, {"right", "buttonRed"}, buttonHeight, gap),
                    })
            .Width(DialogWidth)
            .Pad(pad)
            .Gap(gap);
    return dialog;
}

// A strip with one text and two answers, described apart from the action dialog because it sits at
// the screen's edge and is wider, 1100 against 760.
form::WindowDescription DescribeBottomDialog(const engine::Theme& theme) {
    const float pad = theme.SpacingOf("padding");
    const float gap = theme.SpacingOf("gap");
    const float buttonHeight = theme.SpacingOf("buttonHeight");
    form::WindowDescription strip;
    strip.category = std::string(WindowController::WINDOW_VIEW_CATEGORY_NAME);
    // Centred across the screen and tied to its lower edge: 1.0 is the bottom here, and the
    // negative offset on the next line lifts the strip by 24.
    strip.placement.anchor = {0.5f, 1.0f};
    strip.placement.offset = {0.0f, BottomLift};
    strip.root = form::Panel({
                                 form::Label("")
                                     .Id("text")
                                     .Text({"body", "text", false, 0, 1.15f})
                                     .Align(engine::TextAnchor::MiddleCenter)
                                     .FillWidth(),
                                 ButtonPair({"ok", "buttonGreen"}, {"cancel", "buttonRed"}, buttonHeight, gap),
                             })
                     .Width(BottomWidth)
                     .Pad(pad)
                     .Gap(gap);
    return strip;
}

// The root is a plain row of two parts, pointer and cloud, so the pointer stays outside the
// cloud's panel and its background.
form::WindowDescription DescribeInfoCloudDialog(const engine::Theme& theme) {
    const float pad = theme.SpacingOf("padding");
    const float gap = theme.SpacingOf("gap");
    form::WindowDescription bubble;
    bubble.category = std::string(WindowController::WINDOW_VIEW_CATEGORY_NAME);
    // The pointer stands out of the cloud's left side, level with its title, so the cloud stands beside the control
    // the pointer is on.
    const float pointerTop = pad + (CloseSize - PointerSize) * 0.5f;
    // With a padding of 16 the top offset is 16 + (48 - 28) / 2 = 26. The pointer's middle is then
    // at 26 + 14 = 40, the same as the close button's at 16 + 24. The offset is worked out from
    // the panel's own padding, so both must keep using the same value.
    bubble.root =
        form::Row({form::Column({form::Icon(engine::IconKind::Pointer).Id("pointer").Size(PointerSize, PointerSize)})
                       .Pad(engine::RectOffset{0.0f, 0.0f, pointerTop, 0.0f}),
                   form::Panel({
                                   TitleRow(theme),
                                   form::Label("").Id("text").Text({"body", "text", false, 0, 1.15f}).FillWidth(),
                               })
                       .Width(BubbleWidth)
                       .Pad(pad)
                       .Gap(gap)});
    return bubble;
}

// The common frame for windows with tabs: a title row, an empty row for the tab buttons and a
// named space for the content. Neither tabs nor content are described here, so the frame does not
// depend on which window uses it.
form::WindowDescription DescribeWindowDefault(const engine::Theme& theme) {
    const float gap = theme.SpacingOf("gap");
    form::WindowDescription window;
    window.category = std::string(WindowController::WINDOW_VIEW_CATEGORY_NAME);
    window.placement.fillWidth = true;
    window.placement.fillHeight = true;
    window.placement.margin = DefaultWindowMargin;
    // The tab row takes its height from "tabHeight", the same theme value that BuildTabButton
    // uses, so the buttons fit the row exactly. With no tabs added, the row still keeps that
    // height.
    window.root = form::Panel({
                                  TitleRow(theme),
                                  form::Row({}).Id("tabs").Gap(gap).FillWidth().Height(theme.SpacingOf("tabHeight")),
                                  form::Spacer().Id("content"),
                              })
                      .Fill()
                      .Pad(theme.SpacingOf("padding"))
                      .Gap(gap);
    return window;
}

namespace {

// Sizes for the entity window's panels. The four buy buttons together take 140 + 140 + 180 + 180 =
// 640 of its 760 width, and padding and three gaps must fit in the rest.
constexpr float PanelIconSize = 112.0f;
constexpr float PairButtonWidth = 140.0f;
constexpr float BigButtonWidth = 180.0f;
constexpr float SmallIconSize = 32.0f;
// These are language keys, not texts; the panels pass them to LangManager::Translate.
constexpr std::string_view MachineWorkerCaption = "LBLJ0531";
constexpr std::string_view MachineLevelCaption = "LBLX0183";
constexpr std::string_view MachineDurabilityCaption = "LBLX0060";
constexpr std::string_view MachineSpecOfferCaption = "LBLJ0532";
constexpr std::string_view ServicePremiumCaption = "SERVICE_INFO_PREMIUM";

// The caption is left empty because a panel's button shows something that depends on the entry,
// such as its price.
form::Part PanelButton(std::string id, std::string color, float width, float height) {
    return form::Button("", std::move(color)).Id(std::move(id)).Size(width, height);
}

// A panel's buy buttons: the silver and gold pair, or one of the big ones.
form::Part BuyButtons(std::string_view prefix, const engine::Theme& theme) {
    // Describes all four buttons at once, so switching between the pair and a big one needs no new
    // description.
    const float height = theme.SpacingOf("buttonHeight");
    // The prefix becomes a std::string so that suffixes can be added to it. "machine" gives
    // machineBuyRub, machineBuyGold, machineBuyGoldBig and machineBuyRbBig, so a prefix must be
    // used by one panel only.
    const std::string name(prefix);
    return CentredRow({PanelButton(name + "BuyRub", "buttonBlue", PairButtonWidth, height),
                       PanelButton(name + "BuyGold", "buttonGreen", PairButtonWidth, height),
                       PanelButton(name + "BuyGoldBig", "buttonGreen", BigButtonWidth, height),
                       PanelButton(name + "BuyRbBig", "buttonBlue", BigButtonWidth, height)},
                      theme.SpacingOf("gap"));
}

// A panel's head: the entry's icon beside its name over what the name holds (a lock at its end).
form::Part PanelHead(std::string_view prefix, form::Part nameLine, std::vector<form::Part> below,
                     const engine::Theme& theme) {
    // Puts a picture on the left and a column on the right, with the name line on top and the
    // lines of below under it in their given order. An empty below leaves the name line alone, as
    // in the workshop panel.
    const float gap = theme.SpacingOf("gap");
    const std::string name(prefix);
    std::vector<form::Part> lines{std::move(nameLine)};
    for (form::Part& part : below) lines.push_back(std::move(part));
    // The picture starts empty under the prefix followed by "Icon", for example improvementIcon.
    // Its size is fixed at 112, so the head keeps its shape before a picture is set and whatever
    // picture comes.
    return form::Row({form::Picture({}, 1.0f).Id(name + "Icon").Size(PanelIconSize, PanelIconSize),
                      form::Column(std::move(lines)).Gap(gap).FillWidth()})
        .Gap(gap * 2.0f)
        .Align(engine::TextAnchor::MiddleLeft)
        .FillWidth();
}

// The line passed in should fill the width, as the callers' labels do; that is what holds the lock
// at the right end. The lock is a plain icon and not a button, and it has its own id so that it
// can be shown or hidden apart from the text.
form::Part LockAfter(form::Part line, std::string lockId, const engine::Theme& theme) {
    return form::Row({std::move(line), form::Icon(engine::IconKind::Close).Id(std::move(lockId)).Size(CloseSize, CloseSize)})
        .Gap(theme.SpacingOf("gap"))
        .Align(engine::TextAnchor::MiddleLeft)
        .FillWidth();
}

// The improvement panel: the kind's icon beside its name, experience and the lock, its effect, and the buy buttons.
form::Part DescribeImprovementPanel(const engine::Theme& theme) {
    // Here the lock follows the experience line, whereas in the machine and workshop panels it
    // follows the name. The panel's id must match the entry in DescribeEntityInfoWindow's
    // alternatives.
    return form::Column(
               {PanelHead("improvement", form::Label("").Id("improvementName").Text({"title", "text", true}).FillWidth(),
                          {LockAfter(form::Label("").Id("improvementExp").FillWidth(), "improvementLock", theme)},
                          theme),
                form::Label("").Id("improvementDescription").Text({"body", "text", false, 0, 1.15f}).FillWidth(),
                BuyButtons("improvement", theme)})
        .Id("improvementPanel")
        .Gap(theme.SpacingOf("gap"))
        .FillWidth();
}

// The machine panel: the model's icon beside its kind and the lock, the worker it needs, the level it opens at,
// the hours it lasts, the experience it brings, the special-offer line, and the buy buttons.
form::Part DescribeMachinePanel(const engine::Theme& theme) {
    // The worker, level and durability lines are a fixed caption beside an empty value. The
    // special-offer line is different: its text is complete from the start, and its id serves to
    // address the whole line.
    const float gap = theme.SpacingOf("gap");
    return form::Column(
               {PanelHead("machine",
                          LockAfter(form::Label("").Id("machineKind").Text({"title", "text", true}).FillWidth(),
                                    "machineLock", theme),
                          {form::Row({form::Icon(engine::IconKind::Xp).Size(SmallIconSize, SmallIconSize),
                                      form::Label("").Id("machineExp").FillWidth()})
                               .Gap(gap)
                               .Align(engine::TextAnchor::MiddleLeft)
                               .FillWidth()},
                          theme),
                CaptionedValue(MachineWorkerCaption, "machineWorker"),
                CaptionedValue(MachineLevelCaption, "machineLevel"),
                CaptionedValue(MachineDurabilityCaption, "machineDurability"),
                form::Label(LangManager::Translate(MachineSpecOfferCaption))
                    .Id("machineSpecOffer")
                    .Text({"body", "textMuted"})
                    .FillWidth(),
                BuyButtons("machine", theme)})
        .Id("machinePanel")
        .Gap(gap)
        .FillWidth();
}

// The workshop panel: the kind's icon beside its name and the lock, its description with the building time, and
// the buy buttons.
form::Part DescribeWorkshopPanel(const engine::Theme& theme) {
    // The head has no lines under the name, so the description comes straight below the picture.
    return form::Column(
               {PanelHead("workshop",
                          LockAfter(form::Label("").Id("workshopType").Text({"title", "text", true}).FillWidth(),
                                    "workshopLock", theme),
                          {}, theme),
                form::Label("").Id("workshopDescription").Text({"body", "text", false, 0, 1.15f}).FillWidth(),
                BuyButtons("workshop", theme)})
        .Id("workshopPanel")
        .Gap(theme.SpacingOf("gap"))
        .FillWidth();
}

// The paid-service panel: the service's icon beside its name, cost and experience; what it does; the switch to the
// other variant with its rocket; the buy buttons.
form::Part DescribePayableServicePanel(const engine::Theme& theme) {
    // The switch starts off. The row around it has an id as well, so the switch, the rocket and
    // their caption can be handled as one for a service that has no second variant.
    const float gap = theme.SpacingOf("gap");
    return form::Column(
               {PanelHead("service", form::Label("").Id("serviceType").Text({"title", "text", true}).FillWidth(),
                          {form::Label("").Id("serviceCost").FillWidth(),
                           form::Row({form::Icon(engine::IconKind::Xp).Size(SmallIconSize, SmallIconSize),
                                      form::Label("").Id("serviceExp").FillWidth()})
                               .Gap(gap)
                               .Align(engine::TextAnchor::MiddleLeft)
                               .FillWidth()},
                          theme),
                form::Label("").Id("serviceDescription").Text({"body", "text", false, 0, 1.15f}).FillWidth(),
                form::Row({form::Toggle(false).Id("servicePremium").Size(SmallIconSize, SmallIconSize),
                           form::Picture({}, 1.0f).Id("serviceRocket").Size(SmallIconSize, SmallIconSize),
                           form::Label(LangManager::Translate(ServicePremiumCaption)).Text({"body", "textMuted"}).FillWidth()})
                    .Id("servicePremiumRow")
                    .Gap(gap)
                    .Align(engine::TextAnchor::MiddleLeft)
                    .FillWidth(),
                BuyButtons("service", theme)})
        .Id("servicePanel")
        .Gap(gap)
        .FillWidth();
}

constexpr float SpeedUpBarHeight = 24.0f;

// The production speed-up panel: its icon beside the title and what it does; the stock as a bar with its time; the
// advert that adds to it and the Rb refill.
form::Part DescribeProductionSpeedUpPanel(const engine::Theme& theme) {
    // Has its own buttons instead of BuyButtons because only two are needed, one of them for the
    // advert. They take 270 + 32 + 180 = 482 across, plus two gaps. The time beside the bar has a
    // fixed width and is set to the right, so the bar keeps its length while the time changes.
    const float gap = theme.SpacingOf("gap");
    const float height = theme.SpacingOf("buttonHeight");
    return form::Column(
               {PanelHead("speedUp", form::Label("").Id("speedUpTitle").Text({"title", "text", true}).FillWidth(),
                          {form::Label("").Id("speedUpDescription").Text({"body", "text", false, 0, 1.15f}).FillWidth()},
                          theme),
                form::Row({form::Progress(0.0f).Id("speedUpBar").FillWidth().Height(SpeedUpBarHeight),
                           form::Label("").Id("speedUpTime").Text({"body", "text", true}).Align(
                               engine::TextAnchor::MiddleRight).Width(BigButtonWidth)})
                    .Gap(gap)
                    .Align(engine::TextAnchor::MiddleLeft)
                    .FillWidth(),
                CentredRow({form::Button("", "buttonGreen").Id("speedUpAdvert").Size(BigButtonWidth * 1.5f, height),
                            form::Icon(engine::IconKind::Rb).Size(SmallIconSize, SmallIconSize),
                            PanelButton("speedUpBuyRb", "buttonBlue", BigButtonWidth, height)},
                           gap)})
        .Id("speedUpPanel")
        .Gap(gap)
        .FillWidth();
}

// The fixed caption width makes the values of successive figures start at the same place and read
// as a column.
constexpr float FigureCaptionWidth = 300.0f;
constexpr float PriceIconSize = 36.0f;
constexpr float RecruitAllBarHeight = 14.0f;

// A caption and its value on one line.
form::Part Figure(std::string_view caption, std::string id) {
    // Unlike CaptionedValue, which divides the line between two filling labels, this gives the
    // caption 300 and the value the rest.
    return form::Row({form::Label(LangManager::Translate(caption)).Text({"body", "textMuted"}).Width(FigureCaptionWidth),
                      form::Label("").Id(std::move(id)).FillWidth()})
        .Align(engine::TextAnchor::MiddleLeft)
        .FillWidth();
}

// The staff panel: the kind's picture beside its name, kind and candidates; the countdown to the next candidate;
// the figures; the comment; the hire, hire-all and search buttons.
form::Part DescribeEmplPanel(const engine::Theme& theme) {
    const float gap = theme.SpacingOf("gap");
    const float buttonHeight = theme.SpacingOf("buttonHeight");
    // The icon starts as RUB and carries an id, so it can be changed to the currency of the price.
    const auto priceIcon = [](std::string id) {
        return form::Icon(engine::IconKind::RUB).Id(std::move(id)).Size(PriceIconSize, PriceIconSize);
    };
    // The hire row takes 36 + 240 + 240 + 144 = 660 before its gaps, the advert button being 0.6
    // of the usual width so that the row fits. The countdown's row is "emplSearchTimeLabel" while
    // its value is "emplSearchTime", so caption and value can be hidden together. The hire-all
    // parts stand in one group for the same reason, with the progress bar close above their
    // button.
    return form::Column(
               {PanelHead("empl", form::Label("").Id("emplType").Text({"title", "text", true}).FillWidth(),
                          {form::Label("").Id("emplKind").FillWidth(),
                           form::Row({form::Icon(engine::IconKind::Close).Id("emplLock").Size(PriceIconSize, PriceIconSize),
                                      form::Label(LangManager::Translate("EMPL_INFO_AVAILABLE")).Text({"body", "textMuted"}),
                                      form::Label("").Id("emplAvailable").FillWidth()})
                               .Gap(gap)
                               .Align(engine::TextAnchor::MiddleLeft)
                               .FillWidth()},
                          theme),
                form::Row({form::Label(LangManager::Translate("EMPL_INFO_NEXT_CANDIDATE")).Text({"body", "textMuted"}),
                           form::Label("").Id("emplSearchTime").FillWidth()})
                    .Id("emplSearchTimeLabel")
                    .Gap(gap)
                    .Align(engine::TextAnchor::MiddleLeft)
                    .FillWidth(),
                Figure("EMPL_INFO_SALARY", "emplSalary"), Figure("EMPL_INFO_PLAYER_LVL", "emplPlayerLvl"),
                Figure("EMPL_INFO_DEFECTS", "emplDefects"), Figure("EMPL_INFO_EFFICIENCY", "emplEfficiency"),
                Figure("EMPL_INFO_EXP", "emplExp"),
                form::Label(LangManager::Translate("EMPL_INFO_COMMENT"))
                    .Id("emplCommentLabel")
                    .Text({"body", "textMuted"})
                    .FillWidth(),
                form::Label("").Id("emplComment").Text({"body", "text", false, 0, 1.15f}).FillWidth(),
                CentredRow({priceIcon("emplCurrency"),
                            form::Button("", "buttonGreen").Id("emplBuy").Size(DialogButtonWidth, buttonHeight),
                            form::Button(LangManager::Translate("LBLJ0408"), "buttonBlue")
                                .Id("emplSearch")
                                .Size(DialogButtonWidth, buttonHeight),
                            form::Button(LangManager::Translate("EMPL_SEARCH_ADVERT"), "buttonGreen")
                                .Id("emplSearchAdvert")
                                .Size(DialogButtonWidth * 0.6f, buttonHeight)},
                           gap),
                CentredRow({form::Column({form::Progress(0.0f).Id("emplBuyAllBar").FillWidth().Height(RecruitAllBarHeight),
                                          form::Row({priceIcon("emplBuyAllCurrency"),
                                                     form::Button("", "buttonGreen")
                                                         .Id("emplBuyAll")
                                                         .Size(DialogButtonWidth, buttonHeight),
                                                     form::Label("").Id("emplBuyAllQty").Width(PriceIconSize * 2.0f)})
                                              .Gap(gap)
                                              .Align(engine::TextAnchor::MiddleLeft)})
                                .Id("emplBuyAllGroup")
                                .Gap(gap / 2.0f)},
                           gap)})
        .Id("emplPanel")
        .Gap(gap)
        .FillWidth();
}

}  // namespace

// Unites the six entity panels in one window under a shared title row. The panels' ids start with
// different prefixes, which keeps them distinct even though the panels are parts of the same tree.
form::WindowDescription DescribeEntityInfoWindow(const engine::Theme& theme) {
    const float pad = theme.SpacingOf("padding");
    const float gap = theme.SpacingOf("gap");
    form::WindowDescription window;
    window.category = std::string(WindowController::WINDOW_VIEW_CATEGORY_NAME);
    window.root =
        form::Panel({
                        TitleRow(theme),
                        DescribeEmplPanel(theme),
                        DescribeImprovementPanel(theme),
                        DescribeMachinePanel(theme),
                        DescribeWorkshopPanel(theme),
                        DescribePayableServicePanel(theme),
                        DescribeProductionSpeedUpPanel(theme),
                    })
            .Width(DialogWidth)
            .Pad(pad)
            .Gap(gap);
    // Names the six panels as standing in for one another. Each entry must be spelled like the id
    // set in the panel's own function, and a panel added to the root above needs an entry here
    // too.
    window.alternatives = {"emplPanel", "improvementPanel", "machinePanel", "workshopPanel", "servicePanel",
                           "speedUpPanel"};
    return window;
}

// Turns a bare object into a tab button: size, tab face, hidden icon, then the drawer component.
// The drawer is added through a callback so that a caller can choose a class derived from
// TabButtonIniter, and it is returned so that the caller can set the fields of that class.
TabButtonIniter& BuildTabButton(const engine::Theme& theme, engine::GameObject& root,
                                TabButtonIniter& (*addDrawer)(engine::GameObject&)) {
    const engine::Vector2 size{TabButtonWidth, theme.SpacingOf("tabHeight")};
    engine::RectTransform::Require(root).SetSizeDelta(size);
    // The window's tab row lays its buttons out by these; without them a button shrinks to nothing.
    auto& element = root.AddComponent<engine::LayoutElement>();
    // Minimum and preferred size are equal, so a crowded row does not squeeze the buttons below
    // 220 wide.
    element.SetMinWidth(size.x);
    element.SetPreferredWidth(size.x);
    element.SetMinHeight(size.y);
    element.SetPreferredHeight(size.y);
    const form::ThemedUi ui(theme);
    // The face has to be in place before the drawer is filled in, because bgImage below is looked
    // up as the UiImage on this same root.
    ui.Tab(root, "");
    // The tab's icon, shown once a tab gives one.
    engine::GameObject& icon = engine::GameObject::Create("Icon");
    icon.SetParent(&root, false);
    auto& iconRect = engine::RectTransform::Require(icon);
    // Both anchors lie at the tab's centre, so the size set next is the icon's full size. With a
    // tab height of 56 it is a 48 by 48 square, leaving 4 free above and below.
    iconRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    iconRect.SetSizeDelta({size.y - TabIconInset, size.y - TabIconInset});
    auto& iconImage = icon.AddComponent<engine::UiImage>();
    // Clicks pass through the icon to the button beneath, which is where windows read them.
    iconImage.SetRaycastTarget(false);
    icon.SetActive(false);
    TabButtonIniter& drawer = addDrawer(root);
    drawer.iconImage = engine::Handle(&iconImage);
    drawer.bgImage = engine::Handle(root.GetComponent<engine::UiImage>());
    // Both sprites are prepared once and kept on the drawer, ready to be swapped on selection.
    // They use the same corner radius, so only the face's colour changes and not its outline.
    drawer.activeSprite = ui.RoundedSprite("tabSelected", "controlRadius");
    drawer.inactiveSprite = ui.RoundedSprite("tab", "controlRadius");
    // The same limit as the icon's square above, so a tall picture set later still keeps clear of
    // the tab's edges.
    drawer.maxIconHeight = size.y - TabIconInset;
    return drawer;
}

// Must run before any of these windows or the tab template is asked for by name. The template
// keeps a reference to the theme, not a copy, so the theme has to outlive the registration.
void Register(const engine::Theme& theme) {
    using form::WindowDescriptions;
    // Stores the function itself, so nothing is described yet. These functions share one
    // signature, taking the theme and returning a description, and a new window must follow it to
    // be added here.
    WindowDescriptions::Register(std::string(InfoActionDialogController::Name), &DescribeInfoActionDialog);
    WindowDescriptions::Register(std::string(WindowBottomDialogController::Name), &DescribeBottomDialog);
    WindowDescriptions::Register(std::string(InfoCloudDialog::Name), &DescribeInfoCloudDialog);
    WindowDescriptions::Register(std::string(WindowDefaultController::Name), &DescribeWindowDefault);
    WindowDescriptions::Register(std::string(EntityInfoWindowController::Name), &DescribeEntityInfoWindow);
    ContentPanels::Register(theme);
    // A repeated call goes through the registrations above again but leaves an existing tab
    // template as it is. Since this returns, any registration that should happen on every call
    // belongs above this line.
    if (engine::Prefabs::Contains(TabButtonTemplate)) return;
    // The root is the button itself: windows place it and read its width and click from it.
    engine::Prefabs::Register(std::string(TabButtonTemplate), [&theme](engine::GameObject& root) {
        // Windows get the plain TabButtonIniter from this template. The inner lambda captures
        // nothing, which is what lets it convert to the function pointer that BuildTabButton
        // expects.
        BuildTabButton(theme, root, [](engine::GameObject& button) -> TabButtonIniter& {
            return button.AddComponent<TabButtonIniter>();
        });
    });
}

// Makes a sheet in the theme's overlay colour that stretches over the given canvas, and returns
// its view so that the caller can show and hide it.
engine::UIView& BuildOverlay(const engine::Theme& theme, engine::GameObject& canvas) {
    engine::GameObject& overlay = form::ThemedUi::Stretch("Overlay", canvas).GetGameObject();
    overlay.AddComponent<engine::UiImage>().SetColor(theme.ColorOf("overlay"));
    auto& view = overlay.AddComponent<engine::UIView>();
    // Gives the overlay a sorting order of its own, so it can be placed between windows and need
    // not follow its position under the canvas.
    view.GetCanvas().SetOverrideSorting(true);
    // Hidden from the start; otherwise it would cover the canvas until the first window made use
    // of it.
    view.Hide(true);
    return view;
}

}  // namespace UiWindows
