/*
 * Sells extra store cells through a chain of callbacks started by a tile's button. A click runs
 * the buy action, then the salary guard, then ValidateEnlarge, then the payment, and last the
 * buyAction that the showing list supplied. The machine variant appends cells to the saved
 * warehouse and writes the price text for the buy dialog, while the material variant stops the
 * chain with a dialog. Entries must be owned by a shared pointer, because the chain finds them
 * again through weak ones.
 */
#include "factory/EnlargerDescription.h"

#include <fmt/format.h>

#include <exception>

#include "core/Singleton.h"
#include "core/lang/DurationExtensions.h"
#include "core/lang/LangManager.h"
#include "core/save/GameDataManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/TextFormat.h"
#include "engine/view/UIButton.h"
#include "factory/MachineStoreCellState.h"
#include "factory/MaterialStoreCellState.h"
#include "factory/ProductStoreDataManager.h"
#include "personnel/HRManager.h"
#include "ui/InfoActionDialogController.h"
#include "windows/UIManager.h"

EnlargerDescription::EnlargerDescription(float priceRub, float priceGoldOrig)
    : ItemDescription(std::string(ENLARGER_ITEM_ID)) {
    SetPriceRUB(priceRub);
    SetPriceGoldOrig(priceGoldOrig);
    // The label has to be set before the translation call. Derived constructors run after this one
    // and repeat both steps with their own label.
    tileTxtLbl = std::string(NAME_LABEL);
    TranslateTileTxt();
}

bool EnlargerDescription::BuyMethod(Currency currency) {
    (void)currency;
    // Ignores the currency, charges nothing and adds no cell.
    return true;
}

void EnlargerDescription::AddShopTileButtonListeners(engine::UIButton& button, WindowTileIniter* shopTileIniter,
                                                     Currency currency) {
    // The buy action carries the tile without using it, and a click may come after the tile is gone.
    (void)shopTileIniter;
    // The listener holds the entry weakly so that the button does not keep it alive. Each later
    // stage locks it again, since the entry may disappear while a dialog waits, and the purchase
    // then ends silently.
    const std::weak_ptr<ItemDescription> self = weak_from_this();
    button.OnClick().AddListener([self, currency] {
        const auto enlarger = std::static_pointer_cast<EnlargerDescription>(self.lock());
        if (!enlarger) return;
        enlarger->BuyAction([self, currency] {
            const auto asked = std::static_pointer_cast<EnlargerDescription>(self.lock());
            if (!asked) return;
            HRManager::ValidateCommitTransBeforeSalary([self, currency] {
                try {
                    const auto again = std::static_pointer_cast<EnlargerDescription>(self.lock());
                    // Checked before the payment, so a refused enlargement costs nothing.
                    if (!again || !again->ValidateEnlarge()) return;
                    // The cell comes only once its payment went through.
                    GameDataManager* gameData = GameDataManager::Instance();
                    // The price is passed negated, as a change to the balance: a cell at 10000 is
                    // committed as -10000. Without game data or a player state the purchase stops
                    // here.
                    if (!gameData || !gameData->playerState ||
                        !gameData->playerState->CommitBuyTrans(ENLARGE_TRANS_ID, currency, -again->PriceValue(currency),
                                                               0, true, true, true))
                        return;
                    // ValidateEnlarge returned true only because buyAction was set, so this does
                    // not call an empty function.
                    again->buyAction();
                } catch (const std::exception& error) {
                    DebugQuor::LogError(fmt::format("EnlargerDescription.AddShopTileButtonListeners() | {0}",
                                                    error.what()));
                }
            }, *asked, currency, false);
        }, currency, nullptr, LangManager::Translate(NOT_ENOUGH_MONEY_LABEL));
    });
}

std::string EnlargerDescription::BuyRequestMessage() const { return LangManager::Translate(BUY_REQUEST_LABEL); }

EnlargerDescriptionMachine::EnlargerDescriptionMachine() : EnlargerDescription(CELL_PRICE_AG, CELL_PRICE_AU_ORIG) {
    tileTxtLbl = std::string(MACHINE_NAME_LABEL);
    TranslateTileTxt();
}

EnlargerDescriptionMachine& EnlargerDescriptionMachine::Instance() {
    // Held by a shared pointer although there is one instance, because the button listener needs
    // weak_from_this to work on it.
    if (!instance_) instance_ = Create<EnlargerDescriptionMachine>();
    return *instance_;
}

std::shared_ptr<MachineStoreCellState> EnlargerDescriptionMachine::EmptyStoreCellState() {
    return MachineStoreCellState::Construct(MachineState::ConstructNone());
}

std::shared_ptr<StoreCellState> EnlargerDescriptionMachine::GetEmptyStoreCellState() { return EmptyStoreCellState(); }

std::string EnlargerDescriptionMachine::BuildCellPriceInfoStr(std::int32_t qty) {
    // Widened to double before multiplying: 3 cells give 30000, and 300000 cells give 3000000000,
    // which would overflow a 32-bit integer.
    const double price = static_cast<double>(qty) * ProductStoreCellPriceAmount();
    return TextFormat::Format(LangManager::Translate(ProductStoreDataManager::CELL_PRICE_INFO_LABEL),
                              Singleton::Double2StrInt(price, true),
                              DurationExtensions::ToDescription(ProductStoreCellPriceCurrency()));
}

void EnlargerDescriptionMachine::SetSliderInfoProductStoreBuyCell() {
    try {
        const std::optional<std::int32_t> qty = ProductStoreDataManager::BuyCellSliderQty();
        // Without a slider quantity the dialog's text is left as it is.
        if (!qty) return;
        InfoActionDialogController::Instance()->SetSliderInfoText(BuildCellPriceInfoStr(*qty));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("EnlargerDescriptionMachine.SetSliderInfoProductStoreBuyCell() | {0}",
                                        error.what()));
    }
}

void EnlargerDescriptionMachine::Enlarge() {
    // Takes no payment itself; a caller that sells the cell must have charged for it already.
    if (GameDataManager* gameData = GameDataManager::Instance()) gameData->machineStoreList.push_back(EmptyStoreCellState());
}

std::string EnlargerDescriptionMachine::BuyRequestMessage() const {
    return LangManager::Translate(MACHINE_BUY_REQUEST_LABEL);
}

EnlargerDescriptionMaterial::EnlargerDescriptionMaterial(float priceRub, float priceGoldOrig)
    : EnlargerDescription(priceRub, priceGoldOrig) {
    // Replaces the general enlarger label that the base constructor has already translated.
    tileTxtLbl = std::string(MATERIAL_NAME_LABEL);
    TranslateTileTxt();
}

std::shared_ptr<StoreCellState> EnlargerDescriptionMaterial::GetEmptyStoreCellState() {
    return MaterialStoreCellState::EmptyStoreCellState();
}

std::string EnlargerDescriptionMaterial::BuyRequestMessage() const {
    return LangManager::Translate(MATERIAL_BUY_REQUEST_LABEL);
}

// Returns false on every path, including after an exception or without a dialog, so the purchase
// chain never reaches the payment for this entry.
bool EnlargerDescriptionMaterial::ValidateEnlarge() {
    try {
        if (InfoActionDialogController* dialog = InfoActionDialogController::Instance()) {
            InfoActionDialogController::Request request;
            request.message = LangManager::Translate(NOT_RESEARCHED_LABEL);
            request.leftButtonTxt = LangManager::Translate(TO_RESEARCH_LABEL);
            // Captures nothing and looks up the UIManager when clicked, so it still works after
            // this entry is gone. Windows are closed first and the research window is opened
            // afterwards.
            request.leftButtonAction = [] {
                UIManager::CloseAllWindows(false, UIManager::DefaultWindowType::Research, false);
                if (UIManager* hub = UIManager::Instance())
                    hub->ShowDefaultWindow(static_cast<int>(UIManager::DefaultWindowType::Research), RESEARCH_TAB);
            };
            dialog->ShowDialog(std::move(request));
        }
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("EnlargerDescriptionMaterial.ValidateEnlarge() | {0}", error.what()));
    }
    return false;
}
