#pragma once
// A player who reacts to what is shown, in place of a script: once a frame,
// after the timeline has been played into Input and before the engine's
// frame, it may put its fingers, mouse and keys into Input through the same
// backend calls a window makes for real ones (SetTouches, SetMouse, SetKey).

namespace Platform {

class Input;

class LiveInput {
public:
    virtual ~LiveInput() = default;
    // Phase 1 of a frame whose clock will be `frameClock`.
    virtual void Feed(Input& input, double frameClock) = 0;
};

}  // namespace Platform
