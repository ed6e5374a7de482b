/*
 * Copying runs in two passes. The first makes hidden objects with cloned components and records
 * each source with its copy in two maps; the second has the cloned components read their fields
 * through a visitor that swaps links to sources for links to copies. The second pass waits until
 * the objects exist, because a link may point to one made later. Copy makes the trees by recursion
 * in one call, while Begin, Step and Finish do it with a stack kept between calls. RemapRenewed
 * uses no maps and pairs two trees by position.
 */
#include "Platform/Core/Copier.h"

#include <algorithm>
#include <utility>

#include "Platform/Content/Authored.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Scene.h"

namespace Platform {

namespace {

// Walks a copy's fields and turns references into the source trees to the
// copies; what the copy of a source object or component is, the subclass says.
class LinkRemapper : public LinkVisitor {
public:
    void Object(const char*, GameObject*& value) override {
        // CopyOf gives null for an object outside the copied trees, and the link then keeps its
        // old value.
        if (GameObject* copy = CopyOf(value)) value = copy;
    }
    void ComponentLink(const char*, ComponentSlot slot) override {
        if (Component* copy = CopyOf(slot.Get())) slot.Set(copy);
    }
    void AssetLink(const char*, AssetSlot) override {}
    void List(const char* name, ListSlot slot) override {
        // Each element comes back through this same visitor, so links in a list get the treatment
        // of the subclass as well.
        for (std::size_t i = 0; i < slot.Size(); ++i) slot.Visit(i, name, *this);
    }

protected:
    virtual GameObject* CopyOf(const GameObject* source) const = 0;
    virtual Component* CopyOf(const Component* source) const = 0;
};

// A fresh copy: the copier's maps know every copy, and what it left out.
class Remapper final : public LinkRemapper {
public:
    explicit Remapper(const Copier& copier) : m_Copier(copier) {}

    void Object(const char* name, GameObject*& value) override {
        // This test comes first because a left-out object has no entry in the maps, and the base
        // class would keep the link to the source. Once null, the value finds no copy below and
        // stays null.
        if (m_Copier.IsLeftOut(value)) value = nullptr;
        LinkRemapper::Object(name, value);
    }
    void ComponentLink(const char* name, ComponentSlot slot) override {
        // A component is left out when its object is, so the object is what gets tested.
        if (slot.Get() && m_Copier.IsLeftOut(&slot.Get()->Object())) slot.Set(nullptr);
        LinkRemapper::ComponentLink(name, slot);
    }

protected:
    GameObject* CopyOf(const GameObject* source) const override { return m_Copier.CopyOf(source); }
    Component* CopyOf(const Component* source) const override { return m_Copier.CopyOf(source); }

private:
    const Copier& m_Copier;
};

// A renewed copy: the counterpart is found where the source sits in its tree.
class TreeRemapper final : public LinkRemapper {
public:
    TreeRemapper(GameObject& copy, const GameObject& source) : m_Copy(copy), m_Source(source) {}

protected:
    GameObject* CopyOf(const GameObject* wanted) const override { return Counterpart(m_Source, m_Copy, wanted); }
    Component* CopyOf(const Component* wanted) const override {
        if (!wanted) return nullptr;
        GameObject* owner = CopyOf(&wanted->Object());
        if (!owner) return nullptr;
        const auto& authored = wanted->Object().Components();
        // Components are matched by index, which holds because CopyObject adds them in the
        // source's order. The second bound covers a copy with fewer components: the result is null
        // and the link stays as it was.
        for (std::size_t i = 0; i < authored.size() && i < owner->Components().size(); ++i)
            if (authored[i].get() == wanted) return owner->Components()[i].get();
        return nullptr;
    }

private:
    // Walks both trees depth first in step and returns the object of the copy that sits where
    // `wanted` sits in the source, or null when `wanted` is not in the source tree.
    static GameObject* Counterpart(const GameObject& source, GameObject& copy, const GameObject* wanted) {
        if (wanted == nullptr) return nullptr;
        if (wanted == &source) return &copy;
        const auto& copies = copy.GetTransform().Children();
        std::size_t next = 0;
        for (const Transform* child : source.GetTransform().Children()) {
            // A destroyed child got no copy, so it is passed over without moving `next`. With
            // source children A, B (destroyed) and C, A pairs with copy 0 and C with copy 1.
            if (child->Object().IsDestroyed()) continue;
            if (next >= copies.size()) return nullptr;
            if (GameObject* found = Counterpart(child->Object(), copies[next++]->Object(), wanted)) return found;
        }
        return nullptr;
    }

    GameObject& m_Copy;
    const GameObject& m_Source;
};

void VisitTree(GameObject& object, TreeRemapper& remapper) {
    for (const auto& component : object.Components()) component->Read(remapper);
    for (Transform* child : object.GetTransform().Children()) VisitTree(child->Object(), remapper);
}

}  // namespace

void Copier::RemapRenewed(GameObject& copy, const GameObject& source) {
    TreeRemapper remapper(copy, source);
    VisitTree(copy, remapper);
}

std::vector<GameObject*> Copier::Copy(std::span<GameObject* const> roots, Scene& target, Transform* parent) {
    std::vector<GameObject*> copies;
    copies.reserve(roots.size());
    for (const GameObject* root : roots) {
        copies.push_back(&CopyTree(*root, target, parent, true));
    }
    // Runs once after the last root, so that a link from the first root's tree into the second's
    // finds its copy.
    Remap();
    return copies;
}

void Copier::LeaveOut(std::span<const GameObject* const> parts) {
    m_LeftOut.assign(parts.begin(), parts.end());
    // Both binary searches below need this order. A new call replaces the earlier list.
    std::sort(m_LeftOut.begin(), m_LeftOut.end());
}

bool Copier::IsLeftOut(const GameObject* object) const {
    if (m_LeftOut.empty()) return false;
    // The list names only the tops of the left-out parts, so an object further down is recognised
    // by climbing through its parents. A null object skips the loop and counts as not left out.
    for (const Transform* at = object ? &object->GetTransform() : nullptr; at; at = at->Parent())
        if (std::binary_search(m_LeftOut.begin(), m_LeftOut.end(), &at->Object())) return true;
    return false;
}

// Looking at the child alone is enough here: the walks come from above and never enter a left-out
// part. Roots are not asked, so a root is copied even if it is listed.
bool Copier::Copies(const GameObject& child) const {
    return !child.IsDestroyed() && !std::binary_search(m_LeftOut.begin(), m_LeftOut.end(), &child);
}

GameObject& Copier::CopyTree(const GameObject& source, Scene& target, Transform* parent, bool isRoot) {
    GameObject& copy = CopyObject(source, target, parent, isRoot);
    for (const Transform* child : source.GetTransform().Children()) {
        if (!Copies(child->Object())) continue;
        CopyTree(child->Object(), target, &copy.GetTransform(), false);
    }
    return copy;
}

void Copier::Begin(std::span<GameObject* const> roots, Scene& target) {
    m_Target = &target;
    // Pushed last to first, so the first root lies on top of the stack and is made first.
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) m_Pending.push_back(Pending{*root, nullptr, true});
}

bool Copier::Step(std::size_t objects) {
    for (std::size_t made = 0; made < objects && !m_Pending.empty(); ++made) {
        // Taken by value, since the pushes below may move the vector's storage.
        const Pending next = m_Pending.back();
        m_Pending.pop_back();
        GameObject& copy = CopyObject(*next.source, *m_Target, next.parent, next.isRoot);
        if (next.isRoot) m_RootCopies.push_back(&copy);
        // Children in reverse on the stack, so the first is made next, as CopyTree makes them.
        const auto& children = next.source->GetTransform().Children();
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            if (Copies((*child)->Object()))
                m_Pending.push_back(Pending{&(*child)->Object(), &copy.GetTransform(), false});
    }
    return m_Pending.empty();
}

std::vector<GameObject*> Copier::Finish() {
    Remap();
    // The roots' copies are in the order of the roots given to Begin; the exchange leaves the list
    // empty.
    return std::exchange(m_RootCopies, {});
}

std::size_t Copier::CountToCopy(std::span<GameObject* const> roots) const {
    std::size_t count = 0;
    for (const GameObject* root : roots) {
        ++count;
        for (const Transform* child : root->GetTransform().Children()) {
            // The child is counted as the single root of its own call, which adds one for it. A
            // root with two leaf children, one of them left out, gives 1 + 1 = 2.
            GameObject* const below = &child->Object();
            if (Copies(*below)) count += CountToCopy(std::span<GameObject* const>(&below, 1));
        }
    }
    return count;
}

GameObject& Copier::CopyObject(const GameObject& source, Scene& target, Transform* parent, bool isRoot) {
    GameObject& copy = target.CreateHiddenObject(source.Name(), parent);
    // Recorded for Remap, which can find only the objects entered here.
    m_Objects[&source] = &copy;
    copy.SetTag(source.Tag());
    const Transform& from = source.GetTransform();
    Transform& to = copy.GetTransform();
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
    // The root stays hidden until the caller shows it; below it, children take
    // their own authored state at once (nothing runs under a hidden root).
    if (!isRoot) copy.SetActive(source.ActiveSelf());
    for (const auto& component : source.Components()) {
        // Added in the source's order; TreeRemapper relies on equal indices.
        Component& added = copy.AddComponent(component->Type().Clone(*component), component->Type());
        m_Components[component.get()] = &added;
        // Kept in a flat list so that Remap need not walk the trees again.
        m_Copies.push_back(&added);
    }
    return copy;
}

// A leaf has nothing below it and gives 0 + 1 = 1; a chain of three objects gives 3. Parts named
// in LeaveOut still count, as this function is static and knows no copier.
int Copier::TreeDepth(const GameObject& root) {
    int below = 0;
    for (const Transform* child : root.GetTransform().Children()) {
        if (child->Object().IsDestroyed()) continue;
        below = std::max(below, TreeDepth(child->Object()));
    }
    return below + 1;
}

void Copier::Remap() {
    Remapper remapper(*this);
    // The copies are read, not the sources, so the sources' own links stay untouched.
    for (Component* copy : m_Copies) copy->Read(remapper);
}

GameObject* Copier::CopyOf(const GameObject* source) const {
    const auto found = m_Objects.find(source);
    return found == m_Objects.end() ? nullptr : found->second;
}

Component* Copier::CopyOf(const Component* source) const {
    const auto found = m_Components.find(source);
    return found == m_Components.end() ? nullptr : found->second;
}

}  // namespace Platform
