// Where a tap on a notification takes the player.
#include <fmt/format.h>

#include <exception>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/lang/LangManager.h"
#include "core/utils/DebugQuor.h"
#include "economy/offers/SpecOfferManager.h"
#include "factory/MachineItemRepository.h"
#include "factory/WorkshopState.h"
#include "personnel/ManDescription.h"
#include "story/MainEngineerMessageWindowController.h"
#include "story/NotifCenterDataManager.h"
#include "story/NotifCenterMessage.h"
#include "story/StoryStateEdu.h"
#include "ui/InfoActionDialogController.h"
#include "windows/HeadEmplWindowController.h"
#include "windows/MachineResearchWindowController.h"
#include "windows/UIManager.h"
#include "windows/store/SpecOfferWindowController.h"

// Windows are closed first, since the kind's action may open one of its own that must stay up. A
// std::exception thrown on the way is logged and goes no further than this call.
void NotifCenterMessage::RunGoToAction() const {
    try {
        UIManager::CloseAllWindows(true, UIManager::DefaultWindowType::NorifCenter, true);
        // Cleared on every tap, so a tap on another message drops the mark left by an earlier one.
        // It is set again only if this very object, compared by address, is the newest tutorial
        // message; outside the tutorial FindLastEduMessage gives nullptr and it stays false.
        NotifCenterDataManager::isLastEduActionActive = false;
        if (NotifCenterDataManager* centre = NotifCenterDataManager::Instance(); centre && IsEduType())
            if (const std::shared_ptr<NotifCenterMessage> last = centre->FindLastEduMessage())
                NotifCenterDataManager::isLastEduActionActive = last.get() == this;
        // A number without a row in the table gives nullptr: the tap then closes the windows and
        // opens nothing.
        if (const NotifCenterMessageKind* kind = NotifCenterMessageKinds::Of(messageType)) RunKindAction(*kind);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("NotifCenterMessage.RunGoToAction() | {0}", error.what()));
    }
}

// Chooses by the row's goTo and not by the message's type, so kinds with the same destination
// share a case: HireCFO and HeadEmplPremium both reach HeadEmplWindow. There is no default, so a
// new NotifCenterGoTo value needs its own case here, or a tap on it does nothing more.
void NotifCenterMessage::RunKindAction(const NotifCenterMessageKind& kind) const {
    UIManager* hub = UIManager::Instance();
    // Does nothing without a UIManager, as the switch runs even when there is no hub.
    const auto open = [hub](UIManager::DefaultWindowType type) {
        if (hub) hub->ShowDefaultWindow(static_cast<int>(type), 0);
    };
    switch (kind.goTo) {
        // The text comes from the table's goToLabel, not from the message, so it is the same for
        // every message of the kind.
        case NotifCenterGoTo::Text:
            if (MainEngineerMessageWindowController* window = MainEngineerMessageWindowController::Instance())
                window->ShowOnlyTextMessage(LangManager::Translate(kind.goToLabel),
                                            LangManager::Translate(GO_TO_TITLE_LABEL), nullptr);
            break;
        case NotifCenterGoTo::Workshop:
            // A workshop sold since says so, with a button that closes the dialog.
            if (!WorkshopState::Find(parm1)) {
                if (InfoActionDialogController* dialog = InfoActionDialogController::Instance())
                    dialog->ShowMessage(LangManager::Translate(NO_WORKSHOP_LABEL));
            } else if (GameManager* manager = GameManager::Instance()) {
                manager->GoToWorkshop(parm1, true, false);
            }
            break;
        case NotifCenterGoTo::MachineList: UIManager::ShowMachineListWindow(); break;
        case NotifCenterGoTo::HeadEmplWindow:
            HeadEmplWindowController::Show();
            break;
        case NotifCenterGoTo::OrderList: open(UIManager::DefaultWindowType::OrderList); break;
        // Opens the offer running now and does not look at parm1, so an older message leads to the
        // current offer, and with none running nothing opens.
        case NotifCenterGoTo::SpecOffer:
            if (const SpecOfferManager* offers = SpecOfferManager::Instance(); offers && offers->CurOfferState())
                if (SpecOfferWindowController* window = SpecOfferWindowController::Instance())
                    window->Show(offers->CurOfferState());
            break;
        case NotifCenterGoTo::ProductInfo: ShowProductInfo(); break;
        case NotifCenterGoTo::MachineInfo: ShowMachineInfo(); break;
        // An employee who can no longer be found makes the tap do nothing more.
        case NotifCenterGoTo::EmplInfo:
            if (const std::shared_ptr<ManDescription> empl = ManDescription::Find(parm1, false))
                empl->ShowMainEngineerMessage(true, false);
            break;
        case NotifCenterGoTo::EmplList: UIManager::ShowEmplListWindow(); break;
        case NotifCenterGoTo::Store: open(UIManager::DefaultWindowType::Store); break;
    }
}

void NotifCenterMessage::ShowProductInfo() const { UIManager::ShowProductInfo(parm1); }

// The machine's state at the time of the tap decides, not the message's kind: an opened machine
// shows its own message, one not yet opened goes to the research window. A machine that is not
// found shows nothing.
void NotifCenterMessage::ShowMachineInfo() const {
    const auto& machines = Singleton::Instance().machineItemRepository;
    const auto machine = machines ? machines->FindMachine(parm1, false) : nullptr;
    if (!machine) return;
    if (machine->IsOpened())
        machine->ShowMainEngineerMessage(true, true);
    else if (MachineResearchWindowController* research = MachineResearchWindowController::Instance())
        research->Show(machine);
}
