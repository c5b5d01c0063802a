/*
 * Builds the research window from a form description and keeps it in step with one machine model
 * and its research record, if there is one. Show stores the tile, the model and the record;
 * InitView then fills the window and picks one of three layouts by status. LinkResearchState swaps
 * the record and refills everything, while UpdateViewFromResearch touches just the gold price, the
 * bar and the time left. The buy buttons act on the stored model and the status last shown, so
 * both have to be set before a tap means anything.
 */
#include "windows/MachineResearchWindowController.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <utility>

#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "engine/form/FormBuilder.h"
#include "engine/form/ThemedControls.h"
#include "engine/look/SpriteName.h"
#include "factory/MachineResearchState.h"
#include "factory/ResearchDataManager.h"
#include "story/StoryStateEdu.h"
#include "story/StoryStateEdu_Machine.h"
#include "story/StoryStateType.h"
#include "ui/EntityInfoWindowController.h"
#include "ui/InfoActionDialogController.h"
#include "ui/UiWindows.h"
#include "ui/WindowTileIniter.h"
#include "windows/UIManager.h"
#include "windows/tiles/TileViews.h"

namespace {

namespace form = engine::form;

constexpr float WindowWidth = 760.0f;
constexpr float IconSize = 140.0f;
constexpr float SmallIcon = 40.0f;
constexpr float ButtonWidth = 200.0f;
constexpr float BarHeight = 24.0f;

// The value passes through float, which holds whole numbers exactly up to 16,777,216.
std::string Grouped(std::int32_t value) { return Singleton::Float2StrInt(static_cast<float>(value), true); }

}  // namespace

MachineResearchWindowController* MachineResearchWindowController::Instance() {
    return SceneService<MachineResearchWindowController>::Find();
}

// The ids set here are the ones Build looks up, so a rename has to be made in both places. Build
// also asks for "title", "close", "buyAg" and "buyAu", which are left to the shared UiWindows
// rows.
form::WindowDescription MachineResearchWindowController::Describe(const engine::Theme& theme) {
    const float gap = theme.SpacingOf("gap");
    const float buttonHeight = theme.SpacingOf("buttonHeight");
    form::WindowDescription window;
    window.category = std::string(WindowController::WINDOW_VIEW_CATEGORY_NAME);
    // The inner column "progress" is the part that gets hidden; the outer one has the fixed
    // height. With a gap of 10 and buttons 50 high it would reserve 24 + 50 + 10 = 84.
    window.root =
        form::Panel(
            {UiWindows::TitleRow(theme),
             form::Row({form::Picture({}, 1.0f).Id("machineIcon").Size(IconSize, IconSize),
                        form::Column({form::Row({form::Picture({}, 1.0f).Id("researchIcon").Size(SmallIcon, SmallIcon),
                                                 form::Icon(engine::IconKind::Close).Id("lock").Size(SmallIcon, SmallIcon)})
                                          .Gap(gap)
                                          .Align(engine::TextAnchor::MiddleLeft)
                                          .FillWidth()
                                          .Height(SmallIcon),
                                      UiWindows::CaptionedValue(LEVEL_LABEL, "needLevel"),
                                      UiWindows::CaptionedValue(RESEARCH_TIME_LABEL, "researchTime")})
                            .Gap(gap)
                            .FillWidth()})
                 .Gap(gap * 2.0f)
                 .Align(engine::TextAnchor::MiddleLeft)
                 .FillWidth(),
             // Keeps its room while hidden, so the buttons stay where they are.
             form::Column({form::Column({form::Progress(0.0f).Id("progressBar").FillWidth().Height(BarHeight),
                                         form::Label("").Id("timeLeft").Text({"small", "textMuted"}).FillWidth()})
                               .Id("progress")
                               .Gap(gap)
                               .FillWidth()})
                 .FillWidth()
                 .Height(BarHeight + buttonHeight + gap),
             UiWindows::RubGoldButtons(ButtonWidth, SmallIcon, buttonHeight, gap)})
            .Width(WindowWidth)
            .Pad(theme.SpacingOf("padding"))
            .Gap(gap);
    return window;
}

MachineResearchWindowController* MachineResearchWindowController::Build(const engine::Theme& theme,
                                                                        engine::GameObject& canvas) {
    // An exception at any step, from laying out the form to wiring the buttons, is logged and ends
    // in nullptr, so the caller has to check the result.
    try {
        form::Form& built = form::FormBuilder(theme).Build(Describe(theme), std::string(Name), canvas);
        auto& window = built.GetGameObject().AddComponent<MachineResearchWindowController>();
        window.titleText = built.Get<engine::Text>("title");
        window.machineIconImage = built.Get<engine::UiImage>("machineIcon");
        window.researchIcon = built.Get<engine::UiImage>("researchIcon");
        window.lockIconImage = built.GetObject("lock");
        window.needPlayerLevel = built.Get<engine::Text>("needLevel");
        window.researchAgTimeText = built.Get<engine::Text>("researchTime");
        window.researchProgressBackground = built.GetObject("progress");
        window.researchProgressBar = built.GetObject("progressBar");
        window.researchCurrentTimeText = built.Get<engine::Text>("timeLeft");
        window.agButton = built.Get<engine::UIButton>("buyAg");
        window.auButton = built.Get<engine::UIButton>("buyAu");
        // The prices are the buttons' captions.
        window.agButtonText = window.agButton->GetGameObject().GetComponentInChildren<engine::Text>(true);
        window.auButtonText = window.auButton->GetGameObject().GetComponentInChildren<engine::Text>(true);
        // The first sprite is shown while no research runs, the second during one; the names are
        // worked out once and reused at each change of status.
        window.researchIconRed = engine::SpriteName::Icon(engine::IconKind::Close, 64);
        window.researchIconBlue = engine::SpriteName::Icon(engine::IconKind::Pointer, 64);
        // The three listeners hold a plain reference to the window, which is a component of the
        // same form, so they rely on the buttons not outliving it.
        built.Get<engine::UIButton>("close").OnClick().AddListener([&window] { window.CloseWindow(); });
        window.agButton->OnClick().AddListener([&window] { window.buyResearchAgButton(); });
        window.auButton->OnClick().AddListener([&window] { window.buyResearchAuButton(); });
        built.Hide(true);
        return &window;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MachineResearchWindowController.Build() | {0}", error.what()));
        return nullptr;
    }
}

MachineResearchWindowController::Status MachineResearchWindowController::StatusOf(
    const ::MachineResearchState* research, MachineDescription::TypeOfMachine typeOfMachine) {
    if (research) return research->CurrentStatus();
    const ResearchDataManager* data = ResearchDataManager::Instance();
    // Reached only without a record. If there is no ResearchDataManager either, the model counts
    // as not researched and the status is None.
    const bool researched = data && std::ranges::find(data->machineAvailableList, typeOfMachine) !=
                                        data->machineAvailableList.end();
    return researched ? Status::Finished : Status::None;
}

void MachineResearchWindowController::Show(WindowTileIniter* tile) {
    // A null tile and a tile whose entry is not a machine both end up as a null model, which the
    // full Show ignores.
    Show(tile ? std::dynamic_pointer_cast<MachineDescription>(tile->itemDescription) : nullptr, tile);
}

void MachineResearchWindowController::Show(const std::shared_ptr<MachineDescription>& machine) {
    // Without a tile the stored handle is empty, and a purchase made from the window passes no
    // tile on.
    Show(machine, nullptr);
}

void MachineResearchWindowController::Show(const std::shared_ptr<MachineDescription>& machine,
                                           WindowTileIniter* tile) {
    try {
        // Returns before any member changes, so a window already showing another model keeps it.
        if (!machine) return;
        windowTileIniter_ = engine::Handle(tile);
        machineDescription_ = machine;
        const ResearchDataManager* data = ResearchDataManager::Instance();
        // May well be null, when there is no manager or no research of this model; StatusOf then
        // decides from the list of available machines.
        machineResearchState_ = data ? data->FindMachineResearchState(machine->typeOfMachine) : nullptr;
        // Filled before it is shown, and the order matters for a researched model: the finished
        // layout closes a window that is already active, but in a closed one it just hides the
        // buttons and the progress.
        InitView();
        ShowWindow(0);
        InitEduView();
        StoryStateEdu::SendAnalyticsTakeFirstOrderOnLvl2("NLvlStep1_MResearchWOpened", "");
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MachineResearchWindowController.Show() | {0}", error.what()));
    }
}

void MachineResearchWindowController::InitView() {
    const MachineDescription* machine = machineDescription_.get();
    if (!machine) return;
    TileViews::SetText(titleText, machine->TileTxt());
    if (machineIconImage) machineIconImage->SetSprite(machine->IconSprite());
    SetTextButton(agButton.Get(), agButtonText.Get(), Grouped(machine->ItemResearchPrice(Currency::RUB)));
    SetTextButton(auButton.Get(), auButtonText.Get(), Grouped(machine->ItemResearchPrice(Currency::Gold)));
    TileViews::SetText(researchAgTimeText, UIManager::Int2TimeStrWithNoDays(machine->ResearchTime(), true));
    TileViews::SetText(needPlayerLevel, machine->PlayerLvlStrNotZero());
    // Has to follow the two SetTextButton calls, which open a button on its price alone. A model
    // with a price of 500 that is not available yet is opened there and shut again by the loop
    // below.
    const bool available = machine->IsAvailable();
    // A button without a price stays shut however open the model is: a research is never free.
    for (auto* button : {agButton.Get(), auButton.Get()})
        if (button) button->SetInteractable(available && !WindowTileIniter::IsLockButtonTxt(TileViews::Caption(*button)));
    // Exactly one of the two icons shows: the research icon for an available model, the lock for
    // the rest.
    TileViews::SetShown(researchIcon, available);
    TileViews::SetShown(lockIconImage, !available);
    // Comes last because a started research replaces the full gold price set above with the price
    // of the remainder, and sets again whether the gold button takes taps.
    InitViewByItemResearchStatus(StatusOf(machineResearchState_.get(), machine->typeOfMachine));
}

void MachineResearchWindowController::InitViewByItemResearchStatus(Status status) {
    // Stored before the layout is chosen, since buyResearchAuButton later decides by it between
    // starting a research and finishing one.
    currentItemResearchStatus_ = status;
    switch (status) {
        case Status::None: InitViewResearchStatusNone(); return;
        case Status::Started: InitViewResearchStatusStarted(); return;
        case Status::Finished: InitViewResearchStatusFinished(); return;
    }
}

void MachineResearchWindowController::LinkResearchState(std::shared_ptr<::MachineResearchState> research) {
    // A null record is accepted: the status then comes from the list of available machines. Before
    // the first Show there is no model, so the record is kept but nothing is drawn.
    machineResearchState_ = std::move(research);
    InitView();
}

void MachineResearchWindowController::UpdateViewFromResearch(const ::MachineResearchState* research,
                                                             bool forceUpdate) {
    // Does nothing unless the research is running and the model uses research at all. The record
    // is not compared with the stored one, so the caller has to pass that of the model on show.
    const MachineDescription* machine = machineDescription_.get();
    if (!research || !machine || (!forceUpdate && !IsActive()) || !machine->UseResearch() ||
        research->CurrentStatus() != Status::Started)
        return;
    // The gold price is worked out from the record here, unlike the full price InitView takes from
    // the model, so it can change as the research goes on.
    const auto price = static_cast<std::int32_t>(machine->PriceValueByResearchStatus(Currency::Gold, research));
    SetTextButton(auButton.Get(), auButtonText.Get(), Grouped(price));
    if (engine::GameObject* bar = researchProgressBar.Get())
        engine::form::ThemedControls::SetProgress(*bar, research->ProgressPercent());
    TileViews::SetText(researchCurrentTimeText, research->GetProcessedTime4WindowTileStr());
}

void MachineResearchWindowController::SetTextButton(engine::UIButton* button, engine::Text* text,
                                                    const std::string& value) {
    try {
        // An unchanged text is not set again, which spares work when the running research is
        // refreshed repeatedly. Text and button are checked separately, so either may be null.
        if (text && text->GetText() != value) text->SetText(value);
        // UNWIRED: StoryStateEdu_Machine2.IsStoryActive (while that lesson runs the button keeps its state)
        if (button) button->SetInteractable(!WindowTileIniter::IsLockButtonTxt(value));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MachineResearchWindowController.SetTextButton() | {0}", error.what()));
    }
}

void MachineResearchWindowController::InitViewResearchStatusNone() {
    // Both currencies can start a research, so both buttons show and there is no progress yet.
    TileViews::SetShown(agButton, true);
    TileViews::SetShown(auButton, true);
    TileViews::SetShown(researchProgressBackground, false);
    if (researchIcon) researchIcon->SetSprite(researchIconRed);
}

void MachineResearchWindowController::InitViewResearchStatusStarted() {
    // Forced, because InitView usually runs while the window is still closed and the unforced
    // update would return at once, leaving an old price, bar and time on view when it opens.
    UpdateViewFromResearch(machineResearchState_.get(), true);
    // A running research can be cut short for gold only, so the RUB button goes and the gold one
    // stays.
    TileViews::SetShown(agButton, false);
    TileViews::SetShown(auButton, true);
    TileViews::SetShown(researchProgressBackground, true);
    if (researchIcon) researchIcon->SetSprite(researchIconBlue);
}

void MachineResearchWindowController::InitViewResearchStatusFinished() {
    try {
        // Nothing is left to buy here.
        TileViews::SetShown(agButton, false);
        TileViews::SetShown(auButton, false);
        TileViews::SetShown(researchProgressBackground, false);
        // A closed window needs no more than the hidden parts; what follows is for a research that
        // ends while the player is looking at it.
        if (!IsActive()) return;
        if (InfoActionDialogController* dialog = InfoActionDialogController::Instance(); dialog && dialog->IsActive())
            dialog->CloseWindow();
        // A copy of the shared pointer keeps the model alive for the message below, whatever
        // closing does to the member.
        const std::shared_ptr<MachineDescription> machine = machineDescription_;
        CloseWindow();
        EntityInfoWindowController* info = EntityInfoWindowController::Instance();
        if (machine && !(info && info->IsActive())) machine->ShowMainEngineerMessage(true, true);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("MachineResearchWindowController.InitViewResearchStatusFinished() | {0}",
                                        error.what()));
    }
}

void MachineResearchWindowController::buyResearchAgButton() {
    // RUB can only start a research, so there is no status to look at; before the first Show a tap
    // does nothing.
    if (machineDescription_) machineDescription_->BuyResearch(Currency::RUB, windowTileIniter_.Get());
}

void MachineResearchWindowController::buyResearchAuButton() {
    if (!machineDescription_) return;
    // Decided by the status last shown, so the tap matches the price on the button: Started buys
    // the remainder, None buys the whole research. Finished hides the button.
    if (currentItemResearchStatus_ == Status::Started)
        machineDescription_->BuyFinishResearch(Currency::Gold, windowTileIniter_.Get());
    else
        machineDescription_->BuyResearch(Currency::Gold, windowTileIniter_.Get());
}

void MachineResearchWindowController::InitEduView() {
    WindowController::InitEduView();
    const MachineDescription* machine = machineDescription_.get();
    // Beyond the base's part, only the LP1 model matters to the lesson, and only while the
    // tutorial is active.
    if (!StoryStateEdu::IsEduActive() || !machine || machine->typeOfMachine != MachineDescription::TypeOfMachine::LP1)
        return;
    // Opening the window is itself the step this lesson waits for, so it is marked done here
    // without any purchase.
    StoryState::SetStoryDoneIfActive(StoryStateType::Of<StoryStateEdu_Machine1>());
    // UNWIRED: StoryStateEdu_Machine2.IsStoryActive (its pointing view on the RUB button and lock view on the gold
    // one; otherwise, while the machine shop is locked, the lock views of StoryStateEdu_Machine2 and
    // StoryStateEdu_Machine4)
}

MachineDescription::TypeOfMachine MachineResearchWindowController::TypeOfMachine() const {
    // None until the first Show has stored a model.
    return machineDescription_ ? machineDescription_->typeOfMachine : MachineDescription::TypeOfMachine::None;
}
