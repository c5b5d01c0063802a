#pragma once
// One hired worker, engineer or repairer in the staff lists, and in the window that picks a machine's employee:
// picture, name, salary, workshop, work state and experience, with the buttons to level up, pay his debt, dismiss,
// rename and select. What changes is redrawn every frame; picture, name, salary and workshop only on a level change.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "engine/view/UIButton.h"
#include "engine/widgets/UiImage.h"
#include "ui/WindowTileIniter.h"

class ManDescription;
class ManState;

class WindowTileIniterEmplList final : public WindowTileIniter {
public:
    static constexpr std::string_view WORK_COLOR = "588b31FF";
    static constexpr std::string_view NEED_PAY_SALARY_COLOR = "e51f15FF";
    static constexpr std::string_view LEAVE_WITH_ORDER_LABEL = "LBLY0659";
    static constexpr std::string_view LEAVE_LABEL = "LBLY0660";
    static constexpr std::string_view YES_LABEL = "LBLY0307";
    static constexpr std::string_view NO_LABEL = "LBLY0308";

    engine::Handle<engine::UiImage> emplIcon;
    engine::Handle<engine::Text> emplNameText;
    engine::Handle<engine::Text> statusText;
    engine::Handle<engine::Text> salaryText;
    engine::Handle<engine::Text> workshopNumText;
    engine::Handle<engine::GameObject> progressbarImage;
    engine::Handle<engine::UIButton> lvlUpButton;
    engine::Handle<engine::UIButton> paySalaryButton;
    engine::Handle<engine::UIButton> leaveButton;
    engine::Handle<engine::UIButton> renameButton;
    // The pay button's currency picture: gold for a gold salary, RUB otherwise.
    engine::Handle<engine::UiImage> paySalaryIcon;
    std::string spritePaySalaryGoldEnable;
    std::string spritePaySalaryRubEnable;
    bool isSelectMode = false;
    engine::Handle<engine::GameObject> currentEmpl4SelectImage;
    engine::Handle<engine::UIButton> selectButton;

    std::shared_ptr<::ManDescription> manDescription;
    std::shared_ptr<::ManState> manState;
    // The level last drawn; -1 when nothing is drawn yet.
    std::int32_t curLvl = -1;

    // The enabled state of each button, as the rules say; the tile applies them.
    struct Controls {
        bool lvlUpInteractable = false;
        bool payInteractable = false;
        bool leaveInteractable = false;
        bool leaveShown = true;
        bool currentMarkShown = false;
        bool selectShown = false;
        bool selectInteractable = false;
    };
    // isCurrent: he serves the machine of the selection window; workshopId: that machine's workshop.
    static Controls ControlsFor(ManState& man, bool selectMode, bool isCurrent, std::string_view workshopId);
    // The state text in its colour.
    static std::string StateText(const ManState& man);

    void Reset() override { curLvl = -1; }
    void Init() override;
    void Update() override;
    void UpdateControls();
    // His own name, or his kind's default name while he has none.
    std::string EmplName() const;
    void RefreshEmplName();
    void RenameEmpl();
    void SelectEmpl4Machine();
    // The leave button: asks, then dismisses him.
    void LeaveDialog();
    void PaySalary();
    // The level-up offer for him in the entity info window.
    void LvlUpDialog();

private:
    void DrawLevel();
};
