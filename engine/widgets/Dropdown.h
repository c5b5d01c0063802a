#pragma once
// A drop-down list: a caption that shows the chosen option (its text and picture) and, when tapped, a list of every
// option below it; tapping an option chooses it, tells onValueChanged and closes the list. The list is an object
// the builder gives, shown only while open, with a scroll view whose content receives one item per option when it
// opens: a row of itemHeight that the item builder fills (its look, a text and a picture) and whose toggle, which
// the builder adds, chooses the option.
#include <functional>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/UiEvent.h"
#include "engine/widgets/UiImage.h"

namespace engine {

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        // A sprite name; empty for an option without a picture.
        std::string image;
    };

    const std::vector<OptionData>& Options() const { return options_; }
    // No options leave the value 0.
    void ClearOptions();
    void AddOptions(std::vector<OptionData> options);
    int Value() const { return value_; }
    // Kept within the options; tells the listeners when it changed.
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }

    void SetCaption(Text* text, UiImage* image);
    // Fills one row for an option and returns the row's toggle.
    using ItemBuilder = std::function<Toggle&(GameObject& item, const OptionData& option)>;
    void SetList(GameObject* list, ScrollRect* scroll, ItemBuilder itemBuilder, float itemHeight);
    bool IsExpanded() const { return expanded_; }
    void Show();
    void Hide();

    UiEvent<int>& OnValueChanged() { return onValueChanged_; }
    // Opens or closes the list while interactable.
    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    void Set(int value, bool notify);
    void RefreshShownValue();
    void ClearItems();

    std::vector<OptionData> options_;
    int value_ = 0;
    bool expanded_ = false;
    Handle<Text> captionText_;
    Handle<UiImage> captionImage_;
    Handle<GameObject> list_;
    Handle<ScrollRect> scroll_;
    ItemBuilder itemBuilder_;
    float itemHeight_ = 0.0f;
    std::vector<Handle<GameObject>> items_;
    UiEvent<int> onValueChanged_;
};

}  // namespace engine
