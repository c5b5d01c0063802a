#pragma once
// The pager of a head employee's bonus lines inside the head-employee panel: one line at a time, its value now and,
// below the top level, after the next improvement; the arrows page within the role's lines.
#include <cstdint>
#include <memory>

#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/text/Text.h"
#include "engine/view/UIButton.h"

class HeadEmplDescription;

class HeadEmplImprovementDescriptionController final : public engine::Behaviour {
public:
    engine::Handle<engine::UIButton> leftArrowButton;
    engine::Handle<engine::UIButton> rightArrowButton;
    engine::Handle<engine::Text> currentValueText;
    engine::Handle<engine::Text> nextValueText;
    engine::Handle<engine::Text> labelText;
    engine::Handle<engine::GameObject> nextValueLabelText;
    std::int32_t currentImproveDescriptionNum = 0;

    // The role and its first page.
    void Init(const std::shared_ptr<HeadEmplDescription>& headEmplDescription);
    void NextDescription();
    void PreDescription();
    void InitView();

    const std::shared_ptr<HeadEmplDescription>& Description() const { return headEmplDescription_; }

private:
    std::shared_ptr<HeadEmplDescription> headEmplDescription_;
};
