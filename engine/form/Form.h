#pragma once
// What FormBuilder built from a description, kept on the root object: every part's rectangle in description order
// with its id and the part it lies in, so code finds controls by id:
//     form.Get<engine::UIButton>("close").OnClick().AddListener(...);
// A window's form also shows and hides it, with its overlay when the window is modal.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/form/Part.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/view/UIView.h"

namespace engine::form {

class Form final : public Component {
public:
    struct Entry {
        std::string id;
        PartKind kind;
        Handle<RectTransform> rect;
        int parent;  // the index of the part it lies in; -1 for the root
    };

    const std::vector<Entry>& Parts() const { return parts_; }
    // The object of the part with this id; nullptr when no part has it.
    GameObject* Object(std::string_view id) const;
    // The same, throwing std::out_of_range when no part has it.
    GameObject& GetObject(std::string_view id) const;
    // The first T on that object or under it, inactive ones too; nullptr when either is missing.
    template <class T>
    T* Find(std::string_view id) const {
        GameObject* object = Object(id);
        return object ? object->GetComponentInChildren<T>(true) : nullptr;
    }
    // The same for wiring, where a missing part is a mistake: throws std::out_of_range naming the form and the id.
    template <class T>
    T& Get(std::string_view id) const {
        if (T* found = Find<T>(id)) return *found;
        throw Missing(id, "with that component");
    }

    // A window's view and, while it is modal, its overlay; nothing for a form that is not a window.
    UIView* View() const { return GetComponent<UIView>(); }
    UIView* Overlay() const { return overlay_.Get(); }
    void Show(bool instant = false);
    void Hide(bool instant = false);

private:
    friend class FormBuilder;

    int Add(std::string id, PartKind kind, RectTransform& rect, int parent);
    std::out_of_range Missing(std::string_view id, std::string_view what) const;

    std::vector<Entry> parts_;
    Handle<UIView> overlay_;
};

}  // namespace engine::form
