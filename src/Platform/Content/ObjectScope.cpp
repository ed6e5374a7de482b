/*
 * Finds an object by walking a path of names down from one or more root objects. Both factories
 * fill the same two members, and Find reads the flag to decide whether the path's first name is a
 * root's or already lies below the single root.
 */
#include "Platform/Content/ObjectScope.h"

#include "Platform/Core/GameObject.h"

namespace Platform {

ObjectScope ObjectScope::OfScene(std::vector<GameObject*> roots) { return ObjectScope(std::move(roots), false); }

ObjectScope ObjectScope::OfPrefab(GameObject& root) { return ObjectScope({&root}, true); }

GameObject* ObjectScope::Find(std::string_view path) const {
    if (m_BelowRoot) return path == "." ? m_Roots.front() : FindBelow(*m_Roots.front(), path);
    // Without a slash, substr up to npos keeps the whole path; "Levels/Level_3" gives "Levels"
    // here and "Level_3" for FindBelow.
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (GameObject* root : m_Roots) {
        if (root->Name() != rootName) continue;
        if (slash == std::string_view::npos) return root;
        // Same-named roots: the first one that has the rest of the path.
        if (GameObject* found = FindBelow(*root, path.substr(slash + 1))) return found;
    }
    return nullptr;
}

GameObject* ObjectScope::FindBelow(GameObject& object, std::string_view path) {
    // A path such as "Levels/" leaves an empty rest, which names no object.
    if (path.empty()) return nullptr;
    Transform* found = object.GetTransform().Find(path);
    return found ? &found->Object() : nullptr;
}

}  // namespace Platform
