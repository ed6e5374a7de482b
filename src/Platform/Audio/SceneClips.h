#pragma once
// The sound clips a scene may play: every clip that an authored field names
// on the scene's objects, or on a template or data asset that those fields
// reach (a pickup template, the item catalogue), each once, in the order met.
// The device reads them with the scene, so that no first play waits for a
// file to be read and decoded.

#include <vector>

namespace Platform {

class AudioClip;
class GameObject;

std::vector<const AudioClip*> ClipsReachedFrom(const std::vector<GameObject*>& roots);

}  // namespace Platform
