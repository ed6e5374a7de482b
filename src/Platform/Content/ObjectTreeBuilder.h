#pragma once
// Builds a file's OBJECT trees into the library's template scene: names,
// tags, active flags, placement, components with their fields, children,
// and copies of other templates ({"prefab": PATH} with overrides). Nothing
// runs on what is built: the template scene is never live. References to
// objects of the same file are only recorded here; the caller resolves them
// once the whole file is built. A builder that is not told to keep its work
// destroys it, so a bad file leaves nothing behind.

#include <functional>
#include <string>
#include <vector>

#include "Platform/Content/ContentJson.h"

namespace Platform {

class ComponentRegistry;
class ContentDependencies;
class GameObject;
class ReferenceResolver;
class Scene;
class Transform;

class ObjectTreeBuilder {
public:
    using Json = ContentJson::Json;

    ObjectTreeBuilder(Scene& templates, const ComponentRegistry& registry, ContentDependencies& dependencies,
                      ReferenceResolver& references);
    ~ObjectTreeBuilder();
    ObjectTreeBuilder(const ObjectTreeBuilder&) = delete;
    ObjectTreeBuilder& operator=(const ObjectTreeBuilder&) = delete;

    // One object and everything below it, under `parent` (a root of the
    // template scene when null). `parentPath` is the parent's object path
    // ("" for a root), `entry` the object's place for messages before its
    // name is known ("objects[2]").
    GameObject& Build(const Json& object, Transform* parent, const std::string& parentPath, const std::string& entry) {
        return BuildAt(1, object, parent, parentPath, entry);
    }
    // As Build, for an object at `level` of its tree (a root is 1), whose
    // parent was built before.
    GameObject& Build(int level, const Json& object, Transform* parent, const std::string& parentPath,
                      const std::string& entry) {
        return BuildAt(level, object, parent, parentPath, entry);
    }

    // Told of each top-level object as soon as it exists, before its
    // components and children are read.
    void OnRootCreated(std::function<void(GameObject&)> onRoot) { m_OnRoot = std::move(onRoot); }

    // The file was good: what was built stays.
    void Keep() { m_Roots.clear(); }

private:
    // What an OBJECT says about the object itself.
    struct Header;

    // The object at `level` of its tree (a root is 1).
    GameObject& BuildAt(int level, const Json& object, Transform* parent, const std::string& parentPath,
                        const std::string& entry);
    GameObject& PrefabRoot(const Json& object, const std::string& where);
    static void RequireRoomForCopy(int level, const GameObject& prefab, const Json& object, const std::string& where);
    Header ReadHeader(const Json& object, const GameObject* prefab, const std::string& parentPath,
                      const std::string& where);
    GameObject& CopyPrefab(GameObject& prefab, Transform* parent);
    static void Apply(const Header& header, GameObject& object);
    void AddComponents(const Json& components, GameObject& object, const std::string& path);
    void AddComponent(const Json& entry, GameObject& object, const std::string& path, const std::string& where);
    void BuildChildren(int level, const Json& children, GameObject& object, const std::string& path);

    Scene& m_Templates;
    const ComponentRegistry& m_Registry;
    ContentDependencies& m_Dependencies;
    ReferenceResolver& m_References;
    // Top-level objects built so far; destroyed unless kept.
    std::vector<GameObject*> m_Roots;
    std::function<void(GameObject&)> m_OnRoot;
};

}  // namespace Platform
