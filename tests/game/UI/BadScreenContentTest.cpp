// A screen authored without its fields (no progress store, no texts, no
// images) runs and shows nothing, with one warning naming the object and
// the field, never a crash.

#include "Platform/Content/PlatformTypes.h"
#include "UI/InGameUI.h"
#include "UI/LevelStartUI.h"
#include "UI/LoseUI.h"
#include "UI/RandomRewardUI.h"
#include "UI/RewardUnockUI.h"
#include "UI/WinUI.h"
#include "support/EngineFixture.h"

namespace {

using namespace Platform;
namespace UI = Dunro::Brindle::UI;

// Each case adds one screen component to an otherwise bare object, activates it, runs ten frames
// and then looks in the log for that screen's exact message. The table pairs every component with
// its warning, and the one parameterised test turns each row into a test named after it.
struct BareScreenCase {
    const char* name;
    void (*add)(GameObject& object);
    const char* warning;
};

// One instantiation per screen type gives functions of one common signature, which a plain
// function pointer in the table can hold.
template <class T>
void Add(GameObject& object) {
    object.AddComponent<T>();
}

const BareScreenCase BareScreens[] = {
    {"InGame", Add<UI::InGameUI>, "InGameUI on \"Bare\": m_DataStorage is not set"},
    {"PreLevel", Add<UI::LevelStartUI>, "LevelStartUI on \"Bare\": m_DataStorage is not set"},
    {"Win", Add<UI::WinUI>, "WinUI on \"Bare\": m_DataStorage is not set"},
    {"Lose", Add<UI::LoseUI>, "LoseUI on \"Bare\": m_DataStorage is not set"},
    {"RewardBoxes", Add<UI::RandomRewardUI>, "RandomRewardUI on \"Bare\": m_Items is not set"},
};

class BareScreenTest : public BrindleTest::EngineFixture, public ::testing::WithParamInterface<BareScreenCase> {};

TEST_P(BareScreenTest, OneWarningNamingTheObjectAndTheFieldAndNoCrash) {
    const BareScreenCase& c = GetParam();
    GameObject& object = scene().CreateHiddenObject("Bare");
    // The component goes on before the object is activated, so activation finds it already in
    // place.
    c.add(object);
    object.SetActive(true);
    Step(10);
    // Ten frames have run, so a screen that warned on every frame would count ten, not one.
    EXPECT_EQ(engine.GetLog().Count(c.warning), 1u)
        << (engine.GetLog().Lines().empty() ? std::string() : engine.GetLog().Lines().back().text);
    EXPECT_EQ(engine.GetLog().ErrorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(UI, BareScreenTest, ::testing::ValuesIn(BareScreens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
