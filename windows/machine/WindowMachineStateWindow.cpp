// WindowMachineStateController as described and built: its parts, their ids and the handlers of its buttons.
#include <string>
#include <utility>
#include <vector>

#include "core/lang/LangManager.h"
#include "engine/form/FormBuilder.h"
#include "engine/form/ThemedUi.h"
#include "engine/form/WindowDescriptions.h"
#include "engine/look/SpriteName.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/view/Animator.h"
#include "engine/widgets/UiImage.h"
#include "ui/widgets/AnimatorBoolPulse.h"
#include "windows/machine/WindowMachineStateController.h"

namespace {

namespace form = engine::form;

// Describes the machine window as a tree of parts, then builds it and wires it to its controller.
// Describe puts the rows together from small helpers and gives a string id to each part the code
// needs later; Register files that description under the window's name. Build creates the form,
// adds the controller to it, looks the parts up by id to fill the controller's handles, and binds
// button clicks to its methods. The ids are the only link between the two halves, and some are
// joined from a prefix, such as "performance" with "Bar", so a rename has to reach both.
constexpr float WindowWidth = 1640.0f;
constexpr float ActionWidth = 200.0f;
constexpr float BarLabelWidth = 190.0f;
constexpr float BarWidth = 200.0f;
constexpr float BarHeight = 20.0f;
constexpr float RowHeight = 48.0f;
// More than the small buttons hang on this: the improvement icons, the wear row's spacer, the
// width of the durability text (48 * 1.5 = 72) and the rounding of the light (48 / 4 = 12).
constexpr float SmallButton = 48.0f;
// Room beside the choice button of each row.
constexpr float StaffNameWidth = 176.0f;
constexpr float PayWidth = 140.0f;
constexpr float IconSize = 72.0f;
// The light on a suggested improvement's button reaches this far past the button.
constexpr float FlareSpill = 6.0f;
// The light lies over the button, so its alpha stays well below 1 to let the "+" show through.
constexpr engine::Color FlareColor{1.0f, 0.9f, 0.35f, 0.45f};

// The label is translated at the moment the description is made, so the captions are fixed text
// from then on.
std::string Text(std::string_view label) { return LangManager::Translate(label); }

// Gives the operation buttons one common width, so the two rows of them line up in columns; the
// caller passes the theme's button height.
form::Part Action(std::string id, std::string_view label, std::string color, float height) {
    return form::Button(Text(label), std::move(color)).Id(std::move(id)).Size(ActionWidth, height);
}

// A bar with its name, the hint button and, for an improvement, its icon and the button that buys the next level.
form::Part BarRow(const std::string& name, std::string_view label, bool improvable) {
    // Each id starts with the given name, which is how Build finds the parts again: "reliability"
    // yields "reliabilityIcon", "reliabilityBar", "reliabilityDetail" and "reliabilityAdd". The
    // wear's row gets a bar id only.
    std::vector<form::Part> row;
    // The wear's row keeps its bar in line with the others.
    row.push_back(improvable ? form::Picture({}, 1.0f).Id(name + "Icon").Size(SmallButton, SmallButton)
                             : form::Spacer().Size(SmallButton, SmallButton));
    row.push_back(form::Label(Text(label)).Size(BarLabelWidth, RowHeight));
    row.push_back(form::Progress(0.0f).Id(name + "Bar").Size(BarWidth, BarHeight));
    // Only the durability row has a text beside its bar. Its id is written out whole, not joined
    // from the name, and Build asks for it in the same form.
    if (name == "durability") row.push_back(form::Label("").Id("durabilityBarText").Size(SmallButton * 1.5f, RowHeight));
    if (improvable) {
        row.push_back(form::Button("?", "buttonBlue").Id(name + "Detail").Size(SmallButton, SmallButton));
        row.push_back(form::Button("+", "buttonGreen").Id(name + "Add").Size(SmallButton, SmallButton));
    }
    return form::Row(std::move(row)).Gap(8.0f).Align(engine::TextAnchor::MiddleLeft);
}

// Makes one employee's row, with ids prefixed by the kind ("worker" gives "workerName"). The name
// and the "none" text are separate labels, each with its own id, so either can be shown without
// rewriting the other. The two pay buttons share a caption and differ by colour and id.
form::Part StaffRow(const std::string& kind, std::string_view kindLabel, std::string_view noneLabel, float height) {
    return form::Row({form::Label(Text(kindLabel)).Size(BarLabelWidth, RowHeight),
                      form::Label("").Id(kind + "Name").Size(StaffNameWidth, RowHeight),
                      form::Label(Text(noneLabel)).Id(kind + "Select").Size(StaffNameWidth, RowHeight),
                      // Opens the choice of this machine's employee of the row's kind.
                      form::IconButton(engine::IconKind::Pointer, "buttonBlue").Id(kind + "Choose").Size(height, height),
                      form::Button(Text("LBLH0013"), "buttonGreen").Id(kind + "PaySilver").Size(PayWidth, height),
                      form::Button(Text("LBLH0013"), "buttonBlue").Id(kind + "PayGold").Size(PayWidth, height)})
        .Gap(8.0f)
        .Align(engine::TextAnchor::MiddleLeft);
}

// The improvement's icon, which moves while its kind is suggested, and the light over the button that buys it.
struct ImproveParts {
    // Build copies both handles into the controller's fields, one pair for each improvement kind.
    engine::Handle<engine::Animator> icon;
    engine::Handle<engine::GameObject> flare;
};

// Runs on a form that is already built, since it adds components to finished objects: the animator
// and its pulse to the icon, the light to the "Add" button. It can therefore be called only for
// names whose row was made improvable; "deprication" has neither object.
ImproveParts BuildImproveParts(const form::Form& built, const std::string& name) {
    ImproveParts parts;
    // The animation goes on the inner "Picture" child when there is one, otherwise on the icon
    // object itself.
    engine::GameObject* shown = built.GetObject(name + "Icon").FindChild("Picture");
    engine::GameObject& picture = shown ? *shown : built.GetObject(name + "Icon");
    parts.icon = picture.AddComponent<engine::Animator>();
    picture.AddComponent<AnimatorBoolPulse>().parameter = std::string(WindowMachineStateController::ICON_ANIMATION_PARM);
    engine::GameObject& button = built.GetObject(name + "Add");
    engine::RectTransform& light = form::ThemedUi::Stretch("Flare", button, {-FlareSpill, -FlareSpill, -FlareSpill, -FlareSpill});
    // Over the button, where the button's own row leaves it.
    light.GetGameObject().AddComponent<engine::LayoutElement>().SetIgnoreLayout(true);
    auto& glow = light.GetGameObject().AddComponent<engine::UiImage>();
    glow.SetSprite(engine::SpriteName::Rounded(FlareColor, static_cast<int>(SmallButton / 4)));
    // The light covers the whole button and is drawn over it; as a raycast target it would take
    // the clicks meant for the button.
    glow.SetRaycastTarget(false);
    // Starts dark; it is lit only while its improvement is suggested.
    light.GetGameObject().SetActive(false);
    parts.flare = light.GetGameObject();
    return parts;
}

}  // namespace

// The bars beside the staff make the widest row. The durability row takes 606 for its six parts
// and 40 for five gaps of 8, so 646; a staff row takes 862 plus the button height. Together that
// is 1508 of the 1640, leaving 132 for the button height, the double gap between the columns and
// the padding on both sides. Widening a part or a theme spacing eats into that.
form::WindowDescription WindowMachineStateController::Describe(const engine::Theme& theme) {
    const float gap = theme.SpacingOf("gap");
    const float buttonHeight = theme.SpacingOf("buttonHeight");
    form::WindowDescription window;
    window.category = std::string(WINDOW_VIEW_CATEGORY_NAME);
    window.root =
        form::Panel({
                        form::Row({form::Picture({}, 1.0f).Id("machineIcon").Size(IconSize, IconSize),
                                   form::Label("").Id("type").Text({"title", "text", true}).FillWidth(),
                                   form::Picture({}, 1.0f).Id("productIcon").Size(IconSize, IconSize),
                                   form::IconButton(engine::IconKind::Close, "buttonRed")
                                       .Id("close")
                                       .Size(SmallButton, SmallButton)})
                            .Gap(gap)
                            .Align(engine::TextAnchor::MiddleLeft)
                            .FillWidth(),
                        form::Label("").Id("state").Text({"body", "text", true}).Height(RowHeight).FillWidth(),
                        form::Row({form::Column({BarRow("performance", "LBLY0595", true),
                                                 BarRow("reliability", "LBLY0597", true),
                                                 BarRow("durability", "LBLY0599", true),
                                                 BarRow("deprication", "LBLH0016", false)})
                                       .Gap(gap),
                                   form::Column({StaffRow("worker", "LBLH0017", "LBLH0014", buttonHeight),
                                                 StaffRow("engineer", "LBLH0018", "LBLH0015", buttonHeight)})
                                       .Gap(gap)})
                            .Gap(gap * 2.0f),
                        form::Row({Action("move", "LBLH0004", "buttonBlue", buttonHeight),
                                   Action("sell", "LBLH0005", "buttonRed", buttonHeight),
                                   Action("toStore", "LBLH0006", "buttonBlue", buttonHeight),
                                   Action("cancelOrder", "LBLH0007", "buttonRed", buttonHeight),
                                   Action("orderInfo", "LBLH0012", "buttonBlue", buttonHeight)})
                            .Gap(gap),
                        form::Row({Action("repair", "LBLH0008", "buttonGreen", buttonHeight),
                                   Action("repairFast", "LBLH0009", "buttonGreen", buttonHeight),
                                   Action("overhaul", "LBLH0010", "buttonGreen", buttonHeight),
                                   Action("overhaulFast", "LBLH0011", "buttonGreen", buttonHeight)})
                            .Gap(gap),
                    })
            .Width(WindowWidth)
            .Pad(theme.SpacingOf("padding"))
            .Gap(gap);
    return window;
}

// Build passes the form builder nothing but this name and the theme, so the description has to be
// registered before the first Build.
void WindowMachineStateController::Register() { form::WindowDescriptions::Register(std::string(Name), &Describe); }

WindowMachineStateController* WindowMachineStateController::Build(const engine::Theme& theme,
                                                                  engine::GameObject& canvas) {
    form::Form* built = form::FormBuilder(theme).Build(Name, canvas);
    // Without a form there is nothing to attach the controller to, so the caller gets null and
    // must check for it.
    if (!built) return nullptr;
    auto& window = built->GetGameObject().AddComponent<WindowMachineStateController>();
    // Ids here must match those given in Describe, letter for letter, including the spelling
    // "deprication".
    const auto button = [built](std::string_view id) {
        return engine::Handle<engine::UIButton>(built->Get<engine::UIButton>(id));
    };
    const auto text = [built](std::string_view id) {
        return engine::Handle<engine::Text>(built->Get<engine::Text>(id));
    };
    window.typeOfMachineText = text("type");
    window.machineIconImage = built->Get<engine::UiImage>("machineIcon");
    window.productIconImage = built->Get<engine::UiImage>("productIcon");
    window.stateText = text("state");
    window.workerText = text("workerName");
    window.engineerText = text("engineerName");
    window.selectWorkerText = text("workerSelect");
    window.selectEngineerText = text("engineerSelect");
    window.durabilityBarText = text("durabilityBarText");
    window.performanceProgressbar = built->GetObject("performanceBar");
    window.reliabilityProgressbar = built->GetObject("reliabilityBar");
    window.durabilityProgressbar = built->GetObject("durabilityBar");
    window.depricationProgressbar = built->GetObject("depricationBar");
    window.moveMachineButton = button("move");
    window.sellMachineButton = button("sell");
    window.toStoreMachineButton = button("toStore");
    window.cancelOrderButton = button("cancelOrder");
    window.orderInfoButton = button("orderInfo");
    window.repairMachineButton = button("repair");
    window.repairMachineFastButton = button("repairFast");
    window.overhaulMachineButton = button("overhaul");
    window.overhaulMachineFastButton = button("overhaulFast");
    window.addPerformanceButton = button("performanceAdd");
    window.addReliabilityButton = button("reliabilityAdd");
    window.addDurabilityButton = button("durabilityAdd");
    window.workerPaySalarySilverButton = button("workerPaySilver");
    window.workerPaySalaryGoldButton = button("workerPayGold");
    window.engineerPaySalarySilverButton = button("engineerPaySilver");
    window.engineerPaySalaryGoldButton = button("engineerPayGold");
    window.selectWorkerButton = button("workerChoose");
    window.selectEngineerButton = button("engineerChoose");

    // The handler is copied because the parameter is gone once bind returns. The captured window
    // is the controller component on the form, not a local object, so the listeners still reach it
    // after Build ends.
    const auto bind = [&](std::string_view id, void (WindowMachineStateController::*handler)()) {
        built->Get<engine::UIButton>(id).OnClick().AddListener([&window, handler] { (window.*handler)(); });
    };
    bind("close", &WindowMachineStateController::CloseWindow);
    bind("move", &WindowMachineStateController::MoveMachine);
    bind("sell", &WindowMachineStateController::SellMachine);
    bind("toStore", &WindowMachineStateController::ToStoreMachine);
    bind("cancelOrder", &WindowMachineStateController::CancelOrder);
    bind("repair", &WindowMachineStateController::RepairMachine);
    bind("repairFast", &WindowMachineStateController::FastRepairMachine);
    // The pairing looks crossed but follows the methods: the plain button asks for the repairers'
    // overhaul, OverhaulMachineRUB, and the fast one for the instant overhaul, OverhaulMachine.
    bind("overhaul", &WindowMachineStateController::OverhaulMachineRUB);
    bind("overhaulFast", &WindowMachineStateController::OverhaulMachine);
    // The same id serves twice: the part holds both the button and the image that is its face. The
    // two sprite names are worked out here, while the theme is at hand, and kept for
    // InitOverhaulButtonSprites.
    window.overhaulMachineFastButtonImage = built->Get<engine::UiImage>("overhaulFast");
    window.overhaulButtonDefaultRbSprite = engine::SpriteName::Button(theme.ColorOf("buttonBlue"));
    window.overhaulButtonDefaultAuSprite = engine::SpriteName::Button(theme.ColorOf("buttonGreen"));
    bind("performanceDetail", &WindowMachineStateController::PerformanceDetailOnClick);
    bind("reliabilityDetail", &WindowMachineStateController::ReliabilityDetailOnClick);
    bind("durabilityDetail", &WindowMachineStateController::DurabilityDetailOnClick);
    bind("performanceAdd", &WindowMachineStateController::AddPerformanceOnClick);
    bind("reliabilityAdd", &WindowMachineStateController::AddReliabilityOnClick);
    bind("durabilityAdd", &WindowMachineStateController::AddDurabilityOnClick);
    const ImproveParts performance = BuildImproveParts(*built, "performance");
    const ImproveParts reliability = BuildImproveParts(*built, "reliability");
    const ImproveParts durability = BuildImproveParts(*built, "durability");
    window.performanceIconAnimator = performance.icon;
    window.reliabilityIconAnimator = reliability.icon;
    window.durabilityIconAnimator = durability.icon;
    window.performanceButtonFlare = performance.flare;
    window.reliabilityButtonFlare = reliability.flare;
    window.durabilityButtonFlare = durability.flare;
    // Silver and gold lead to the same method for each employee, and it takes no argument, so it
    // can't tell from the call which of the two was pressed.
    bind("workerPaySilver", &WindowMachineStateController::OnClickPaySalaryWorker);
    bind("workerPayGold", &WindowMachineStateController::OnClickPaySalaryWorker);
    bind("engineerPaySilver", &WindowMachineStateController::OnClickPaySalaryEngineer);
    bind("engineerPayGold", &WindowMachineStateController::OnClickPaySalaryEngineer);
    bind("workerChoose", &WindowMachineStateController::SelectWorker);
    bind("engineerChoose", &WindowMachineStateController::SelectEngineer);
    bind("orderInfo", &WindowMachineStateController::ShowOrderInfo);
    // The form is left hidden after wiring; ShowState opens it once there is a machine to show.
    built->Hide(true);
    return &window;
}
