#pragma once
// A button: its click listeners run when a press that began on it is
// released on it again, the button still interactable and shown. Listeners
// are wired in content ("onClickTargets" and "onClickMethods": objects and
// the methods their components register, as delayed calls are named, with
// "onClickArguments" when each passes a number, as a shop's item buttons pass
// their item's index) or added in code with onClick.AddListener. Its rectangle is where it is touched; a
// pointer target above it, or a button above it, covers it.

#include <cstdint>

#include "Platform/Core/Component.h"
#include "Platform/Core/Event.h"

namespace Platform {

class Button : public Component {
public:
    static constexpr const char* TypeName = "Button";

    Button() = default;
    // A copy keeps the authored values, never a press in progress.
    Button(const Button& other) : Component(other), m_Interactable(other.m_Interactable), onClick(other.onClick) {}
    Button& operator=(const Button&) = delete;

    void Read(Authored& a) override;

    bool m_Interactable = true;
    Event onClick;

protected:
    void OnDisable() override;

private:
    friend class UISystem;

    void Click();

    // The UISystem's mark of the press that began on this button; 0 for none.
    std::uint64_t m_PressMark = 0;
};

}  // namespace Platform
