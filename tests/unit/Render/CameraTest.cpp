/*
 * Checks the camera's conversions between world points, screen pixels and rays against each other
 * and against its matrices. The parameterised tests set the input's screen size in SetUp and then
 * build one tilted camera, so every relation is tried on tall, wide, square and one-pixel screens.
 * The lens tests use a camera left at the origin instead and change the screen and lens between
 * calls, which works only because results follow the current values.
 */
#include <gtest/gtest.h>

#include <string>

#include "Platform/Render/Camera.h"
#include "support/EngineFixture.h"

namespace {

using namespace Platform;

struct ScreenCase {
    const char* name;
    int width;
    int height;
};

class CameraTest : public BrindleTest::EngineFixture, public ::testing::WithParamInterface<ScreenCase> {
protected:
    // The follow camera's far framing: above and behind, looking down 25 degrees.
    Camera& FollowCamera() {
        GameObject& object = scene().CreateObject("Main Camera");
        object.GetTransform().SetPositionAndRotation(Vec3{0.8f, 5.0f, -4.0f},
                                                     Math::EulerDegrees(Vec3{25.0f, 0.0f, 0.0f}));
        return *object.AddComponent<Camera>();
    }
    // The camera takes its aspect and pixel scale from the input's screen size, so this is set
    // before a test asks it for anything.
    void SetUp() override { engine.GetInput().SetScreenSize(GetParam().width, GetParam().height); }
    Vec2 Size() const { return Vec2{static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)}; }
};

TEST_P(CameraTest, WorldToScreenAndTheScreenRayMeetAgain) {
    const Camera& camera = FollowCamera();
    for (const Vec3 world : {Vec3{0.0f, 0.0f, 6.0f}, Vec3{-3.0f, 1.0f, 12.0f}, Vec3{2.5f, 0.2f, 3.0f}}) {
        const Vec3 screen = camera.WorldToScreenPoint(world);
        const Ray ray = camera.ScreenPointToRay(screen);
        // The point lies on the ray through its own pixel, at its depth.
        const float along = glm::dot(world - ray.origin, ray.direction);
        // With a direction of length 1, the dot product above gives the ray's nearest point to the
        // world point, so this length is the gap between the two.
        EXPECT_LT(glm::length(ray.GetPoint(along) - world), 1e-3f) << world.x << ", " << world.y << ", " << world.z;
        // The z of a screen point is the distance along the camera's forward axis, counted from
        // the camera's position and not from the near plane. It is not the straight-line distance:
        // a point off to the side has a smaller z than that.
        EXPECT_NEAR(screen.z, glm::dot(world - camera.GetTransform().Position(), camera.GetTransform().Forward()),
                    1e-3f);
    }
}

TEST_P(CameraTest, TheRayThroughTheScreenCentreRunsAlongTheCameraForward) {
    const Camera& camera = FollowCamera();
    const Ray ray = camera.ScreenPointToRay(Vec3{Size() * 0.5f, 0.0f});
    const Vec3 forward = camera.GetTransform().Forward();
    EXPECT_LT(glm::length(ray.direction - forward), 1e-5f);
    // It starts on the near plane.
    EXPECT_NEAR(glm::dot(ray.origin - camera.GetTransform().Position(), forward), camera.m_NearClipPlane, 1e-5f);
}

TEST_P(CameraTest, PixelsCountFromTheLowerLeft) {
    const Camera& camera = FollowCamera();
    const Transform& t = camera.GetTransform();
    // A point on the forward axis lands at the screen's centre, so one unit up and one to the
    // right must raise both pixel coordinates above half the size.
    const Vec3 ahead = t.Position() + t.Forward() * 10.0f;
    const Vec3 aboveRight = camera.WorldToScreenPoint(ahead + t.Up() + t.Right());
    EXPECT_GT(aboveRight.x, Size().x * 0.5f);
    EXPECT_GT(aboveRight.y, Size().y * 0.5f);
    // The lower left corner's ray points down and to the left of the forward axis.
    const Ray corner = camera.ScreenPointToRay(Vec3{0.0f, 0.0f, 0.0f});
    // Only the signs are checked, since the angles depend on the shape of the screen.
    EXPECT_LT(glm::dot(corner.direction, t.Right()), 0.0f);
    EXPECT_LT(glm::dot(corner.direction, t.Up()), 0.0f);
}

TEST_P(CameraTest, MatricesAgreeWithTheScreenPoint) {
    const Camera& camera = FollowCamera();
    const Vec3 world{1.0f, 0.5f, 9.0f};
    const Vec4 clip = camera.ProjectionMatrix() * camera.ViewMatrix() * Vec4{world, 1.0f};
    // Dividing by w gives -1 to 1 across the screen, which is moved to 0 to 1 and scaled to
    // pixels: 0 on a 1080-wide screen becomes 540. The y is not flipped, because rows count from
    // the bottom.
    const Vec2 pixels = (Vec2{clip} / clip.w * 0.5f + 0.5f) * Size();
    const Vec3 screen = camera.WorldToScreenPoint(world);
    EXPECT_NEAR(pixels.x, screen.x, 0.05f);
    EXPECT_NEAR(pixels.y, screen.y, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Screens, CameraTest,
                         ::testing::Values(ScreenCase{"Portrait1080x1920", 1080, 1920},
                                           ScreenCase{"Landscape1920x1080", 1920, 1080},
                                           ScreenCase{"Square512", 512, 512}, ScreenCase{"Tiny1x1", 1, 1}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

class CameraLensTest : public BrindleTest::EngineFixture {};

TEST_F(CameraLensTest, AspectFollowsTheScreenAndTheLensSetsTheFraming) {
    // The camera stands at the origin looking along +z, and its field of view is left at its
    // default.
    Camera& camera = *scene().CreateObject("Camera").AddComponent<Camera>();
    engine.GetInput().SetScreenSize(1080, 1920);
    EXPECT_FLOAT_EQ(camera.Aspect(), 1080.0f / 1920.0f);
    // A point 1 unit up at 10 units ahead, with a 60 degree lens: tan(30) * 10 is the half height.
    const float halfHeight = std::tan(30.0f * Math::Deg2Rad) * 10.0f;
    EXPECT_NEAR(camera.WorldToScreenPoint(Vec3{0.0f, halfHeight, 10.0f}).y, 1920.0f, 0.05f);
    engine.GetInput().SetScreenSize(1920, 1080);
    EXPECT_FLOAT_EQ(camera.Aspect(), 1920.0f / 1080.0f);
    // The field of view is vertical: the same point stays on the top edge when the screen turns
    // from tall to wide.
    EXPECT_NEAR(camera.WorldToScreenPoint(Vec3{0.0f, halfHeight, 10.0f}).y, 1080.0f, 0.05f);
    // Narrowing the lens, as the follow camera does near the finish, pushes the point off the top.
    camera.m_FieldOfView = 30.0f;
    // At 30 degrees half the height is tan(15) * 10 = 2.68, so the point at 5.77 lands near pixel
    // 1704 of 1080.
    EXPECT_GT(camera.WorldToScreenPoint(Vec3{0.0f, halfHeight, 10.0f}).y, 1080.0f);
}

TEST_F(CameraLensTest, DegenerateLensesAndPointsGiveNumbers) {
    Camera& camera = *scene().CreateObject("Camera").AddComponent<Camera>();
    // Each setting here could put a zero into a division: an empty screen in the aspect, a lens of
    // no angle in the projection. The clip planes are negative and in the wrong order as well.
    engine.GetInput().SetScreenSize(0, 0);
    camera.m_FieldOfView = 0.0f;
    camera.m_NearClipPlane = -1.0f;
    camera.m_FarClipPlane = -5.0f;
    // This point is level with the camera, at depth 0, where a plain perspective divide would
    // fail.
    const Vec3 onTheLens = camera.WorldToScreenPoint(Vec3{1.0f, 0.0f, 0.0f});
    const Ray ray = camera.ScreenPointToRay(Vec3{3.0f, 4.0f, 0.0f});
    const Mat4 projection = camera.ProjectionMatrix();
    // The values themselves are left open; they only have to be finite.
    for (float v : {onTheLens.x, onTheLens.y, onTheLens.z, ray.origin.x, ray.direction.z, projection[0][0],
                    projection[2][2], projection[3][2]})
        EXPECT_TRUE(std::isfinite(v));
    // A screen of 0 by 0 counts as square.
    EXPECT_FLOAT_EQ(camera.Aspect(), 1.0f);
}

}  // namespace
