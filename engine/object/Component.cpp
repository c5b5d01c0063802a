/*
 * Ties a component to the owner GameObject supplies during construction, and reports changes of
 * its enabled flag to Lifecycle.
 */
#include "engine/object/Component.h"

#include <stdexcept>

#include "engine/object/Lifecycle.h"

namespace engine {

Component::Component() : owner_(GameObject::TakeComponentOwner()) {
    if (!owner_) throw std::logic_error("Components are created with GameObject::AddComponent");
}

Transform& Component::GetTransform() const { return owner_->GetTransform(); }

// A doomed owner counts too, even when this component's own flag is unset.
bool Component::IsDestroyPending() const { return destroyPending_ || owner_->IsDestroyPending(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Lifecycle::Refresh(*this);
}

}  // namespace engine
