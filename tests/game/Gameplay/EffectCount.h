#pragma once
// Effects are copies of their template at the top of the scene, named after it.

#include <string_view>
#include <vector>

#include "Platform/Core/Scene.h"

namespace BrindleTest {

// Effects made from the template named `name` that are in the scene now.
inline std::vector<Platform::GameObject*> Effects(Platform::Scene& scene, std::string_view name) {
    std::vector<Platform::GameObject*> roots;
    scene.GetRoots(roots);
    std::vector<Platform::GameObject*> effects;
    for (Platform::GameObject* root : roots)
        if (root->Name() == name && !root->IsDestroyed()) effects.push_back(root);
    return effects;
}

inline int EffectCount(Platform::Scene& scene, std::string_view name) {
    return static_cast<int>(Effects(scene, name).size());
}

}  // namespace BrindleTest
