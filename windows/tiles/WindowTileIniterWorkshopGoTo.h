#pragma once
// One workshop of the workshop list: its name and colour, the marks of the current and of a premium workshop, its
// staff and machines once built or its construction while it builds, its status colour, and the buttons that go to
// it, repaint it and delete it. Each part is drawn again only when what it shows changed, so a finished construction switches
// panels on the next frame without a new tile.
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "engine/view/UIButton.h"
#include "engine/widgets/UiImage.h"
#include "factory/WorkshopState.h"
#include "ui/WindowTileIniter.h"

class WindowTileIniterWorkshopGoTo final : public WindowTileIniter {
public:
    engine::Handle<engine::GameObject> doneWorkshopPanel;
    engine::Handle<engine::GameObject> constructingWorkshopPanel;
    engine::Handle<engine::UiImage> workshopIcon;
    engine::Handle<engine::Text> workshopName;
    engine::Handle<engine::Text> workersText;
    engine::Handle<engine::Text> machinesText;
    engine::Handle<engine::Text> progressText;
    engine::Handle<engine::GameObject> progressbarFull;
    engine::Handle<engine::UIButton> accelerateButton;
    engine::Handle<engine::UIButton> changeColorButton;
    engine::Color wsIsOkColor = engine::Color::White();
    engine::Color wsWarningColor = engine::Color::White();
    engine::Color wsAlarmColor = engine::Color::White();
    engine::Handle<engine::GameObject> currentMark;
    engine::Handle<engine::GameObject> premiumMark;
    engine::Handle<engine::UiImage> statusImage;

    std::shared_ptr<WorkshopState> workshopState;

    void Init() override;
    void Update() override;
    void GoToWorkshop();
    // The paid finish of the construction, for this workshop.
    void AccelerateConstructing();
    void ChangeColorOnClick();
    void DeleteWorkshopOnClick();
    // Only while the workshop list is open: its first tile of that workshop is filled again.
    static void ReinitTile(const std::string& workshopId);

private:
    void InitWorkshopInfo();
    void InitColorIcon();
    void InitStatusColor();

    bool curValueIsConstructed = false;
    WSColor currentWSColor = WSColor::Blue;
};
