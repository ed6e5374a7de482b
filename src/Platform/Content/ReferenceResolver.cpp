/*
 * Queues the references met while a file is read and fills in their fields once the objects exist.
 * AddObject and AddComponent store where the field is and which path it wants; Resolve then looks
 * up each path through an ObjectScope, in the order recorded.
 */
#include "Platform/Content/ReferenceResolver.h"

#include "Platform/Content/ContentError.h"
#include "Platform/Content/ContentJson.h"
#include "Platform/Content/ObjectScope.h"
#include "Platform/Core/GameObject.h"

namespace Platform {

namespace {

// "Player, Animator" or "no components": what the author put on the object.
std::string ComponentNames(const GameObject& object) {
    std::string names;
    for (const auto& component : object.Components())
        names.append(names.empty() ? "" : ", ").append(component->Type().Name());
    return names.empty() ? "no components" : names;
}

}  // namespace

// Keeps the address of the field itself, so the field must not move before Resolve: a vector
// holding it may not reallocate in between.
void ReferenceResolver::AddObject(GameObject*& field, std::string path, std::string where) {
    m_References.push_back(Reference{&field, {}, std::move(path), std::move(where)});
}

void ReferenceResolver::AddComponent(ComponentSlot field, std::string path, std::string where) {
    // The null object pointer is what sends Resolve to SetComponent.
    m_References.push_back(Reference{nullptr, field, std::move(path), std::move(where)});
}

void ReferenceResolver::Resolve(const ObjectScope& scope) const {
    for (const Reference& reference : m_References) {
        GameObject* target = scope.Find(reference.path);
        // References earlier in the queue have already been set when this throws; nothing is
        // rolled back.
        if (!target) throw ContentError(ContentJson::At(reference.where, "no object \"" + reference.path + "\""));
        if (reference.object)
            *reference.object = target;
        else
            SetComponent(reference, *target);
    }
}

void ReferenceResolver::SetComponent(const Reference& reference, GameObject& target) {
    Component* component = reference.component.FindOn(target);
    // A missing component and one the slot does not accept end in the same error.
    if (component && reference.component.Set(component)) return;
    throw ContentError(ContentJson::At(reference.where, "object \"" + reference.path +
                                                            "\" has no component of the field's class (it has " +
                                                            ComponentNames(target) + ")"));
}

}  // namespace Platform
