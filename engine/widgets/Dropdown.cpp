/*
 * Keeps the chosen index within the options, mirrors it in the caption and builds fresh rows each
 * time the list opens. A row's toggle calls SetValue and then Hide, so listeners hear of a choice
 * while the list is still open. Caption, list and scroll view are looked up through handles at
 * each use, and a missing one is passed over.
 */
#include "engine/widgets/Dropdown.h"

#include <algorithm>
#include <utility>

#include "engine/object/Destruction.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Dropdown::ClearOptions() {
    options_.clear();
    // Written directly rather than through Set, so the listeners are not told.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::AddOptions(std::vector<OptionData> options) {
    for (OptionData& option : options) options_.push_back(std::move(option));
    RefreshShownValue();
}

void Dropdown::Set(int value, bool notify) {
    // With three options, 7 becomes 2 and -1 becomes 0. The empty case stands apart because clamp
    // needs an upper bound that is not below the lower one.
    const int kept = options_.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
    // Compared after clamping, so asking for 7 while already at 2 counts as no change.
    const bool changed = kept != value_;
    value_ = kept;
    RefreshShownValue();
    if (changed && notify) onValueChanged_.Invoke(value_);
}

void Dropdown::SetCaption(Text* text, UiImage* image) {
    captionText_ = text;
    captionImage_ = image;
    RefreshShownValue();
}

void Dropdown::SetList(GameObject* list, ScrollRect* scroll, ItemBuilder itemBuilder, float itemHeight) {
    list_ = list;
    scroll_ = scroll;
    itemBuilder_ = std::move(itemBuilder);
    itemHeight_ = itemHeight;
    if (list) list->SetActive(false);
}

void Dropdown::RefreshShownValue() {
    // The index is in range because Set clamps it, ClearOptions zeroes it and the options
    // otherwise only grow.
    const OptionData* shown = options_.empty() ? nullptr : &options_[static_cast<std::size_t>(value_)];
    if (Text* text = captionText_.Get()) text->SetText(shown ? shown->text : std::string());
    if (UiImage* image = captionImage_.Get()) {
        const bool hasImage = shown && !shown->image.empty();
        image->SetSprite(hasImage ? shown->image : std::string());
        image->GetGameObject().SetActive(hasImage);
    }
}

void Dropdown::ClearItems() {
    for (const Handle<GameObject>& item : items_) {
        if (GameObject* object = item.Get()) Destroy(object);
    }
    items_.clear();
}

void Dropdown::Show() {
    GameObject* list = list_.Get();
    ScrollRect* scroll = scroll_.Get();
    RectTransform* content = scroll ? scroll->Content() : nullptr;
    if (!list || !content || !itemBuilder_ || expanded_ || !IsInteractable()) return;
    ClearItems();
    for (std::size_t i = 0; i < options_.size(); ++i) {
        RectTransform& row = RectTransform::Create("Item " + std::to_string(i), &content->GetGameObject());
        // Stretched across the content's width and hung from its top edge, so with a height of 40
        // row 3 sits at -120.
        row.SetAnchors({0, 1}, {1, 1});
        row.SetPivot({0.5f, 1});
        row.SetSizeDelta({0, itemHeight_});
        row.SetAnchoredPosition({0, -itemHeight_ * static_cast<float>(i)});
        Toggle& toggle = itemBuilder_(row.GetGameObject(), options_[i]);
        // Marked silently and before the listener below is added, so showing the current choice
        // does not choose it again and close the list.
        toggle.SetIsOnWithoutNotify(static_cast<int>(i) == value_);
        const auto index = static_cast<int>(i);
        // The toggle's new state is ignored: tapping the option already chosen changes no value
        // but still closes the list.
        toggle.OnValueChanged().AddListener([this, index](bool) {
            SetValue(index);
            Hide();
        });
        items_.emplace_back(&row.GetGameObject());
    }
    content->SetSizeDelta({content->SizeDelta().x, itemHeight_ * static_cast<float>(options_.size())});
    // The chosen option at the top of the view, as far as the list reaches.
    const float viewHeight = scroll->Viewport().Rect().height;
    // Ten rows of 40 in a view 150 high can scroll by 250 at most, so option 8 gets 250 instead of
    // 320, while option 2 gets its full 80.
    const float most = std::max(0.0f, itemHeight_ * static_cast<float>(options_.size()) - viewHeight);
    content->SetAnchoredPosition({content->AnchoredPosition().x,
                                  std::min(most, itemHeight_ * static_cast<float>(value_))});
    list->SetActive(true);
    expanded_ = true;
}

void Dropdown::Hide() {
    if (GameObject* list = list_.Get()) list->SetActive(false);
    ClearItems();
    expanded_ = false;
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    (void)eventData;
    if (!IsInteractable()) return;
    if (expanded_)
        Hide();
    else
        Show();
}

void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

}  // namespace engine
