/*
 * Builds a playable level in code and gives tests the means to drive it frame by frame. The parts
 * are assembled as templates in the content's template scene and hung on the catalogue's items,
 * and only then is the scene built. A test calls BuildLevel, StartLevel or StartRunning, each of
 * which includes the one before, then sets keys or touches and calls Frame. The pointers to the
 * touch control, camera and templates are filled by BuildLevel, the one to the runner only by
 * StartLevel.
 */
#pragma once
// The level flow's small game scene with a runner that has everything a
// skin template carries (ball point, body, dash effect, animator, hit and
// shot effects, a collider), a ball with a body in the catalogue, outfit
// materials, a finger, and a camera with its lens. The level's finish line
// stands at FinishZ and its shoot target at TargetZ; the runner starts at
// the origin, facing the camera.

#include <string>
#include <vector>

#include "Data/Ball.h"
#include "Gameplay/Ball.h"
#include "Gameplay/TouchControl.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Physics/SphereCollider.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/MeshRenderer.h"
#include "game/Gameplay/EffectCount.h"
#include "game/Gameplay/LevelFlowFixture.h"

namespace BrindleTest {

class RunnerFixture : public LevelFlowFixture {
public:
    static constexpr float FinishZ = 40.0f;
    static constexpr float TargetZ = 52.0f;
    // The target stands 12 units behind the finish line and one unit up.
    static constexpr Platform::Vec3 TargetPosition{0.0f, 1.0f, TargetZ};

protected:
    // The catalogue, the dressed runners, and then the scene; nothing has run yet.
    void BuildLevel() {
        BuildAssets();
        // The order matters: the ball takes goalEffect and the runners take hitEffect and
        // shotEffect, so the effects must exist first. The skins are dressed before BuildScene,
        // while they are still plain templates.
        BuildEffects();
        BuildBall();
        BuildOutfitMaterials();
        for (Data::PlayerSkin* skin : items->m_PlayerSkins) DressRunner(*skin->m_Template);
        store->LevelNumber = 0;
        BuildScene(2);
        // Runs before the first frame, so no component updates with the finish line or target in
        // its old place.
        PlaceFinish();
        touch = scene().CreateObject("Touch").AddComponent<TouchControl>();
        cameraControl = Gameplay::CameraControl::Current();
        cameraControl->GetTransform().SetPosition({0, 6, -6});
        lens = cameraControl->Object().AddComponent<Platform::Camera>();
        engine.GetInput().SetScreenSize(1080, 1920);
    }
    // BuildLevel, then the first frame: the runner stands at the start.
    void StartLevel() {
        BuildLevel();
        Frame();
        // Taken only after a frame has run; until then the runner pointer is null and Runner() and
        // its companions must not be used.
        runner = Gameplay::Player::CurrentPlayer();
        ASSERT_NE(runner, nullptr);
    }
    void StartRunning() {
        StartLevel();
        // No frame follows, so the first running frame is the test's own and can be given any
        // length.
        control->PlayLevel();
    }

    // One frame with the input as it stands; key-down edges last one frame.
    void Frame(float frameTime = 1.0f / 60.0f) {
        // The engine sees the input first and BeginFrame clears its edges afterwards. The other
        // way round, a key pressed by the test would lose its edge before the engine could read
        // it.
        engine.Frame(frameTime);
        engine.GetInput().BeginFrame();
    }
    void Frames(int count, float frameTime = 1.0f / 60.0f) {
        // A key edge set beforehand is seen by the first of these frames only.
        for (int i = 0; i < count; ++i) Frame(frameTime);
    }
    void PressSpace() {
        // Pressed and released with no frame between: the key is up again, but its down edge
        // remains for the next Frame.
        engine.GetInput().SetKey(Platform::Key::Space, true);
        engine.GetInput().SetKey(Platform::Key::Space, false);
    }
    void PutFinger(Platform::Vec2 position) {
        const Platform::Touch finger{0, position};
        // The list of touches is set to this one, so another call moves the finger instead of
        // adding a second.
        engine.GetInput().SetTouches(&finger, 1);
    }
    void LiftFinger() { engine.GetInput().SetTouches(nullptr, 0); }
    // A finger `pixels` right of where the drag's anchor is now.
    void DragFromAnchor(float pixels) {
        // The anchor is read afresh on each call, so the distance counts from where it is now.
        // With the anchor at x = 500, a drag of 40 puts the finger at 540. The height stays the
        // same, for a purely sideways drag.
        const Platform::Vec3 anchor = touch->InitPosition();
        PutFinger({anchor.x + pixels, anchor.y});
    }

    // The namespace must be spelled out, because inside the class the plain name finds this member
    // and hides the free function.
    int EffectCount(const std::string& name) { return BrindleTest::EffectCount(scene(), name); }

    // A tagged sphere in the level, where the runner will touch it.
    Platform::GameObject& PlaceTagged(const std::string& name, const std::string& tag, Platform::Vec3 position) {
        Platform::GameObject& object = scene().CreateObject(name);
        object.SetTag(tag);
        object.GetTransform().SetPosition(position);
        // Only a collider is added here; the rigid body is on the runner's side, from DressRunner.
        object.AddComponent<Platform::SphereCollider>()->SetRadius(0.25f);
        return object;
    }

    Gameplay::Player& Runner() { return *runner; }
    Platform::Transform& RunnerTransform() { return runner->GetTransform(); }
    Platform::Animator& RunnerAnimator() { return *runner->m_MyAnimator; }

    Gameplay::Player* runner = nullptr;
    TouchControl* touch = nullptr;
    Gameplay::CameraControl* cameraControl = nullptr;
    Platform::Camera* lens = nullptr;
    Platform::GameObject* hitEffect = nullptr;
    Platform::GameObject* shotEffect = nullptr;
    Platform::GameObject* goalEffect = nullptr;
    Platform::GameObject* ballTemplate = nullptr;

private:
    // Made among the templates and not in the level's scene, so the template itself is not part of
    // what EffectCount counts.
    Platform::GameObject& EffectTemplate(const std::string& name) {
        Platform::GameObject& effect = engine.Content().Templates().CreateObject(name);
        effect.AddComponent<Platform::ParticleEffect>();
        return effect;
    }
    void BuildEffects() {
        hitEffect = &EffectTemplate("HitEffect");
        shotEffect = &EffectTemplate("ShotEffect");
        goalEffect = &EffectTemplate("GoalEffect");
    }
    void BuildBall() {
        ballTemplate = &engine.Content().Templates().CreateObject("Ball");
        ballTemplate->SetTag("Ball");
        ballTemplate->AddComponent<Platform::SphereCollider>()->SetRadius(0.175f);
        ballTemplate->AddComponent<Platform::Rigidbody>();
        ballTemplate->AddComponent<Gameplay::Ball>()->m_HitParticle = goalEffect;
        // The content takes ownership through the unique_ptr and hands back a reference to the
        // base type. The cast is sound because the asset was created as a Data::Ball on the same
        // line.
        auto* item =
            static_cast<Data::Ball*>(&engine.Content().AddAsset("items/balls/Ball0", std::make_unique<Data::Ball>()));
        item->m_Template = ballTemplate;
        items->m_balls.push_back(item);
    }
    void BuildOutfitMaterials() {
        for (std::size_t i = 0; i < items->m_Outfits.size(); ++i) {
            auto* material = static_cast<Platform::Material*>(&engine.Content().AddAsset(
                "materials/outfits/Outfit" + std::to_string(i), std::make_unique<Platform::Material>()));
            // Red rises by 0.1 with the index, so outfit 3 has 0.3 and a test can tell from the
            // colour which outfit is worn.
            material->m_Color = Platform::Color{0.1f * static_cast<float>(i), 0.5f, 0.25f, 1.0f};
            items->m_Outfits[i]->m_Material = material;
        }
    }
    void DressRunner(Platform::GameObject& runnerTemplate) {
        Platform::Scene& templates = engine.Content().Templates();
        // The template must already have its Player component; everything below is wired into that
        // component's fields.
        auto* player = runnerTemplate.GetComponent<Gameplay::Player>();
        runnerTemplate.SetTag("Player");
        runnerTemplate.AddComponent<Platform::SphereCollider>()->SetRadius(0.3f);
        runnerTemplate.AddComponent<Platform::Rigidbody>()->SetIsKinematic(true);
        auto* animator = runnerTemplate.AddComponent<Platform::Animator>();
        animator->m_Bools = {"IsRunning", "IsDashing"};
        animator->m_Triggers = {"Shoot", "Die", "Celebrate"};
        player->m_MyAnimator = animator;

        // The ball point, body and dash effect are children of the template, so they belong to the
        // runner and move with it.
        Platform::GameObject& ballPoint = templates.CreateObject("BallPoint", &runnerTemplate.GetTransform());
        ballPoint.GetTransform().SetLocalPosition({0, -0.25f, 0.3f});
        player->m_BallPoint = &ballPoint;
        Platform::GameObject& body = templates.CreateObject("Body", &runnerTemplate.GetTransform());
        auto* mesh = body.AddComponent<Platform::MeshRenderer>();
        // The asset's path is made from the template's name, which keeps the skins' materials
        // apart as long as those names differ.
        auto* skinMaterial = static_cast<Platform::Material*>(&engine.Content().AddAsset(
            "materials/skin/" + runnerTemplate.Name(), std::make_unique<Platform::Material>()));
        mesh->m_Materials = {skinMaterial};
        player->m_MainMesh = mesh;
        Platform::GameObject& dash = templates.CreateObject("DashEffect", &runnerTemplate.GetTransform());
        player->m_DashParticle = dash.AddComponent<Platform::ParticleEffect>();
        // The dash effect stays quiet until it is started, and then loops rather than ending by
        // itself.
        player->m_DashParticle->m_PlayOnAwake = false;
        player->m_DashParticle->m_Loop = true;
        // Unlike the dash effect, these two are templates shared by all the skins, not children of
        // the runner.
        player->m_HitParticle = hitEffect;
        player->m_ShotParticle = shotEffect;
    }
    void PlaceFinish() {
        // Each level gets the same two places, so FinishZ and TargetZ hold whichever level is
        // played. Every level must contain a FinishLine and a ShootTarget, since both results are
        // used directly.
        for (Gameplay::Level* level : levels) {
            level->Object().GetComponentInChildren<Gameplay::FinishLine>(true)->GetTransform().SetPosition(
                {0, 0, FinishZ});
            level->Object().GetComponentInChildren<Gameplay::ShootTarget>(true)->GetTransform().SetPosition(
                TargetPosition);
        }
    }
};

}  // namespace BrindleTest
