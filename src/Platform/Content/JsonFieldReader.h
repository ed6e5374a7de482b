#pragma once
// Reads authored fields from a file's "fields" object: the loader's side of
// a component's or asset's Read(). A field the file leaves out keeps the
// class's default; a value of the wrong kind is an error naming the field
// ("m_Levels[2]: expected an integer, got 1.5"). References to objects of
// the same file are handed to the ReferenceResolver, because their targets
// may come later in the file; templates and assets are loaded on demand.

#include <optional>
#include <set>
#include <string>

#include "Platform/Content/Authored.h"
#include "Platform/Content/ContentJson.h"

namespace Platform {

class ContentDependencies;
class ReferenceResolver;

class JsonFieldReader final : public Authored {
public:
    using Json = ContentJson::Json;

    // `owner` names whose fields these are in messages ("Game/GameControl";
    // empty for a data asset). `references` is null where there are no
    // objects to refer to (data assets).
    JsonFieldReader(const Json& fields, std::string owner, ContentDependencies& dependencies,
                    ReferenceResolver* references);

    void Value(const char* name, int& value) override;
    void Value(const char* name, float& value) override;
    void Value(const char* name, bool& value) override;
    void Value(const char* name, std::string& value) override;
    void Value(const char* name, Vec2& value) override;
    void Value(const char* name, Vec3& value) override;
    void Value(const char* name, Quat& value) override;
    void Value(const char* name, Color& value) override;
    void Object(const char* name, GameObject*& value) override;
    void ComponentLink(const char* name, ComponentSlot slot) override;
    void AssetLink(const char* name, AssetSlot slot) override;
    void List(const char* name, ListSlot slot) override;
    void SceneName(const char* name, std::string& value) override;
    void Record(const char* name, RecordSlot slot) override;

    // The first name in the file that Read() never asked for: a typo.
    std::optional<std::string> FirstUnknownName() const;

private:
    // The value for this visit: the pending list element, else the named
    // field (null when the file leaves it out).
    const Json* Take(const char* name);
    // "owner: m_Levels[2]", the place of the value being read.
    std::string Where() const;
    [[noreturn]] void Fail(const std::string& problem) const;

    // False when the file leaves the field out.
    bool ReadText(const char* name, std::string& value);
    int ToInt(const Json& value) const;
    float ToFloat(const Json& value) const;
    // Two to four numbers, the count within [least, most].
    Vec4 ToNumbers(const Json& value, int least, int most, const char* form) const;
    // The path of {"ref": PATH}, {"prefab": PATH} or {"asset": PATH}; null when `value` is not of that form.
    const std::string* LinkPath(const Json& value, const char* key) const;
    GameObject& Prefab(const std::string& path) const;

    const Json& m_Fields;
    std::string m_Owner;
    ContentDependencies& m_Dependencies;
    ReferenceResolver* m_References;
    std::set<std::string, std::less<>> m_Visited;
    std::string m_Label;
    const Json* m_Element = nullptr;
};

}  // namespace Platform
