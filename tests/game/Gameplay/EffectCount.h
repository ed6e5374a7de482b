#pragma once
// Effects are copies of their template at the top of the scene, named after it.

#include <string_view>
#include <vector>

#include "Platform/Core/Scene.h"

namespace BrindleTest {

// Effects made from the template named `name` that are in the scene now.
inline int EffectCount(Platform::Scene& scene, std::string_view name) {
    std::vector<Platform::GameObject*> roots;
    scene.GetRoots(roots);
    int count = 0;
    for (const Platform::GameObject* root : roots) count += root->Name() == name && !root->IsDestroyed() ? 1 : 0;
    return count;
}

}  // namespace BrindleTest
