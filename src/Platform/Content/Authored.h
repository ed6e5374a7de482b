#pragma once
// Field binding. Every component and data asset lists its authored fields in
// one visiting function:
//
//     void Read(Authored& a) override { a("Speed", Speed); a("m_Levels", m_Levels); }
//
// The same function serves every visitor: the content loader (fields from a
// file), the copier (references inside a template remapped to the copy) and
// the content check. Supported field types: int, float, bool, std::string,
// Vec2, Vec3, Quat, Color, enums (stored as int), GameObject* (an object of
// the scene or a template), pointers to components and to data assets, and
// std::vector of any of these.
//
// A text field that names a scene the game loads by that name is read as
// such, so that the content check can make sure the scene exists and loads:
//
//     a.SceneName("m_NextSceneName", m_NextSceneName);

#include <concepts>
#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

#include "Platform/Math/Math.h"

namespace Platform {

class Component;
class GameObject;
class Asset;

// A pointer field to a component of some class, seen without knowing the class.
struct ComponentSlot {
    void* field = nullptr;
    Component* (*get)(void* field) = nullptr;
    // False (and nothing written) when the component is of another class.
    bool (*set)(void* field, Component* value) = nullptr;
    // A component of the field's class on the object, or null.
    Component* (*findOn)(GameObject& object) = nullptr;

    Component* Get() const { return get(field); }
    bool Set(Component* value) const { return set(field, value); }
    Component* FindOn(GameObject& object) const { return findOn(object); }

    template <class T>
    static ComponentSlot Of(T*& field);
};

// A pointer field to a data asset of some class.
struct AssetSlot {
    void* field = nullptr;
    Asset* (*get)(void* field) = nullptr;
    bool (*set)(void* field, Asset* value) = nullptr;

    Asset* Get() const { return get(field); }
    bool Set(Asset* value) const { return set(field, value); }

    template <class T>
    static AssetSlot Of(T*& field);
};

class Authored;

// A record field: a value with authored fields of its own, read by its own
// visiting function (an AnimationCurve and its keys).
struct RecordSlot {
    void* field = nullptr;
    void (*read)(void* field, Authored& visitor) = nullptr;

    void Read(Authored& visitor) const { read(field, visitor); }

    template <class T>
    static RecordSlot Of(T& field) {
        return RecordSlot{&field, [](void* f, Authored& visitor) { static_cast<T*>(f)->Read(visitor); }};
    }
};

template <class T>
concept AuthoredRecord = !std::is_pointer_v<T> && requires(T & record, Authored& visitor) {
    record.Read(visitor);
};

// A std::vector field, seen without knowing its element type.
struct ListSlot {
    void* list = nullptr;
    std::size_t (*size)(void* list) = nullptr;
    void (*resize)(void* list, std::size_t count) = nullptr;
    // Visits element `index` under the list's field name.
    void (*visit)(void* list, std::size_t index, const char* name, Authored& visitor) = nullptr;

    std::size_t Size() const { return size(list); }
    void Resize(std::size_t count) const { resize(list, count); }
    void Visit(std::size_t index, const char* name, Authored& visitor) const { visit(list, index, name, visitor); }

    template <class E>
    static ListSlot Of(std::vector<E>& list);
};

template <class T>
inline constexpr bool IsVector = false;
template <class E, class A>
inline constexpr bool IsVector<std::vector<E, A>> = true;

class Authored {
public:
    virtual ~Authored() = default;

    virtual void Value(const char* name, int& value) = 0;
    virtual void Value(const char* name, float& value) = 0;
    virtual void Value(const char* name, bool& value) = 0;
    virtual void Value(const char* name, std::string& value) = 0;
    virtual void Value(const char* name, Vec2& value) = 0;
    virtual void Value(const char* name, Vec3& value) = 0;
    virtual void Value(const char* name, Quat& value) = 0;
    virtual void Value(const char* name, Color& value) = 0;
    virtual void Object(const char* name, GameObject*& value) = 0;
    virtual void ComponentLink(const char* name, ComponentSlot slot) = 0;
    virtual void AssetLink(const char* name, AssetSlot slot) = 0;
    virtual void List(const char* name, ListSlot slot) = 0;
    // A std::string field holding a scene's name. Visitors that do not care
    // what the text means take it as any other text.
    virtual void SceneName(const char* name, std::string& value) { Value(name, value); }
    // A visitor that does not read files walks the record's fields in place.
    virtual void Record(const char*, RecordSlot slot) { slot.Read(*this); }

    template <class T>
    void operator()(const char* name, T& field);
};

// A visitor of references only (objects, components, assets, lists of
// them): it passes over every plain value.
class LinkVisitor : public Authored {
public:
    void Value(const char*, int&) override {}
    void Value(const char*, float&) override {}
    void Value(const char*, bool&) override {}
    void Value(const char*, std::string&) override {}
    void Value(const char*, Vec2&) override {}
    void Value(const char*, Vec3&) override {}
    void Value(const char*, Quat&) override {}
    void Value(const char*, Color&) override {}
};

template <class T>
void Authored::operator()(const char* name, T& field) {
    if constexpr (std::is_enum_v<T>) {
        int raw = static_cast<int>(field);
        Value(name, raw);
        field = static_cast<T>(raw);
    } else if constexpr (std::is_same_v<T, GameObject*>) {
        Object(name, field);
    } else if constexpr (std::is_pointer_v<T> && std::derived_from<std::remove_pointer_t<T>, Component>) {
        ComponentLink(name, ComponentSlot::Of(field));
    } else if constexpr (std::is_pointer_v<T> && std::derived_from<std::remove_pointer_t<T>, Asset>) {
        AssetLink(name, AssetSlot::Of(field));
    } else if constexpr (IsVector<T>) {
        List(name, ListSlot::Of(field));
    } else if constexpr (AuthoredRecord<T>) {
        Record(name, RecordSlot::Of(field));
    } else {
        static_assert(!std::is_pointer_v<T>,
                      "Authored: a pointer field must point to a GameObject, a Component or an Asset, and its "
                      "class must be complete here: include its header in the .cpp that defines Read()");
        Value(name, field);
    }
}

}  // namespace Platform

// The slot makers need the full classes; they are instantiated only where a
// component or asset header (which includes these) is visible.
#include "Platform/Content/AuthoredSlots.h"
