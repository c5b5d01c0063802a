#pragma once
// Promotions: a real-money store product that pays Gold and/or silver, on between two remote date-times and
// optionally limited per promotion id on this device. Everything comes from the remote configuration; the only
// lasting trace is the purchase counter in the device preferences, under the promotion's id.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/text/Text.h"
#include "engine/time/DateTime.h"
#include "engine/view/UIButton.h"

class StockManager : public engine::Behaviour {
public:
    static constexpr std::string_view DATETIME_FORMAT = "dd.MM.yyyy HH:mm:ss";
    static constexpr std::string_view GOLD_TRANS_ID = "TR_ID_5";
    static constexpr std::string_view RUB_TRANS_ID = "TR_ID_7";
    static constexpr std::string_view GRANT_LABEL = "LBLY0482";
    static constexpr std::string_view AND_LABEL = "LBLY0483";

    engine::Handle<engine::GameObject> stockButtonGO;
    engine::Handle<engine::UIButton> stockButton;
    engine::Handle<engine::Text> timeStateStockButton;

    // The scene's one, or nullptr.
    static StockManager* Instance();

    bool StockIsActive();
    static bool PlatformIsEnabled();
    static std::int32_t PurchCounter(std::string_view stockId);
    static void AddPurchCounter(std::string_view stockId);
    static std::string GetPurchCounterStr();
    std::string GetTimeStateStr() const;
    static std::string GetOldPriceStr();
    // The grant of a bought promotion, with the remote values now. False, with nothing granted or counted, when
    // they pay nothing.
    static bool AddMoney4Donate();
    // The one-second tick.
    void Process();

    engine::DateTime StartDateTime() const { return startDateTime; }
    engine::DateTime EndDateTime() const { return endDateTime; }

private:
    // Parses again only a text that changed; false when it does not read.
    static bool ParseWhenChanged(const std::string& text, std::string& last, engine::DateTime& parsed);

    engine::DateTime startDateTime;
    engine::DateTime endDateTime;
    std::string lastStartDateTime;
    std::string lastEndDateTime;
};
