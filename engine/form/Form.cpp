/*
 * Lookups walk the parts in the order Add stored them and stop at the first match, so of two parts
 * with one id the earlier is found. A destroyed part still has its entry but counts as missing.
 * GetObject adds the throw to Object's search.
 */
#include "engine/form/Form.h"

#include <utility>

namespace engine::form {

GameObject* Form::Object(std::string_view id) const {
    if (id.empty()) return nullptr;
    for (const Entry& entry : parts_)
        if (entry.id == id) return entry.rect ? &entry.rect->GetGameObject() : nullptr;
    return nullptr;
}

GameObject& Form::GetObject(std::string_view id) const {
    if (GameObject* object = Object(id)) return *object;
    throw Missing(id, "");
}

void Form::Show(bool instant) {
    if (UIView* overlay = Overlay()) overlay->Show(instant);
    if (UIView* view = View()) view->Show(instant);
}

void Form::Hide(bool instant) {
    if (UIView* overlay = Overlay()) overlay->Hide(instant);
    if (UIView* view = View()) view->Hide(instant);
}

std::out_of_range Form::Missing(std::string_view id, std::string_view what) const {
    return std::out_of_range("'" + GetGameObject().Name() + "' has no part '" + std::string(id) + "'" +
                             (what.empty() ? "" : " " + std::string(what)));
}

int Form::Add(std::string id, PartKind kind, RectTransform& rect, int parent) {
    // The index goes to the part's children as their `parent`, so a part is added before them.
    parts_.push_back({std::move(id), kind, &rect, parent});
    return static_cast<int>(parts_.size()) - 1;
}

}  // namespace engine::form
