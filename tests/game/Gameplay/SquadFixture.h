/*
 * Sets up one level with the runner at the origin and builds the objects that squad tests place
 * around him. Bodies are made hidden, given their components and references, and activated last,
 * so that nothing starts half wired. SetUp fills the shared materials, effect templates and runner
 * pointer that the placing helpers hand out, so these work only after it. The remaining helpers
 * read results back: copies of effects, log lines, animator flags and the colours drawn.
 */
#pragma once
// The level flow's small game scene with a squad on the track: outfit and
// colour materials, effect and coin templates, and helpers that place idle
// team mates, followers, enemies and obstacles. The runner stands at the
// origin of the one level, the finish line far ahead at FinishZ; tests move
// the runner by hand.

#include <string>
#include <vector>

#include "Gameplay/Enemy.h"
#include "Gameplay/Teammate.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/SphereCollider.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/MeshRenderer.h"
#include "game/Gameplay/LevelFlowFixture.h"

namespace BrindleTest {

// Compares axis by axis, so a failure says which one is off. It is inline because the header may
// be included in several sources.
inline void ExpectNear(Platform::Vec3 actual, Platform::Vec3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Names table rows after their case.
struct CaseName {
    // A template, so one type serves every suite whose parameter has a member called name.
    template <class Info>
    std::string operator()(const Info& info) const {
        return info.param.name;
    }
};

class SquadFixture : public LevelFlowFixture {
public:
    // Frames of 1/64 s add up exactly.
    static constexpr float Frame = 1.0f / 64.0f;
    static constexpr float FinishZ = 100.0f;

protected:
    void SetUp() override {
        BuildAssets();
        // Writes into items->m_Outfits and the content's templates, so items has to exist by now.
        BuildSquadAssets();
        BuildScene(1);
        // Moved before the first step, so no frame runs with the finish line in another place.
        LevelObject(0).GetTransform().Find("Finish")->SetPosition({0.0f, 0.0f, FinishZ});
        Step(1, Frame);
        runner = Gameplay::Player::CurrentPlayer();
        // A fatal failure in SetUp keeps the test body from running, so tests may use runner
        // without checking it.
        ASSERT_NE(runner, nullptr);
        runner->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    }

    void BuildSquadAssets() {
        // Red grows by 0.05 per outfit, so outfit 3 gets 0.15. Each outfit thus has a colour of
        // its own, also different from plain, shorts and socks, and a drawn colour tells which
        // material it came from.
        for (std::size_t i = 0; i < items->m_Outfits.size(); ++i)
            items->m_Outfits[i]->m_Material = NewMaterial("materials/outfits/Outfit" + std::to_string(i),
                                                          {0.05f * static_cast<float>(i), 0.5f, 0.25f, 1.0f});
        plain = NewMaterial("materials/Plain", {1.0f, 1.0f, 1.0f, 1.0f});
        shorts = NewMaterial("materials/Shorts", {0.1f, 0.2f, 0.9f, 1.0f});
        socks = NewMaterial("materials/Socks", {0.9f, 0.9f, 0.1f, 1.0f});
        Platform::Scene& templates = engine.Content().Templates();
        hitEffect = &templates.CreateObject("HitEffect");
        pickEffect = &templates.CreateObject("PickEffect");
        enemyEffect = &templates.CreateObject("EnemyHitEffect");
        items->m_PickupTemplate_Coin = &templates.CreateObject("Coin");
    }

    Platform::Material* NewMaterial(const std::string& path, Platform::Color color) {
        // The material is handed over to the content as a unique_ptr; the pointer returned here is
        // for use only and must not be deleted. The cast holds because the asset just added is a
        // Material.
        auto* material =
            static_cast<Platform::Material*>(&engine.Content().AddAsset(path, std::make_unique<Platform::Material>()));
        material->m_Color = color;
        return material;
    }

    // An object below the level with a body below it drawn with `materials`.
    Platform::GameObject& PlaceBody(const std::string& name, Platform::Vec3 position,
                                    std::vector<Platform::Material*> materials) {
        // The object stays hidden when it is returned. The caller adds its components, fills their
        // fields and then calls SetActive(true).
        Platform::GameObject& object = scene().CreateHiddenObject(name, &LevelObject(0).GetTransform());
        object.GetTransform().SetPosition(position);
        Platform::GameObject& body = scene().CreateObject("Body", &object.GetTransform());
        body.AddComponent<Platform::MeshRenderer>()->m_Materials = std::move(materials);
        return object;
    }
    // For objects made by PlaceBody: it relies on the child named Body and the renderer on it.
    static Platform::MeshRenderer* BodyOf(Platform::GameObject& object) {
        return object.GetTransform().Find("Body")->Object().GetComponent<Platform::MeshRenderer>();
    }

    // An idle team mate with a three-slot body and its animator, below the level.
    Gameplay::Teammate& PlaceMate(Platform::Vec3 position, const std::string& name = "Teammate") {
        // All three slots start plain, so any other colour seen later was put there by the mate.
        Platform::GameObject& object = PlaceBody(name, position, {plain, plain, plain});
        auto* animator = object.AddComponent<Platform::Animator>();
        // The flags that Running and Dashing read back. An enemy's animator lists only IsRunning,
        // so Dashing is meant for team mates.
        animator->m_Bools = {"IsRunning", "IsDashing"};
        animator->m_Triggers = {"Jump"};
        auto* mate = object.AddComponent<Gameplay::Teammate>();
        // One entry for each body slot, the first left null.
        mate->m_NewMaterials = {nullptr, shorts, socks};
        mate->m_MainMesh = BodyOf(object);
        mate->m_Animator = animator;
        mate->m_HitParticle = hitEffect;
        mate->m_PickParticle = pickEffect;
        mate->m_Items = items;
        mate->m_DataStorage = store;
        // Comes last, once every reference above is set.
        object.SetActive(true);
        return *mate;
    }

    // A team mate already in the squad, standing on its place in the formation.
    Gameplay::Teammate& PlaceFollower(Platform::Vec3 position, const std::string& name = "Follower") {
        Gameplay::Teammate& mate = PlaceMate(position, name);
        // The place is kept relative to the runner, so move him first: with the runner at z 10, a
        // mate placed at (1, 0, 8) gets the offset (1, 0, -2).
        mate.AddTeammate(position - runner->GetTransform().Position());
        return mate;
    }

    Gameplay::Enemy& PlaceEnemy(Platform::Vec3 position, const std::string& name = "Enemy") {
        Platform::GameObject& object = PlaceBody(name, position, {plain});
        object.SetTag("Enemy");
        object.AddComponent<Platform::SphereCollider>();
        auto* animator = object.AddComponent<Platform::Animator>();
        animator->m_Bools = {"IsRunning"};
        auto* enemy = object.AddComponent<Gameplay::Enemy>();
        enemy->m_Items = items;
        enemy->m_DataStorage = store;
        enemy->m_Animator = animator;
        enemy->m_HitParticle = enemyEffect;
        enemy->m_MainMesh = BodyOf(object);
        object.SetActive(true);
        return *enemy;
    }

    Platform::GameObject& PlaceObstacle(Platform::Vec3 position, const std::string& tag = "Block") {
        // Made active at once, unlike the bodies, as no component here waits for references.
        Platform::GameObject& object = scene().CreateObject("Obstacle", &LevelObject(0).GetTransform());
        object.SetTag(tag);
        object.GetTransform().SetPosition(position);
        object.AddComponent<Platform::BoxCollider>();
        return object;
    }

    void SetRunnerAt(Platform::Vec3 position) { runner->GetTransform().SetPosition(position); }

    // Live copies of a template, by the template's name.
    std::vector<Platform::GameObject*> Copies(const std::string& name) {
        std::vector<Platform::GameObject*> roots;
        // Only objects at the top of the scene are looked at, so anything placed below the level
        // is not counted, even under the same name.
        scene().GetRoots(roots);
        std::vector<Platform::GameObject*> copies;
        for (Platform::GameObject* root : roots)
            if (root->Name() == name) copies.push_back(root);
        return copies;
    }

    // The log lines that name `fragment` (an object's name).
    std::vector<std::string> LinesNaming(const std::string& fragment) {
        std::vector<std::string> lines;
        // Matches any part of the line: Follower also finds lines about Follower2, so tests with
        // several mates need names that do not contain one another.
        for (const Platform::LogLine& line : engine.GetLog().Lines())
            if (line.text.find(fragment) != std::string::npos) lines.push_back(line.text);
        return lines;
    }

    static bool Running(const Platform::Component& c) {
        return c.Object().GetComponent<Platform::Animator>()->GetBool("IsRunning");
    }
    static bool Dashing(const Platform::Component& c) {
        return c.Object().GetComponent<Platform::Animator>()->GetBool("IsDashing");
    }
    static Platform::Color SlotColor(const Gameplay::Teammate& mate, std::size_t slot) {
        // Reads the material actually drawn, so a mate's own copy counts and not the one shared
        // through the slot.
        return mate.m_MainMesh->DrawnMaterial(slot)->m_Color;
    }

    // Set by SetUp after the first step and not owned here, like the materials and templates
    // below.
    Gameplay::Player* runner = nullptr;
    Platform::Material* plain = nullptr;
    Platform::Material* shorts = nullptr;
    Platform::Material* socks = nullptr;
    Platform::GameObject* hitEffect = nullptr;
    Platform::GameObject* pickEffect = nullptr;
    Platform::GameObject* enemyEffect = nullptr;
};

}  // namespace BrindleTest
