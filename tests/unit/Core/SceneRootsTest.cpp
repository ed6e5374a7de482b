// The scene's top objects are kept between frames, since the screens and the
// autopilot ask for them every frame: each way an object becomes or stops
// being a top object must show at the next ask, in creation order.

#include <string>
#include <vector>

#include "Platform/Core/Engine.h"
#include "support/EngineFixture.h"

namespace {

using namespace Platform;

class SceneRootsTest : public BrindleTest::EngineFixture {
protected:
    std::vector<std::string> RootNames() {
        std::vector<GameObject*> roots;
        scene().GetRoots(roots);
        std::vector<std::string> names;
        for (const GameObject* root : roots) names.push_back(root->Name());
        return names;
    }
};

TEST_F(SceneRootsTest, FollowMakingReparentingAndDestroying) {
    GameObject& a = scene().CreateObject("A");
    GameObject& b = scene().CreateObject("B");
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"A", "B"}));

    GameObject& c = scene().CreateObject("C", &a.GetTransform());
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"A", "B"})) << "a child is no top object";

    b.GetTransform().SetParent(&a.GetTransform(), false);
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"A"})) << "re-parented below A";

    c.GetTransform().SetParent(nullptr, false);
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"A", "C"})) << "taken to the top, in creation order";
    EXPECT_EQ(scene().Find("C"), &c);

    scene().Destroy(a);
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"C"})) << "destroyed this frame";
    Step(1);
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"C"})) << "and gone at the end of it";
    EXPECT_EQ(scene().Find("A"), nullptr);
}

}  // namespace
