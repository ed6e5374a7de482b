/*
 * Switches off the MeshRenderer on its own object once, at start; an object without one is
 * reported and left alone.
 */
#include "Gameplay/InvisibleAtStart.h"

#include "Gameplay/MissingField.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Render/MeshRenderer.h"

void InvisibleAtStart::OnStart() {
    if (auto* renderer = GetComponent<Platform::MeshRenderer>())
        renderer->SetEnabled(false);
    else
        Dunro::Brindle::Gameplay::ReportMissingField(*this, "MeshRenderer on its object", "nothing is hidden");
}
