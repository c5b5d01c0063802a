#pragma once
// The window that researches a machine model: the research prices in RUB and gold, its time and the level it
// needs, and while it runs its progress with the falling price of buying the rest. Every model counts as
// researched, so nothing in the game opens it; once a research ends the window gives way to the model's card.
#include <memory>
#include <string>
#include <string_view>

#include "engine/form/WindowDescription.h"
#include "engine/look/Theme.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "engine/view/UIButton.h"
#include "engine/widgets/UiImage.h"
#include "factory/ItemResearchState.h"
#include "factory/MachineDescription.h"
#include "ui/WindowController.h"

class MachineResearchState;
class WindowTileIniter;

class MachineResearchWindowController final : public WindowController {
public:
    using Status = ItemResearchState::Status;

    static constexpr std::string_view Name = "MachineResearchWindow";
    static constexpr std::string_view RESEARCH_TIME_LABEL = "LBLJ0533";
    static constexpr std::string_view LEVEL_LABEL = "LBLX0183";

    engine::Handle<engine::UiImage> machineIconImage;
    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> agButtonText;
    engine::Handle<engine::Text> auButtonText;
    engine::Handle<engine::Text> researchAgTimeText;
    engine::Handle<engine::Text> researchCurrentTimeText;
    engine::Handle<engine::Text> needPlayerLevel;
    engine::Handle<engine::GameObject> researchProgressBackground;
    engine::Handle<engine::GameObject> researchProgressBar;
    engine::Handle<engine::UIButton> auButton;
    engine::Handle<engine::UIButton> agButton;
    engine::Handle<engine::GameObject> lockIconImage;
    engine::Handle<engine::UiImage> researchIcon;
    std::string researchIconRed;
    std::string researchIconBlue;

    // The scene's window; nullptr when there is none.
    static MachineResearchWindowController* Instance();
    // The window's form. It is not among the registered windows: nothing in the game opens it.
    static engine::form::WindowDescription Describe(const engine::Theme& theme);
    // Builds the window, closed, on the canvas.
    static MachineResearchWindowController* Build(const engine::Theme& theme, engine::GameObject& canvas);
    // The status the window shows: the record's, else Finished for a model researched already, else None.
    static Status StatusOf(const ::MachineResearchState* research, MachineDescription::TypeOfMachine typeOfMachine);

    // The model of the tile's entry.
    void Show(WindowTileIniter* tile);
    void Show(const std::shared_ptr<MachineDescription>& machine, WindowTileIniter* tile);
    void Show(const std::shared_ptr<MachineDescription>& machine);
    void InitView();
    void InitViewByItemResearchStatus(Status status);
    // The running research of the model, shown from now on.
    void LinkResearchState(std::shared_ptr<::MachineResearchState> research);
    // The price of the rest, the progress and the time left of a running research, while the window shows or when
    // forced.
    void UpdateViewFromResearch(const ::MachineResearchState* research, bool forceUpdate);
    // The text when it differs; the button takes taps exactly when the value is a price.
    static void SetTextButton(engine::UIButton* button, engine::Text* text, const std::string& value);
    void InitViewResearchStatusNone();
    void InitViewResearchStatusStarted();
    // With the window open: the dialog and the window close, and the model's card opens with its buy buttons unless
    // the entity info window shows already.
    void InitViewResearchStatusFinished();
    void buyResearchAgButton();
    void buyResearchAuButton();
    void InitEduView() override;

    MachineDescription::TypeOfMachine TypeOfMachine() const;
    const std::shared_ptr<::MachineResearchState>& MachineResearchState() const { return machineResearchState_; }
    const std::shared_ptr<MachineDescription>& GetMachineDescription() const { return machineDescription_; }
    Status CurrentItemResearchStatus() const { return currentItemResearchStatus_; }

private:
    engine::Handle<WindowTileIniter> windowTileIniter_;
    std::shared_ptr<MachineDescription> machineDescription_;
    std::shared_ptr<::MachineResearchState> machineResearchState_;
    Status currentItemResearchStatus_ = Status::None;
};
