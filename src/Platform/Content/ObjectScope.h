#pragma once
// Where a file's {"ref": PATH} looks for objects. In a scene a path starts
// with a root's name ("Levels/Level_3"); in a template it starts below the
// template's root ("BallPoint", "A/B") and "." is the root itself. A path
// through a template copy goes on with the names inside the copy.

#include <string_view>
#include <vector>

namespace Platform {

class GameObject;

class ObjectScope {
public:
    static ObjectScope OfScene(std::vector<GameObject*> roots);
    static ObjectScope OfPrefab(GameObject& root);

    // Null when no object has that path.
    GameObject* Find(std::string_view path) const;

private:
    ObjectScope(std::vector<GameObject*> roots, bool belowRoot) : m_Roots(std::move(roots)), m_BelowRoot(belowRoot) {}

    static GameObject* FindBelow(GameObject& object, std::string_view path);

    std::vector<GameObject*> m_Roots;
    bool m_BelowRoot;
};

}  // namespace Platform
