#pragma once
// One running special offer: the catalogue entry sold, whether its end-soon notice was posted, and the manager
// whose stage times it. The entry is looked up again after a language change.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "factory/SceneObjectState.h"

class ItemDescription;
class MachineDescription;
class SpecOfferManager;

class SpecOfferState : public SceneObjectState {
public:
    SpecOfferState() = default;

    static constexpr double TOTAL_TIME = 345600.0;

    std::string_view SceneObjectIdPrefix() const override { return "SpecOfferState_"; }
    // The owning manager's time left when there is one.
    double TimeLeft() const override;
    std::int32_t TimeLeftInt(bool roundResult) const override;

    std::shared_ptr<::ItemDescription> OfferItemDescription();

    std::string offerItemId;
    bool endSoonMessage = false;
    std::weak_ptr<SpecOfferManager> specOfferManager;

    // Not saved.
    std::shared_ptr<::ItemDescription> offerItemDescription;
    std::int32_t langChangeNum = -1;

    static constexpr auto Fields = SAVED_TABLE(SpecOfferState, SceneObjectState,
        SAVED_FIELD(SpecOfferState, offerItemId),
        SAVED_FIELD(SpecOfferState, endSoonMessage),
        SAVED_FIELD(SpecOfferState, specOfferManager));
};

// The offer of a premium machine model.
class SpecOfferStateMachine final : public SpecOfferState {
public:
    static constexpr std::string_view ITEM_ID = "MachineOffer";

    SpecOfferStateMachine() = default;
    static std::shared_ptr<SpecOfferStateMachine> Create(const MachineDescription& machine,
                                                         const std::shared_ptr<SpecOfferManager>& manager);

    std::shared_ptr<MachineDescription> offerMachineDescription();

    static constexpr auto Fields = SAVED_TABLE(SpecOfferStateMachine, SpecOfferState);
};
