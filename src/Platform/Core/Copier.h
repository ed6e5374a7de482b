#pragma once
// Copies trees of objects with their components' authored values (the copy
// constructor of each component) into a scene. References that point inside
// the copied trees are turned to the copies; references outside them (other
// scene objects, templates, data assets) are kept. The copies come back
// hidden, so nothing runs before they are complete; the caller shows them.
// A copy may leave out parts of the trees (objects below the roots, with
// everything below them): references into a left-out part become null in
// the copy, as they would point at nothing the copy holds.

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
    // Before Copy or Begin: these objects of the sources, and all below them, are not copied.
    void LeaveOut(std::span<const GameObject* const> parts);

    // Levels of objects in the tree below and including `root` (1 for an
    // object without children): how deep a copy of it nests. Content keeps
    // every template within a stated depth, so this walk stays shallow.
    static int TreeDepth(const GameObject& root);

    // The same copy spread over calls, for a scene loaded in the background:
    // Begin with the roots, Step until it says all are made (each call makes
    // at most `objects` objects, in the order Copy makes them), then Finish,
    // which turns the references and gives the roots' copies. The sources
    // must stay as they are meanwhile.
    void Begin(std::span<GameObject* const> roots, Scene& target);
    bool Step(std::size_t objects);
    std::vector<GameObject*> Finish();
    std::size_t CopiedCount() const { return m_Objects.size(); }
    // Objects in the trees below and including `roots` that a copy of them
    // makes: all of them but the parts left out.
    std::size_t CountToCopy(std::span<GameObject* const> roots) const;
    // Whether `object` is in a part this copier leaves out.
    bool IsLeftOut(const GameObject* object) const;

    GameObject* CopyOf(const GameObject* source) const;
    Component* CopyOf(const Component* source) const;

    // After a kept copy was refilled from `source` (a tree of the same shape),
    // its references into the source tree are turned to the copy's own, as
    // Copy does, without the maps: the counterparts are found by walking both
    // trees side by side, so nothing is allocated.
    static void RemapRenewed(GameObject& copy, const GameObject& source);

private:
    struct Pending {
        const GameObject* source = nullptr;
        Transform* parent = nullptr;
        bool isRoot = false;
    };

    GameObject& CopyTree(const GameObject& source, Scene& target, Transform* parent, bool isRoot);
    // The object with its components, without its children.
    GameObject& CopyObject(const GameObject& source, Scene& target, Transform* parent, bool isRoot);
    void Remap();
    // A child of a copied object that the copy makes.
    bool Copies(const GameObject& child) const;

    std::unordered_map<const GameObject*, GameObject*> m_Objects;
    std::unordered_map<const Component*, Component*> m_Components;
    std::vector<Component*> m_Copies;
    // A copy spread over calls: what is still to make, the next on top.
    std::vector<Pending> m_Pending;
    std::vector<GameObject*> m_RootCopies;
    // Sorted, for a quick look-up.
    std::vector<const GameObject*> m_LeftOut;
    Scene* m_Target = nullptr;
};

}  // namespace Platform
