#pragma once
// A designer's marker: when the level starts its own mesh stops being drawn.
// The object stays active, with its colliders, triggers and children.

#include "Platform/Core/Component.h"

class InvisibleAtStart : public Platform::Component {
public:
    static constexpr const char* TypeName = "InvisibleAtStart";

protected:
    void OnStart() override;
};
