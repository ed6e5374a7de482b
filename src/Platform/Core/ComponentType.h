#pragma once
// What the engine knows about a component class: its content name, how to
// make one, how to copy one (the copy constructor: a template's authored
// values), and the methods it can be called by name: after a delay, or by a
// listener wired in content, which may pass a number (an item's index).
// A class may also name, from its template in a scene, the parts of that
// scene it will never show, so that a load of the scene leaves them out of
// the copy (the game scene's control names the levels not being played).

#include <concepts>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Platform/Core/Component.h"

namespace Platform {

// (Component.h only forward-declares, so this include makes no cycle.)

using ComponentMethod = std::function<void(Component&)>;
using ComponentIntMethod = std::function<void(Component&, int)>;
using LeftOutParts = std::vector<const GameObject*>;

class ComponentType {
public:
    template <class T>
    static ComponentType Make();

    const std::string& Name() const { return m_Name; }
    std::unique_ptr<Component> Create() const { return m_Create(); }
    std::unique_ptr<Component> Clone(const Component& source) const { return m_Clone(source); }
    // Makes `target` (of this class) a copy of `source` again in the same
    // memory (a kept copy's renewal): assigned, where the class can be, so its
    // lists and strings keep their storage and nothing is allocated; else the
    // old one ends and a copy as Clone() makes it takes its place. The engine
    // restores its own state afterwards.
    void Refill(Component& target, const Component& source) const { m_Refill(target, source); }
    // Null when the class registered no method of that name.
    const ComponentMethod* FindMethod(std::string_view name) const;
    // Null when the class registered no method of that name taking an int.
    const ComponentIntMethod* FindIntMethod(std::string_view name) const;
    // Whether the class names parts of its scene a copy of the scene leaves out.
    bool NamesLeftOutParts() const { return m_LeaveOut != nullptr; }
    // Adds to `parts` what a copy of the scene holding `authored` (a template
    // of this class) leaves out: objects below the scene's top objects.
    void NameLeftOutParts(const Component& authored, LeftOutParts& parts) const {
        if (m_LeaveOut) m_LeaveOut(authored, parts);
    }

private:
    std::string m_Name;
    std::unique_ptr<Component> (*m_Create)() = nullptr;
    std::unique_ptr<Component> (*m_Clone)(const Component&) = nullptr;
    void (*m_Refill)(Component&, const Component&) = nullptr;
    void (*m_LeaveOut)(const Component&, LeftOutParts&) = nullptr;
    std::vector<std::pair<std::string, ComponentMethod>> m_Methods;
    std::vector<std::pair<std::string, ComponentIntMethod>> m_IntMethods;

    template <class T>
    friend class MethodTable;
};

// Handed to `static void RegisterMethods(MethodTable<T>&)` of a component
// class; each entry names a method that delayed calls and listeners may
// reach. A method taking an int is reached only by a listener that passes one.
template <class T>
class MethodTable {
public:
    explicit MethodTable(ComponentType& type) : m_Type(type) {}
    void Add(std::string name, void (T::*method)()) {
        m_Type.m_Methods.emplace_back(std::move(name), [method](Component& c) { (static_cast<T&>(c).*method)(); });
    }
    void Add(std::string name, void (T::*method)(int)) {
        m_Type.m_IntMethods.emplace_back(std::move(name),
                                         [method](Component& c, int value) { (static_cast<T&>(c).*method)(value); });
    }

private:
    ComponentType& m_Type;
};

template <class T>
concept HasTypeName = requires {
    { T::TypeName } -> std::convertible_to<std::string_view>;
};

template <class T>
concept HasMethods = requires(MethodTable<T>& table) {
    T::RegisterMethods(table);
};

template <class T>
concept HasLeftOutParts = requires(const T& authored, LeftOutParts& parts) {
    T::NameLeftOutParts(authored, parts);
};

template <class T>
ComponentType ComponentType::Make() {
    ComponentType type;
    if constexpr (HasTypeName<T>)
        type.m_Name = std::string(std::string_view(T::TypeName));
    else
        type.m_Name = typeid(T).name();
    type.m_Create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    type.m_Clone = [](const Component& source) -> std::unique_ptr<Component> {
        return std::make_unique<T>(static_cast<const T&>(source));
    };
    type.m_Refill = [](Component& target, const Component& source) {
        T& old = static_cast<T&>(target);
        if constexpr (std::is_copy_assignable_v<T>) {
            old = static_cast<const T&>(source);
        } else {
            old.~T();
            ::new (static_cast<void*>(&old)) T(static_cast<const T&>(source));
        }
    };
    if constexpr (HasLeftOutParts<T>)
        type.m_LeaveOut = [](const Component& authored, LeftOutParts& parts) {
            T::NameLeftOutParts(static_cast<const T&>(authored), parts);
        };
    if constexpr (HasMethods<T>) {
        MethodTable<T> table(type);
        T::RegisterMethods(table);
    }
    return type;
}

// The one description of T, made the first time it is asked for.
template <class T>
const ComponentType& ComponentTypeOf() {
    static const ComponentType type = ComponentType::Make<T>();
    return type;
}

}  // namespace Platform
