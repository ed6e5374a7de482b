#pragma once
// References to objects of the same file ({"ref": PATH}) are set after the
// whole file's tree is built, because a field may point at an object that
// comes later in the file. The field reader records each one here with the
// place it was written; Resolve sets them all or names the first that points
// nowhere.

#include <string>
#include <vector>

#include "Platform/Content/Authored.h"

namespace Platform {

class GameObject;
class ObjectScope;

class ReferenceResolver {
public:
    // `where` names the field for messages ("Game/GameControl: m_Levels[2]").
    void AddObject(GameObject*& field, std::string path, std::string where);
    void AddComponent(ComponentSlot field, std::string path, std::string where);

    // Throws a ContentError for the first reference without a target.
    void Resolve(const ObjectScope& scope) const;

private:
    struct Reference {
        GameObject** object = nullptr;  // set for an object field
        ComponentSlot component;        // else a component field
        std::string path;
        std::string where;
    };

    static void SetComponent(const Reference& reference, GameObject& target);

    std::vector<Reference> m_References;
};

}  // namespace Platform
