/*
 * Tells which registered description a live form was built from by comparing part lists, and
 * collects the names found on screen. Each frame the watcher calls Look, which passes the forms of
 * shown views to DescriptionOf; that refreshes the index through Describe before it searches, and
 * a hit goes into seen_. Flatten and SignatureOf produce the two sides of the comparison, so both
 * must keep the same order and the same Entry text.
 */
#include "tests/app/WindowSightings.h"

#include <exception>

#include "engine/form/Form.h"
#include "engine/form/Part.h"
#include "engine/form/WindowDescriptions.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectFind.h"
#include "engine/view/UIView.h"

namespace joinery::testing {
namespace {

using engine::form::Part;
using engine::form::PartKind;

std::string Entry(const std::string& id, PartKind kind) { return id + ":" + engine::form::KindName(kind); }

// The parts in the order FormBuilder adds them: each part, then the children of a row or a column.
void Flatten(const Part& part, std::vector<std::string>& into) {
    into.push_back(Entry(part.id, part.kind));
    // A part of any other kind adds only itself; children it may hold stay out of the signature.
    if (part.kind != PartKind::Row && part.kind != PartKind::Column) return;
    for (const Part& child : part.children) Flatten(child, into);
}

class Watcher final : public engine::Behaviour {
public:
    // Not owned, and the watcher's object survives scene loads, so the WindowSightings has to
    // outlive it. Null until Watch assigns it.
    WindowSightings* sightings = nullptr;
    void Update() override {
        if (sightings) sightings->Look();
    }
};

}  // namespace

WindowSightings::Signature WindowSightings::SignatureOf(const engine::form::Form& form) {
    Signature signature;
    for (const engine::form::Form::Entry& entry : form.Parts()) signature.push_back(Entry(entry.id, entry.kind));
    return signature;
}

void WindowSightings::Describe() {
    const auto& all = engine::form::WindowDescriptions::All();
    // A changed count triggers the rebuild, so a call on an unchanged registry costs one
    // comparison.
    if (all.size() == described_) return;
    described_ = all.size();
    byParts_.clear();
    for (const auto& [name, describe] : all) {
        Signature signature;
        try {
            Flatten(describe(theme_).root, signature);
        } catch (const std::exception&) {
            continue;  // the builder logs it when the window is built
        }
        // emplace keeps the first name when two descriptions flatten to equal signatures.
        byParts_.emplace(std::move(signature), name);
    }
}

const std::string& WindowSightings::DescriptionOf(const engine::form::Form& form) {
    // Static, so that a miss can also return a reference. A hit refers into byParts_ and lasts
    // only until the next rebuild clears it.
    static const std::string none;
    Describe();
    const auto found = byParts_.find(SignatureOf(form));
    return found == byParts_.end() ? none : found->second;
}

void WindowSightings::Look() {
    for (const engine::UIView* view : engine::FindObjectsOfType<engine::UIView>()) {
        if (!view->GetGameObject().ActiveInHierarchy()) continue;
        const auto shown = view->Visibility();
        // Showing counts too, so a window closed before its show animation ends is still noted.
        if (shown != engine::UIView::VisibilityState::Visible && shown != engine::UIView::VisibilityState::Showing)
            continue;
        const auto* form = view->GetComponent<engine::form::Form>();
        if (!form) continue;
        if (const std::string& name = DescriptionOf(*form); !name.empty()) seen_.insert(name);
    }
}

void WindowSightings::Watch() {
    engine::GameObject& object = engine::GameObject::Create("WindowSightings");
    engine::DontDestroyOnLoad(object);
    object.AddComponent<Watcher>().sightings = this;
}

}  // namespace joinery::testing
