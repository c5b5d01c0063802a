#pragma once
// The small view changes every game window and tile makes: each changes what shows only when it differs.
#include <string>

#include "engine/form/Form.h"
#include "engine/form/Part.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "engine/math/Vector.h"
#include "engine/view/UIButton.h"
#include "engine/widgets/UiImage.h"

namespace engine {
class Theme;
}

namespace TileViews {

// `body` built under `root` and stretched over it, as every tile and panel template lays out its parts.
engine::form::Form& BuildBody(const engine::Theme& theme, const engine::form::Part& body, engine::GameObject& root);
// A list row's root: as wide as the list, `height` tall from its top, on a faint backing.
void MakeRowRoot(engine::GameObject& root, float height);


inline void SetShown(engine::GameObject* object, bool shown) {
    if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}
inline void SetShown(const engine::Handle<engine::GameObject>& part, bool shown) {
    SetShown(part.Get(), shown);
}
template <class T>
void SetShown(const engine::Handle<T>& part, bool shown) {
    if (T* found = part.Get()) SetShown(&found->GetGameObject(), shown);
}

inline void SetText(engine::Text* text, std::string value) {
    if (text && text->GetText() != value) text->SetText(std::move(value));
}
inline void SetText(const engine::Handle<engine::Text>& text, std::string value) {
    SetText(text.Get(), std::move(value));
}

// The button's caption; a price caption of "0" also makes it not interactable.
void SetPriceButton(const engine::Handle<engine::UIButton>& button, std::string price);
void SetCaption(const engine::Handle<engine::UIButton>& button, std::string caption);
std::string Caption(const engine::UIButton& button);

// A gauge's needle of `size` on its dial: it turns about its right end, at the dial's centre.
engine::GameObject& AddGaugeArrow(engine::UiImage& dial, engine::Vector2 size);

}  // namespace TileViews
