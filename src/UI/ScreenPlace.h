#pragma once
// Putting one screen element on top of another: an effect bursts where the
// picture it celebrates is drawn (an opened box, a bought item).

namespace Platform {
class GameObject;
}

namespace Dunro::Brindle::UI {

// Moves `mover` so that its pivot sits on the centre of `place`, both on one
// canvas; an object without a rectangle takes the place's position.
void PlaceOnto(Platform::GameObject& mover, const Platform::GameObject& place);

}  // namespace Dunro::Brindle::UI
