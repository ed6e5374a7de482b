#pragma once
// Copies trees of objects with their components' authored values (the copy
// constructor of each component) into a scene. References that point inside
// the copied trees are turned to the copies; references outside them (other
// scene objects, templates, data assets) are kept. The copies come back
// hidden, so nothing runs before they are complete; the caller shows them.

#include <span>
#include <unordered_map>
#include <vector>

namespace Platform {

class Component;
class GameObject;
class Scene;
class Transform;

class Copier {
public:
    // Copies each root below `parent` (or at the top of `target`); the copies
    // keep their local placement and are hidden.
    std::vector<GameObject*> Copy(std::span<GameObject* const> roots, Scene& target, Transform* parent = nullptr);

    // Levels of objects in the tree below and including `root` (1 for an
    // object without children): how deep a copy of it nests. Content keeps
    // every template within a stated depth, so this walk stays shallow.
    static int TreeDepth(const GameObject& root);

    GameObject* CopyOf(const GameObject* source) const;
    Component* CopyOf(const Component* source) const;

    // After a kept copy was refilled from `source` (a tree of the same shape),
    // its references into the source tree are turned to the copy's own, as
    // Copy does, without the maps: the counterparts are found by walking both
    // trees side by side, so nothing is allocated.
    static void RemapRenewed(GameObject& copy, const GameObject& source);

private:
    GameObject& CopyTree(const GameObject& source, Scene& target, Transform* parent, bool isRoot);
    void Remap();

    std::unordered_map<const GameObject*, GameObject*> m_Objects;
    std::unordered_map<const Component*, Component*> m_Components;
    std::vector<Component*> m_Copies;
};

}  // namespace Platform
