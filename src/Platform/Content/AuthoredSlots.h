/*
 * Builds the slots through which a visitor reads and writes pointer and list fields without
 * knowing their class. A slot keeps the field's address as void*, and its functions cast that back
 * to the type it was made from, so it is good only while the field stays at that address.
 */
#pragma once
// Definitions of the slot makers of Authored.h.

#include "Platform/Content/Asset.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/GameObject.h"

namespace Platform {

template <class T>
ComponentSlot ComponentSlot::Of(T*& field) {
    ComponentSlot slot;
    slot.field = &field;
    slot.get = [](void* f) -> Component* { return *static_cast<T**>(f); };
    slot.set = [](void* f, Component* value) -> bool {
        // Null is taken before the cast, since dynamic_cast also gives null for a wrong class and
        // clearing a link must count as success.
        if (value == nullptr) {
            *static_cast<T**>(f) = nullptr;
            return true;
        }
        T* typed = dynamic_cast<T*>(value);
        if (typed == nullptr) return false;
        *static_cast<T**>(f) = typed;
        return true;
    };
    slot.findOn = [](GameObject& object) -> Component* { return object.GetComponent<T>(); };
    return slot;
}

template <class T>
AssetSlot AssetSlot::Of(T*& field) {
    AssetSlot slot;
    slot.field = &field;
    slot.get = [](void* f) -> Asset* { return *static_cast<T**>(f); };
    slot.set = [](void* f, Asset* value) -> bool {
        if (value == nullptr) {
            *static_cast<T**>(f) = nullptr;
            return true;
        }
        T* typed = dynamic_cast<T*>(value);
        if (typed == nullptr) return false;
        *static_cast<T**>(f) = typed;
        return true;
    };
    return slot;
}

template <class E>
ListSlot ListSlot::Of(std::vector<E>& list) {
    ListSlot slot;
    slot.list = &list;
    slot.size = [](void* l) -> std::size_t { return static_cast<std::vector<E>*>(l)->size(); };
    // Growing may move the elements, so a slot made earlier for one of them no longer points at
    // it.
    slot.resize = [](void* l, std::size_t count) { static_cast<std::vector<E>*>(l)->resize(count); };
    slot.visit = [](void* l, std::size_t index, const char* name, Authored& visitor) {
        auto& elements = *static_cast<std::vector<E>*>(l);
        if constexpr (std::is_same_v<E, bool>) {
            // vector<bool> has no element references: go through a copy.
            bool element = elements[index];
            visitor.Value(name, element);
            elements[index] = element;
        } else {
            // Goes back through the visitor's dispatch on type, so lists of pointers, records or
            // further lists work too.
            visitor(name, elements[index]);
        }
    };
    return slot;
}

}  // namespace Platform
