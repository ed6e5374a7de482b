/*
 * Gathers audio clips by walking the graph of objects, components and assets that starts at the
 * given roots. Reading a component or asset calls back into the finder, which queues what the
 * links lead to. Visit empties both lists before the next root starts.
 */
#include "Platform/Audio/SceneClips.h"

#include <set>

#include "Platform/Audio/AudioClip.h"
#include "Platform/Content/Authored.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Transform.h"

namespace Platform {

namespace {

// Reads every field of what it visits, changes none, and goes on into the
// objects and assets they name, each once. What is still to visit waits in
// a list, so a long chain of links cannot run the stack out.
class ClipFinder final : public LinkVisitor {
public:
    void Visit(GameObject* root) {
        Reach(root);
        while (!m_ObjectsToVisit.empty() || !m_AssetsToVisit.empty()) {
            // Taken from the back: with children A and B just queued, B is read first and its
            // clips come before A's. Assets wait until no object is left.
            if (!m_ObjectsToVisit.empty()) {
                GameObject* object = m_ObjectsToVisit.back();
                m_ObjectsToVisit.pop_back();
                for (const auto& component : object->Components()) component->Read(*this);
                for (const Transform* child : object->GetTransform().Children()) Reach(&child->Object());
            } else {
                Asset* asset = m_AssetsToVisit.back();
                m_AssetsToVisit.pop_back();
                asset->Read(*this);
            }
        }
    }

    std::vector<const AudioClip*> clips;

    void Object(const char*, GameObject*& value) override { Reach(value); }
    void ComponentLink(const char*, ComponentSlot slot) override {
        // A link to one component brings in its whole object, children included.
        if (Component* component = slot.Get()) Reach(&component->Object());
    }
    void AssetLink(const char*, AssetSlot slot) override {
        Asset* asset = slot.Get();
        // Marked before it is read, so assets that name each other do not loop.
        if (!asset || !m_Assets.insert(asset).second) return;
        if (const auto* clip = dynamic_cast<const AudioClip*>(asset))
            clips.push_back(clip);
        else
            m_AssetsToVisit.push_back(asset);
    }
    void List(const char* name, ListSlot slot) override {
        for (std::size_t i = 0; i < slot.Size(); ++i) slot.Visit(i, name, *this);
    }

private:
    void Reach(GameObject* object) {
        if (object && m_Objects.insert(object).second) m_ObjectsToVisit.push_back(object);
    }

    // Both sets last from root to root, so a root already reached through an earlier one adds
    // nothing.
    std::set<const GameObject*> m_Objects;
    std::set<const Asset*> m_Assets;
    std::vector<GameObject*> m_ObjectsToVisit;
    std::vector<Asset*> m_AssetsToVisit;
};

}  // namespace

std::vector<const AudioClip*> ClipsReachedFrom(const std::vector<GameObject*>& roots) {
    ClipFinder finder;
    for (GameObject* root : roots) finder.Visit(root);
    // A member is not moved implicitly on return; without std::move the vector would be copied.
    return std::move(finder.clips);
}

}  // namespace Platform
