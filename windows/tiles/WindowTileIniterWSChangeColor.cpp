/*
 * Offers a workshop colour for gold and applies it through a chain in which each step can stop the
 * rest. ChangeColorOnClick checks the gold and asks the player, HRManager then decides whether the
 * purchase may go on, and Repaint charges and paints. The price is read once at the click and
 * carried along the chain, so the amount in the question is the amount charged even if the config
 * changes in between.
 */
#include "windows/tiles/WindowTileIniterWSChangeColor.h"

#include <fmt/format.h>

#include <exception>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/lang/DurationExtensions.h"
#include "core/lang/LangManager.h"
#include "core/utils/TextFormat.h"
#include "core/save/GameDataManager.h"
#include "core/settings/RemoteConfigManager.h"
#include "core/utils/DebugQuor.h"
#include "personnel/HRManager.h"
#include "story/StoryStateEduTrigger_WSChangeColor.h"
#include "story/tasks/PlayerTaskManager.h"
#include "ui/InfoActionDialogController.h"
#include "ui/UIIconRepository.h"
#include "windows/WSChangeColorWindowController.h"
#include "windows/tiles/TileViews.h"

namespace {

// Read from the config on each call, so the label set in Init and a later click can see different
// prices. Without a config it is 0, which the dialog words as free.
std::int32_t RepaintPrice() {
    const RemoteConfigManager* config = RemoteConfigManager::Instance();
    return config ? config->WSChangeColorPrice() : 0;
}

}  // namespace

void WindowTileIniterWSChangeColor::Init(WSColor color) {
    wsColor = color;
    TileViews::SetText(priceText, Singleton::Int2Str(RepaintPrice(), true));
    if (engine::UiImage* icon = wsIconImage.Get()) icon->SetSprite(UIIconRepository::GetWSIcon(color));
}

void WindowTileIniterWSChangeColor::ChangeColorOnClick() {
    try {
        const std::int32_t price = RepaintPrice();
        if (!GameManager::ValidateBuy(static_cast<double>(price), Currency::Gold,
                                      LangManager::Translate(NOT_ENOUGH_GOLD_LABEL)))
            return;
        InfoActionDialogController* dialog = InfoActionDialogController::Instance();
        if (!dialog) return;
        // Both patterns get the same two arguments, the grouped price and the currency's name. A
        // price of 0 takes the free wording.
        const std::string pattern = LangManager::Translate(price > 0 ? CONFIRM_LABEL : CONFIRM_FREE_LABEL);
        InfoActionDialogController::Request request;
        request.message = TextFormat::Format(pattern, Singleton::Int2Str(price, true),
                                             DurationExtensions::ToDescription(Currency::Gold));
        request.leftButtonTxt = LangManager::Translate(YES_LABEL);
        request.rightButtonTxt = LangManager::Translate(NO_LABEL);
        // Two callbacks in a row may run long after the click, so each carries the handle and a
        // copy of the price, and the inner one checks that the tile still exists.
        request.leftButtonAction = [handle = engine::Handle(this), price] {
            HRManager::ValidateCommitTransBeforeSalary(
                [handle, price] {
                    if (WindowTileIniterWSChangeColor* live = handle.Get()) live->Repaint(price);
                },
                static_cast<double>(price), Currency::Gold);
        };
        request.title = LangManager::Translate(TITLE_LABEL);
        dialog->ShowDialog(std::move(request));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowTileIniterWSChangeColor.ChangeColorOnClick() | {0}", error.what()));
    }
}

void WindowTileIniterWSChangeColor::Repaint(std::int32_t price) {
    try {
        GameDataManager* gameData = GameDataManager::Instance();
        WSChangeColorWindowController* window = WSChangeColorWindowController::Instance();
        // Everything the repaint needs is checked before the charge, so no gold is taken when
        // there is no window or workshop to paint.
        if (!gameData || !gameData->playerState || !window || !window->workshopState) return;
        // The amount is passed as a negative change: a price of 50 goes in as -50. When the commit
        // fails, the colour stays and the window remains open.
        if (!gameData->playerState->CommitBuyTrans(TRANS_ID, Currency::Gold, -static_cast<double>(price), 0, true,
                                                   true, price != 0))
            return;
        window->ChangeColor(wsColor);
        window->CloseWindow();
        // The lesson and the player's task advance only after a committed repaint, and a free one
        // counts as well.
        StoryStateEduTrigger::DoFinish(StoryStateType::Of<StoryStateEduTrigger_WSChangeColor>(), false, false);
        PlayerTaskState::AddDoneQtyByType<PlayerTaskStateWorkshopChangeColor>(1);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("WindowTileIniterWSChangeColor.Repaint() | {0}", error.what()));
    }
}
