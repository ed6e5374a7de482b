#pragma once
// A template field that the content left empty is bad content: one error
// naming the object, the class and the field, and what the game does
// without it. The caller then goes on with its safe default.

namespace Platform {
class Component;
}

namespace Dunro::Brindle::Gameplay {

// "Coin_A on "Coin" has no m_Model; it neither bobs nor turns", once.
void ReportMissingField(const Platform::Component& owner, const char* field, const char* consequence);

}  // namespace Dunro::Brindle::Gameplay
