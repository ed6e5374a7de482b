#pragma once
// An animation controller: named booleans and triggers that the game sets
// and the controller's clips react to. The parameters a controller has are
// authored; setting one it lacks is ignored with one warning (a typo in a
// name must show, but must not stop the game).

#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/Component.h"

namespace Platform {

class Animator : public Component {
public:
    static constexpr const char* TypeName = "Animator";

    void Read(Authored& a) override;

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    // A trigger stays set until a clip consumes it.
    bool IsTriggerSet(std::string_view name) const;
    // Times the trigger has been set since the animator was created.
    int TriggerCount(std::string_view name) const;

    std::vector<std::string> m_Bools;
    std::vector<std::string> m_Triggers;

protected:
    void OnCreate() override;

private:
    struct Parameter {
        bool value = false;
        int count = 0;
    };
    Parameter* Find(const std::vector<std::string>& names, std::vector<Parameter>& values, std::string_view name,
                    const char* kind);
    const Parameter* Find(const std::vector<std::string>& names, const std::vector<Parameter>& values,
                          std::string_view name) const;

    void WarnMissing(std::string_view name, const char* kind);

    std::vector<Parameter> m_BoolValues;
    std::vector<Parameter> m_TriggerValues;
    // Names already warned about: a typo set every frame costs a lookup, not
    // a message built and dropped each time.
    std::vector<std::string> m_Missing;
};

}  // namespace Platform
