#pragma once
// The currency store window: the packs of our catalogue, a row per currency, and the payment help. It also gives
// the store's two connection messages. The free-currency advert buttons wait for the adverts.
#include <string_view>
#include <vector>

#include "economy/store/StoreProvider.h"
#include "engine/object/Handle.h"
#include "ui/WindowController.h"
#include "windows/store/DonateButton.h"

class DonateWindowController final : public WindowController {
public:
    static constexpr std::string_view Name = "DonateWindow";
    static constexpr std::string_view TITLE_LABEL = "DONATE_WINDOW_TITLE";
    static constexpr std::string_view HELP_BUTTON_LABEL = "DONATE_HELP_BUTTON";
    static constexpr std::string_view CONNECTION_WARNING_LABEL = "LBLY0635";
    static constexpr std::string_view NOT_RESPOND_LABEL = "LBLY0636";

    // The scene's window, inactive too; nullptr (logged) when there is none.
    static DonateWindowController* Instance();
    static void ShowDonateWindow();
    // "LBLY0636" and the store's name: the store kept silent about a purchase.
    static void ShowStoreNotRespondMessage();
    // The store was asked for without a connection.
    static void ShowInternetErrorMessage();

    // Opens the payment help.
    void SupportInfoDialog();
    void DonateFailed(std::string_view productId, PurchaseFailureReason reason);

    std::vector<engine::Handle<DonateButton>> donateButtons;
};
