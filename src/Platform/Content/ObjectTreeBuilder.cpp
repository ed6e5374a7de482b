/*
 * Turns parsed JSON objects into hidden object trees in the template scene, depth first. BuildAt
 * checks an entry, fetches the prefab it may name, reads the header, creates or copies the object,
 * applies the header, adds components and recurses through BuildChildren. Faults found here are
 * thrown as ContentError with the path of the object at fault, which can leave a tree half built.
 * m_Roots holds the top-level objects until Keep empties it or the destructor destroys them.
 */
#include "Platform/Content/ObjectTreeBuilder.h"

#include <array>

#include "Platform/Content/ComponentRegistry.h"
#include "Platform/Content/ContentDependencies.h"
#include "Platform/Content/ContentError.h"
#include "Platform/Content/ContentLibrary.h"
#include "Platform/Content/JsonFieldReader.h"
#include "Platform/Core/Copier.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Scene.h"

namespace Platform {

using ContentJson::At;

namespace {

// A root has an empty parent path and so gets no leading slash: "" and "Levels" give "Levels",
// then "Levels" and "Level_3" give "Levels/Level_3".
std::string Join(const std::string& parentPath, const std::string& name) {
    return parentPath.empty() ? name : parentPath + "/" + name;
}

// The object's path when it gives a name, else its entry in the list.
std::string Place(const ContentJson::Json& object, const std::string& parentPath, const std::string& entry) {
    // Used before the name has been checked, so a missing name or one that is not a string must
    // not fail here; it falls back to the entry.
    const auto name = object.find("name");
    return name != object.end() && name->is_string() ? Join(parentPath, name->get<std::string>())
                                                     : At(parentPath, entry);
}

std::string NestingLimit() { return std::to_string(MaxObjectNesting) + " levels"; }

}  // namespace

// The defaults serve an object without a prefab. For a copy, ReadHeader first replaces them with
// the values of the prefab's root.
struct ObjectTreeBuilder::Header {
    std::string name;
    std::string path;  // from the file's top, for messages
    std::string tag = "Untagged";
    bool active = true;
    Vec3 position{0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 scale{1.0f};
};

ObjectTreeBuilder::ObjectTreeBuilder(Scene& templates, const ComponentRegistry& registry,
                                     ContentDependencies& dependencies, ReferenceResolver& references)
    : m_Templates(templates), m_Registry(registry), m_Dependencies(dependencies), m_References(references) {}

// Also cleans up after a build that threw. Once Keep has emptied m_Roots there is nothing to undo.
ObjectTreeBuilder::~ObjectTreeBuilder() {
    if (m_Roots.empty()) return;
    for (GameObject* root : m_Roots) m_Templates.Destroy(*root);
    // The template scene has no frames of its own to free them in.
    m_Templates.CollectDestroyed(0.0);
}

GameObject& ObjectTreeBuilder::BuildAt(int level, const Json& object, Transform* parent, const std::string& parentPath,
                                       const std::string& entry) {
    ContentJson::RequireObject(object, At(parentPath, entry));
    const std::string where = Place(object, parentPath, entry);
    ContentJson::RequireKnownKeys(
        object, {"name", "tag", "active", "position", "rotation", "scale", "prefab", "components", "children"}, where);
    // Comes before anything is loaded or created for this object. BuildAt and BuildChildren call
    // each other, so this check also bounds their recursion.
    if (level > MaxObjectNesting) throw ContentError(At(where, "objects nest deeper than " + NestingLimit()));
    // Fetched before the header is read, because the header of a copy starts from the prefab's
    // values. Null means a plain object from here on.
    GameObject* prefab = object.contains("prefab") ? &PrefabRoot(object, where) : nullptr;
    if (prefab) RequireRoomForCopy(level, *prefab, object, where);
    const Header header = ReadHeader(object, prefab, parentPath, where);
    if (prefab && object.contains("components"))
        throw ContentError(
            At(header.path, "a prefab copy takes its components from the prefab; remove \"components\""));

    GameObject& built = prefab ? CopyPrefab(*prefab, parent) : m_Templates.CreateHiddenObject(header.name, parent);
    // Recorded before the steps below, which can throw, so that the destructor still finds the
    // root. An object with a parent is not recorded, since it goes with the tree it hangs in.
    if (!parent) {
        m_Roots.push_back(&built);
        if (m_OnRoot) m_OnRoot(built);
    }
    // The callback above has already run, so it sees the object before these values are set.
    Apply(header, built);
    if (const auto components = object.find("components"); components != object.end())
        AddComponents(*components, built, header.path);
    // Below a prefab copy, these children come in addition to what the copy brought along.
    if (const auto children = object.find("children"); children != object.end())
        BuildChildren(level, *children, built, header.path);
    return built;
}

void ObjectTreeBuilder::RequireRoomForCopy(int level, const GameObject& prefab, const Json& object,
                                           const std::string& where) {
    const int depth = Copier::TreeDepth(prefab);
    // The copy's root stands at `level` itself, hence the minus one: a prefab of 3 levels copied
    // at level 5 reaches down to level 7.
    if (level + depth - 1 <= MaxObjectNesting) return;
    // PrefabRoot has already required "prefab" to be a string, so reading it again for the message
    // cannot fail.
    throw ContentError(At(where, "a copy of \"" + object.at("prefab").get_ref<const std::string&>() + "\" (" +
                                     std::to_string(depth) + " levels) at level " + std::to_string(level) +
                                     " would nest objects deeper than " + NestingLimit()));
}

GameObject& ObjectTreeBuilder::PrefabRoot(const Json& object, const std::string& where) {
    const std::string& path = ContentJson::RequireString(object, "prefab", where);
    ContentJson::RequireContentPath(path, where);
    // An error from fetching the prefab is passed on with the place of the object that asked for
    // the copy.
    try {
        return m_Dependencies.RequirePrefab(path, PrefabUse::Copy);
    } catch (const ContentError& error) {
        throw error.Within(where);
    }
}

ObjectTreeBuilder::Header ObjectTreeBuilder::ReadHeader(const Json& object, const GameObject* prefab,
                                                        const std::string& parentPath, const std::string& where) {
    Header header;
    if (prefab) {
        // A copy starts as the template's root; what the file gives overrides it.
        const Transform& placement = prefab->GetTransform();
        header = Header{prefab->Name(),
                        "",
                        prefab->Tag(),
                        prefab->ActiveSelf(),
                        placement.LocalPosition(),
                        placement.LocalRotation(),
                        placement.LocalScale()};
    }
    // A plain object must give a name; a copy may leave it out and then keeps the name of the
    // prefab's root.
    if (object.contains("name") || !prefab) header.name = ContentJson::RequireString(object, "name", where);
    // ObjectScope splits paths at '/', so an object named "A/B" could not be told from a "B" below
    // "A". A name taken over from the prefab is checked too.
    if (header.name.find('/') != std::string::npos)
        throw ContentError(At(where, "the name \"" + header.name + "\" cannot contain '/': paths use it"));
    // Set only now that the name is final; the header taken from a prefab left it empty.
    header.path = Join(parentPath, header.name);

    // The object's own keys read like fields of the object.
    JsonFieldReader reader(object, header.path, m_Dependencies, nullptr);
    // The reader has no resolver because none of these five fields refers to another object. Each
    // call passes the value the header holds so far, a default or the prefab's.
    reader("tag", header.tag);
    reader("active", header.active);
    reader("position", header.position);
    reader("rotation", header.rotation);
    reader("scale", header.scale);
    return header;
}

// Copies a list holding just the one root, so the front of the result is the copy of that prefab.
GameObject& ObjectTreeBuilder::CopyPrefab(GameObject& prefab, Transform* parent) {
    Copier copier;
    const std::array<GameObject* const, 1> roots{&prefab};
    return *copier.Copy(roots, m_Templates, parent).front();
}

// Sets every value, on copies as well: those the file left out were read from the prefab's root,
// so a copy needs no case of its own.
void ObjectTreeBuilder::Apply(const Header& header, GameObject& object) {
    object.SetName(header.name);
    object.SetTag(header.tag);
    Transform& transform = object.GetTransform();
    transform.SetLocalPosition(header.position);
    transform.SetLocalRotation(header.rotation);
    transform.SetLocalScale(header.scale);
    object.SetActive(header.active);
}

void ObjectTreeBuilder::AddComponents(const Json& components, GameObject& object, const std::string& path) {
    ContentJson::RequireArray(components, At(path, "components"));
    for (std::size_t i = 0; i < components.size(); ++i)
        AddComponent(components[i], object, path, At(path, ContentJson::ListEntry("components", i)));
}

void ObjectTreeBuilder::AddComponent(const Json& entry, GameObject& object, const std::string& path,
                                     const std::string& where) {
    ContentJson::RequireObject(entry, where);
    ContentJson::RequireKnownKeys(entry, {"type", "fields"}, where);
    const std::string& typeName = ContentJson::RequireString(entry, "type", where);
    const ComponentType* type = m_Registry.FindComponent(typeName);
    if (!type) throw ContentError(At(where, "unknown component type \"" + typeName + "\""));
    // The component is put on its object before its fields are read, so Read can already use the
    // object and its transform.
    Component& component = object.AddComponent(type->Create(), *type);

    const auto fields = entry.find("fields");
    // Without "fields" Read is not called, and the component stays as Create made it.
    if (fields == entry.end()) return;
    ContentJson::RequireObject(*fields, At(where, "fields"));
    // Takes the object's path, not the place in the components list, so messages about fields name
    // the object. Object references go to m_References, to be set later.
    JsonFieldReader reader(*fields, path, m_Dependencies, &m_References);
    component.Read(reader);
    // Can only be asked after Read, which shows the reader the names the class knows. A misspelled
    // field thus stops the file instead of being ignored.
    if (const auto unknown = reader.FirstUnknownName())
        throw ContentError(At(path, "field \"" + *unknown + "\" is not a field of " + typeName));
}

// Each child is one level deeper than `object` and always has a parent here, so it never enters
// m_Roots.
void ObjectTreeBuilder::BuildChildren(int level, const Json& children, GameObject& object, const std::string& path) {
    ContentJson::RequireArray(children, At(path, "children"));
    for (std::size_t i = 0; i < children.size(); ++i)
        BuildAt(level + 1, children[i], &object.GetTransform(), path, ContentJson::ListEntry("children", i));
}

}  // namespace Platform
