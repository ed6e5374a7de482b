/*
 * Gives the loader tests something to fill. Each class has a TypeName, which the JSON uses to pick
 * the class, and a Read that hands its fields to an Authored under the names used in the file.
 * Speedy and Linker also count their creation calls, which lets tests tell live copies from
 * templates. The reference fields tie the classes together: Linker points at objects, Speedy
 * components and skins, and a Skin points at a prefab and at another Skin.
 */
#pragma once
// Small component and asset classes that cover every kind of authored
// field, for the content loader's tests.

#include <string>
#include <vector>

#include "Platform/Content/Asset.h"
#include "Platform/Content/Authored.h"
#include "Platform/Core/Component.h"

namespace ContentTest {

using namespace Platform;

// Files store the number, so 2 reads as Gallop; renumbering changes what content means.
enum class Gait { Walk = 0, Trot = 1, Gallop = 2 };

// Every value kind.
class Speedy : public Component {
public:
    static constexpr const char* TypeName = "Speedy";

    // Defaults such as 3, "none" and the y axis are compared in tests of absent fields, so change
    // them together.
    int m_Count = 3;
    float m_Speed = 1.5f;
    bool m_Enabled = false;
    std::string m_Label = "none";
    Vec2 m_Offset{0.0f};
    Vec3 m_Axis{0.0f, 1.0f, 0.0f};
    Quat m_Turn{1.0f, 0.0f, 0.0f, 0.0f};
    Color m_Tint{};
    Gait m_Gait = Gait::Walk;
    std::vector<int> m_Steps;
    std::vector<bool> m_Flags;
    std::vector<std::vector<float>> m_Grid;
    std::vector<Color> m_Colors;
    // Not authored: how often the engine gave the creation call.
    int created = 0;

    // A name missing from the file leaves the member at its initialiser.
    void Read(Authored& a) override {
        a("m_Count", m_Count);
        a("m_Speed", m_Speed);
        a("m_Enabled", m_Enabled);
        a("m_Label", m_Label);
        a("m_Offset", m_Offset);
        a("m_Axis", m_Axis);
        a("m_Turn", m_Turn);
        a("m_Tint", m_Tint);
        a("m_Gait", m_Gait);
        a("m_Steps", m_Steps);
        a("m_Flags", m_Flags);
        a("m_Grid", m_Grid);
        a("m_Colors", m_Colors);
    }

protected:
    void OnCreate() override { ++created; }
};

// Needed because Linker holds a Skin pointer before Skin is defined.
class Skin;

// Every reference kind.
class Linker : public Component {
public:
    static constexpr const char* TypeName = "Linker";

    GameObject* m_Target = nullptr;
    GameObject* m_Template = nullptr;
    Speedy* m_Speedy = nullptr;
    Skin* m_Skin = nullptr;
    std::vector<GameObject*> m_Levels;
    std::vector<Speedy*> m_Speedies;
    // Left out of Read, so content cannot set it.
    int created = 0;

    void Read(Authored& a) override {
        a("m_Target", m_Target);
        a("m_Template", m_Template);
        a("m_Speedy", m_Speedy);
        a("m_Skin", m_Skin);
        a("m_Levels", m_Levels);
        a("m_Speedies", m_Speedies);
    }

protected:
    void OnCreate() override { ++created; }
};

class Skin : public Asset {
public:
    static constexpr const char* TypeName = "Skin";

    int m_Price = 0;
    GameObject* m_Model = nullptr;
    Speedy* m_ModelSpeedy = nullptr;
    Skin* m_Next = nullptr;

    void Read(Authored& a) override {
        a("m_Price", m_Price);
        a("m_Model", m_Model);
        a("m_ModelSpeedy", m_ModelSpeedy);
        a("m_Next", m_Next);
    }
};

// Names a scene that the game loads by that name, as a splash screen does.
class Door : public Component {
public:
    static constexpr const char* TypeName = "Door";

    std::string m_NextScene = "none";

    // Goes through SceneName, unlike Speedy's m_Label, although both are plain strings.
    void Read(Authored& a) override { a.SceneName("m_NextScene", m_NextScene); }
};

class Palette : public Asset {
public:
    static constexpr const char* TypeName = "Palette";

    std::vector<Color> m_Colors;

    void Read(Authored& a) override { a("m_Colors", m_Colors); }
};

}  // namespace ContentTest
