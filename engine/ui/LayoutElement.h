#pragma once
// Sizes set by hand for layout groups and fitters, overriding what the object's graphics offer (priority 1).
// -1 leaves a size to the others.
#include "engine/object/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

class LayoutElement final : public Component, public ILayoutElement, public ILayoutIgnorer {
public:
    float MinWidth() const override { return minWidth_; }
    void SetMinWidth(float size) { minWidth_ = size; }
    float PreferredWidth() const override { return preferredWidth_; }
    void SetPreferredWidth(float size) { preferredWidth_ = size; }
    float FlexibleWidth() const override { return flexibleWidth_; }
    void SetFlexibleWidth(float size) { flexibleWidth_ = size; }
    float MinHeight() const override { return minHeight_; }
    void SetMinHeight(float size) { minHeight_ = size; }
    float PreferredHeight() const override { return preferredHeight_; }
    void SetPreferredHeight(float size) { preferredHeight_ = size; }
    float FlexibleHeight() const override { return flexibleHeight_; }
    void SetFlexibleHeight(float size) { flexibleHeight_ = size; }
    int LayoutPriority() const override { return priority_; }
    void SetLayoutPriority(int priority) { priority_ = priority; }
    bool IgnoreLayout() const override { return ignoreLayout_; }
    void SetIgnoreLayout(bool ignore) { ignoreLayout_ = ignore; }

private:
    float minWidth_ = -1.0f;
    float preferredWidth_ = -1.0f;
    float flexibleWidth_ = -1.0f;
    float minHeight_ = -1.0f;
    float preferredHeight_ = -1.0f;
    float flexibleHeight_ = -1.0f;
    int priority_ = 1;
    bool ignoreLayout_ = false;
};

}  // namespace engine
