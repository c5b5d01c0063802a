/*
 * Holds layout sizes set in code and offers them to whatever reads the object's layout values,
 * along with a priority and a flag to be left out of layout. Each setter hands the field and its
 * new value to SetLayoutProperty, and enabling or disabling the component marks the object's
 * layout for rebuild.
 */
#pragma once
// Sizes set by hand for layout groups and fitters, overriding what the object's graphics offer (priority 1).
// -1 leaves a size to the others.
#include "engine/object/Component.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

class LayoutElement final : public Component, public ILayoutElement, public ILayoutIgnorer {
public:
    float MinWidth() const override { return minWidth_; }
    void SetMinWidth(float size) { SetLayoutProperty(*this, minWidth_, size); }
    float PreferredWidth() const override { return preferredWidth_; }
    void SetPreferredWidth(float size) { SetLayoutProperty(*this, preferredWidth_, size); }
    float FlexibleWidth() const override { return flexibleWidth_; }
    void SetFlexibleWidth(float size) { SetLayoutProperty(*this, flexibleWidth_, size); }
    float MinHeight() const override { return minHeight_; }
    void SetMinHeight(float size) { SetLayoutProperty(*this, minHeight_, size); }
    float PreferredHeight() const override { return preferredHeight_; }
    void SetPreferredHeight(float size) { SetLayoutProperty(*this, preferredHeight_, size); }
    float FlexibleHeight() const override { return flexibleHeight_; }
    void SetFlexibleHeight(float size) { SetLayoutProperty(*this, flexibleHeight_, size); }
    int LayoutPriority() const override { return priority_; }
    void SetLayoutPriority(int priority) { SetLayoutProperty(*this, priority_, priority); }
    // LayoutGroup leaves out a child when any enabled ILayoutIgnorer on it returns true; such a
    // child is neither sized nor placed by the group.
    bool IgnoreLayout() const override { return ignoreLayout_; }
    void SetIgnoreLayout(bool ignore) { SetLayoutProperty(*this, ignoreLayout_, ignore); }

protected:
    // Only enabled components count in layout, so switching this one on or off can change the
    // sizes even though no field does.
    void OnEnable() override { LayoutRebuilder::MarkLayoutForRebuild(GetGameObject()); }
    void OnDisable() override { LayoutRebuilder::MarkLayoutForRebuild(GetGameObject()); }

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
