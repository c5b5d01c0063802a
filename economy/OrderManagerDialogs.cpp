// The order manager's entries from the windows: taking a product by choosing its machines, and cancelling an
// order after the player confirms.
#include <fmt/format.h>

#include <exception>
#include <memory>

#include "core/lang/LangManager.h"
#include "core/utils/DebugQuor.h"
#include "economy/OrderActiveState.h"
#include "economy/OrderManager.h"
#include "economy/OrderSelectMode.h"
#include "ui/InfoActionDialogController.h"

void OrderManager::RunOrderSelectMode(const std::shared_ptr<OrderDescription>& product) {
    OrderSelectMode::Instance().Run(product, false, nullptr, {}, false);
}

void OrderManager::CancelOrderDialog(const std::shared_ptr<OrderActiveState>& order) {
    try {
        if (!order) return;
        InfoActionDialogController* dialog = InfoActionDialogController::Instance();
        if (!dialog) return;
        // Held weakly: the order may end by another route while the dialog is open.
        const std::weak_ptr<OrderActiveState> asked = order;
        dialog->ShowDialog(LangManager::Translate(CANCEL_QUESTION_LABEL), LangManager::Translate(CANCEL_YES_LABEL),
                           LangManager::Translate(CANCEL_NO_LABEL), [this, asked] {
                               const auto live = asked.lock();
                               if (live && OrderActiveState::Find(live->OrderId()) == live) CancelOrder(*live, true);
                           });
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("OrderManager.CancelOrderDialog() | {0}", error.what()));
    }
}
