// The reward boxes in the real game scene, opened by the win screen's
// continue with three gold bars: three taps open three boxes, each saved at
// once; the best reward is an item not yet owned; the odds of the draw.

#include <array>

#include "Data/Ball.h"
#include "Data/Items.h"
#include "Data/Outfit.h"
#include "Data/PlayerSkin.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Render/ParticleEffect.h"
#include "Platform/UI/RectTransform.h"
#include "UI/RandomRewardUI.h"
#include "game/UI/ScreenFixture.h"

namespace ScreenTest {
namespace {

using Dunro::Brindle::UI::RandomRewardUI;

constexpr const char* Boxes = "UI/RandomRewardUI";

// Boxes count from 0, so box 0 is "UI/RandomRewardUI/Boxes/Box_0".
std::string BoxPath(int box) { return std::string(Boxes) + "/Boxes/Box_" + std::to_string(box); }

class RandomRewardUITest : public ScreenFixture {
protected:
    // The win screen and its taps have already made sounds. Clearing the record lets a test count
    // from zero, as the one that expects exactly one "Pick1" does.
    void OpenBoxes() {
        OpenRewardBoxes();
        engine.GetAudio().ClearRecord();
    }
    RandomRewardUI& Screen() { return Get<RandomRewardUI>(Boxes); }
    // Coin boxes hold 0, 1 or 2, worth 10, 20 or 30 coins; the best box holds Content_BestReward.
    int Content(int box) { return Screen().m_RewardIndex[static_cast<std::size_t>(box)]; }
    // Gives -1 when every box holds coins, which is the case once every item is owned.
    int BestBox() {
        for (int box = 0; box < RandomRewardUI::BoxCount; ++box)
            if (Content(box) == RandomRewardUI::Content_BestReward) return box;
        return -1;
    }
    // In ascending box order, so tests open the same boxes for the same draw. The best box is left
    // out.
    std::vector<int> CoinBoxes() {
        std::vector<int> boxes;
        for (int box = 0; box < RandomRewardUI::BoxCount; ++box)
            if (Content(box) != RandomRewardUI::Content_BestReward) boxes.push_back(box);
        return boxes;
    }
    // Returns the live list by reference, so a test can look at it before and after a tap. A kind
    // that is neither outfit nor skin is taken as balls.
    std::vector<bool>& Unlocks(int kind) {
        return kind == RandomRewardUI::Reward_Outfit ? Store().Unlocks_Outfits
               : kind == RandomRewardUI::Reward_Skin ? Store().Unlocks_Skins
                                                     : Store().Unlocks_Balls;
    }

    // The draw of a fresh reward screen under `seed`: a copy of the screen,
    // shown for one frame. The copy before it goes.
    RandomRewardUI& Draw(std::uint64_t seed) {
        // The old copy goes first, so a reference returned by an earlier Draw must not be used
        // after the next one.
        if (m_Copy) engine.Destroy(*m_Copy);
        // Seeded before the copy is made, so its draw depends on the seed and on the unlocks, not
        // on the draws before it.
        engine.GetRandom().Seed(seed);
        m_Copy = &engine.Instantiate(Find(Boxes), &Find("UI").GetTransform());
        Frames();
        return *m_Copy->GetComponent<RandomRewardUI>();
    }
    // Leaves the reward screen switched on and started, since this is the object that Draw copies.
    // Unlocks changed after this call still count for the copies, which draw afresh.
    void StartWithBoxesHidden() {
        StartGame();
        Find(Boxes).SetActive(true);
        Frames();
    }

    GameObject* m_Copy = nullptr;
};

TEST_F(RandomRewardUITest, ThreeTapsOpenThreeBoxesEachSavedAtOnceAndAFourthTapDoesNothing) {
    OpenBoxes();
    EXPECT_FALSE(Shown(std::string(Boxes) + "/Continue"));
    // Listed before any tap and without the best box, so each tap below must add coins.
    const std::vector<int> coinBoxes = CoinBoxes();
    // Three boxes to open and a fourth that must stay closed.
    ASSERT_GE(coinBoxes.size(), 4u);
    const auto& burst = Get<ParticleEffect>(std::string(Boxes) + "/BoxBurst");
    const auto& goldBurst = Get<ParticleEffect>(std::string(Boxes) + "/GoldBurst");
    for (int opened = 0; opened < 3; ++opened) {
        const int box = coinBoxes[static_cast<std::size_t>(opened)];
        const int coins = Store().Coin;
        const std::size_t picks = Played("Pick1");
        ASSERT_TRUE(Tap(BoxPath(box))) << box;
        // Content 0 gives 10 coins, 1 gives 20 and 2 gives 30.
        EXPECT_EQ(Store().Coin, coins + 10 * (Content(box) + 1)) << box;
        EXPECT_EQ(engine.Preferences().GetInt("Coin"), Store().Coin) << "saved at once";
        EXPECT_EQ(Played("Pick1"), picks + 1);
        EXPECT_FALSE(Shown(BoxPath(box) + "/Closed"));
        EXPECT_TRUE(Shown(BoxPath(box) + "/Content"));
        // Gold bars are spent in the order of the taps, whichever box is opened, so the index is
        // the tap's and not the box's.
        EXPECT_EQ(Screen().m_GoldImages[static_cast<std::size_t>(opened)]->Color(), RandomRewardUI::SpentGold);
        EXPECT_EQ(burst.PlayCount(), opened + 1);
        const Vec2 burstAt = burst.GetComponent<RectTransform>()->ScreenCenter();
        // The closed picture is hidden by now, but its rectangle still marks where the box stands.
        const Vec2 boxAt = Get<RectTransform>(BoxPath(box) + "/Closed").ScreenCenter();
        EXPECT_NEAR(burstAt.x, boxAt.x, 0.01f);
        EXPECT_NEAR(burstAt.y, boxAt.y, 0.01f);
        EXPECT_EQ(goldBurst.PlayCount(), opened + 1);
        const Vec2 goldBurstAt = goldBurst.GetComponent<RectTransform>()->ScreenCenter();
        const Vec2 goldAt =
            Screen().m_GoldImages[static_cast<std::size_t>(opened)]->GetComponent<RectTransform>()->ScreenCenter();
        EXPECT_NEAR(goldBurstAt.x, goldAt.x, 0.01f) << "on the gold bar just spent";
        EXPECT_NEAR(goldBurstAt.y, goldAt.y, 0.01f);
        EXPECT_EQ(Shown(std::string(Boxes) + "/Continue"), opened == 2);
    }

    const int fourth = coinBoxes[3];
    const int coins = Store().Coin;
    const std::size_t picks = Played("Pick1");
    // Leaves an unsaved change behind. A save would flush it, so finding it still unflushed after
    // the tap proves that nothing was saved.
    engine.Preferences().SetString("Probe", "unsaved");
    // The tap reaches the box, as the true result shows; it is the screen that ignores it once
    // three are open.
    ASSERT_TRUE(Tap(BoxPath(fourth)));
    EXPECT_EQ(Store().Coin, coins);
    EXPECT_EQ(Played("Pick1"), picks);
    EXPECT_TRUE(engine.Preferences().HasUnflushedChanges()) << "no save";
    EXPECT_TRUE(Shown(BoxPath(fourth) + "/Closed"));
    EXPECT_EQ(Screen().m_RewardCounter, 3);
}

TEST_F(RandomRewardUITest, ASecondTapOnAnOpenBoxDoesNothing) {
    OpenBoxes();
    const int box = CoinBoxes().front();
    ASSERT_TRUE(Tap(BoxPath(box)));
    const int coins = Store().Coin;
    ASSERT_TRUE(Tap(BoxPath(box)));
    EXPECT_EQ(Store().Coin, coins);
    EXPECT_EQ(Screen().m_RewardCounter, 1);
    EXPECT_EQ(Played("Pick1"), 1u);
}

TEST_F(RandomRewardUITest, TheBestRewardIsUnownedAndOwnedAtOnceButNotChosen) {
    OpenBoxes();
    // Kind, index and the chosen items are noted before the tap, so that what it changes can be
    // told from what it leaves alone.
    const int kind = Screen().m_BestRewardType;
    const auto index = static_cast<std::size_t>(Screen().m_BestRewardIndex);
    // Guards the lookups below. An index of -1 would turn into a huge unsigned number and fail
    // here too.
    ASSERT_LT(index, Unlocks(kind).size());
    EXPECT_FALSE(Unlocks(kind)[index]);
    const int chosen[] = {Store().Outfit, Store().Skin, Store().Ball};
    ASSERT_TRUE(Tap(BoxPath(BestBox())));
    EXPECT_TRUE(Unlocks(kind)[index]);
    // The order has to match the numbers of the reward kinds, as the kind is the index. For outfit
    // 7 the key is "Unlocks_Outfits7".
    const char* keys[] = {"Unlocks_Outfits", "Unlocks_Skins", "Unlocks_Balls"};
    EXPECT_EQ(engine.Preferences().GetInt(keys[kind] + std::to_string(index)), 1) << "saved at once";
    EXPECT_EQ(Store().Outfit, chosen[0]);
    EXPECT_EQ(Store().Skin, chosen[1]);
    EXPECT_EQ(Store().Ball, chosen[2]);
}

TEST_F(RandomRewardUITest, ContinuePlaysNoSoundAndTheNextLevelFollowsOneSecondLater) {
    OpenBoxes();
    // Any three boxes will do, the best one included: Continue needs three openings, whatever they
    // hold.
    for (int box : {0, 1, 2}) ASSERT_TRUE(Tap(BoxPath(box)));
    // Counts every sound rather than one name, so a sound of any kind would show.
    const std::size_t sounds = engine.GetAudio().Played().size();
    ASSERT_TRUE(Tap(std::string(Boxes) + "/Continue"));
    EXPECT_EQ(engine.GetAudio().Played().size(), sounds) << "no sound";
    EXPECT_EQ(Get<Animator>("UI/Transition").TriggerCount("TransitionOut"), 1);
    RunSeconds(1.0);
    // One more frame after the second, so the reloaded scene has started before its state is read.
    Frames();
    EXPECT_EQ(GameControl::Current()->m_LevelNumber, 1);
    EXPECT_EQ(Store().GoldBar, 0);
    EXPECT_FALSE(Shown(Boxes));
}

TEST_F(RandomRewardUITest, WithOneOutfitLeftAndTheOutfitKindDrawnThatOutfitIsTheBestReward) {
    StartWithBoxesHidden();
    Store().Unlocks_Outfits.assign(Store().Unlocks_Outfits.size(), true);
    Store().Unlocks_Outfits[7] = false;
    int outfitDraws = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        const RandomRewardUI& draw = Draw(seed);
        // The kind is drawn as well, so seeds that gave a skin or a ball say nothing about outfit
        // 7.
        if (draw.m_BestRewardType != RandomRewardUI::Reward_Outfit) continue;
        ++outfitDraws;
        EXPECT_EQ(draw.m_BestRewardIndex, 7) << seed;
    }
    // Keeps the test from passing without a single outfit drawn. A third of 40 seeds would be
    // about 13, so more than 5 leaves room for chance.
    EXPECT_GT(outfitDraws, 5);
}

// First only the outfits are all owned, and a best reward of another kind must still turn up. Then
// skins and balls go too, and no screen may offer one.
TEST_F(RandomRewardUITest, AKindOwnedWhollyGivesWayToAnotherAndEverythingOwnedGivesCoinsOnly) {
    StartWithBoxesHidden();
    Store().Unlocks_Outfits.assign(Store().Unlocks_Outfits.size(), true);
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        const RandomRewardUI& draw = Draw(seed);
        // Stops the test if no reward was drawn, because the lookup below needs a valid kind and
        // index.
        ASSERT_TRUE(draw.HasBestReward());
        EXPECT_NE(draw.m_BestRewardType, RandomRewardUI::Reward_Outfit) << seed;
        EXPECT_FALSE(Unlocks(draw.m_BestRewardType)[static_cast<std::size_t>(draw.m_BestRewardIndex)]) << seed;
    }
    Store().Unlocks_Skins.assign(Store().Unlocks_Skins.size(), true);
    Store().Unlocks_Balls.assign(Store().Unlocks_Balls.size(), true);
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        const RandomRewardUI& draw = Draw(seed);
        EXPECT_FALSE(draw.HasBestReward());
        for (int content : draw.m_RewardIndex) EXPECT_LT(content, RandomRewardUI::Content_BestReward) << seed;
    }
}

TEST_F(RandomRewardUITest, OverManySeedsEachKindAndEachCoinAmountComesAThirdOfTheTime) {
    StartWithBoxesHidden();
    // The seeds are fixed, so the counts are the same on each run. The tolerances allow for
    // chance: a kind is expected 500 times, give or take 60, and a box holds the best reward about
    // 167 times, give or take 45.
    constexpr int Seeds = 1500;
    std::array<int, 3> kinds{};
    std::array<int, 3> amounts{};
    std::array<int, 9> bestBoxes{};
    int coinBoxes = 0;
    for (std::uint64_t seed = 1; seed <= Seeds; ++seed) {
        const RandomRewardUI& draw = Draw(seed);
        // Used as an index without a check: some item must still be unowned, so that each screen
        // has a best reward.
        ++kinds[static_cast<std::size_t>(draw.m_BestRewardType)];
        for (int box = 0; box < RandomRewardUI::BoxCount; ++box) {
            const int content = draw.m_RewardIndex[static_cast<std::size_t>(box)];
            if (content == RandomRewardUI::Content_BestReward) {
                ++bestBoxes[static_cast<std::size_t>(box)];
            } else {
                ++amounts[static_cast<std::size_t>(content)];
                ++coinBoxes;
            }
        }
    }
    // Nine boxes less one best reward leave eight, so 1500 screens give 12000 coin boxes. The
    // amounts are measured against that total.
    EXPECT_EQ(coinBoxes, 8 * Seeds) << "one best reward a screen";
    for (int kind : kinds) EXPECT_NEAR(kind / double(Seeds), 1.0 / 3.0, 0.04);
    for (int amount : amounts) EXPECT_NEAR(amount / double(coinBoxes), 1.0 / 3.0, 0.02);
    for (int box : bestBoxes) EXPECT_NEAR(box / double(Seeds), 1.0 / 9.0, 0.03);
}

struct PictureCase {
    const char* name;
    LanguageCode language;
    bool english;
};

class RewardPictureTest : public RandomRewardUITest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(RewardPictureTest, CoinBoxesShowTheLanguagesPicturesAndTheBestBoxTheItemsIcon) {
    // The language is switched before the scene starts, so the screen picks its pictures with the
    // language already set.
    ASSERT_TRUE(engine.Localization().SwitchLanguage(GetParam().language));
    StartGame();
    // All items share one borrowed picture, so the expected icon is known whichever item is drawn.
    Texture* icon = Get<RandomRewardUI>(Boxes).m_GoldSprites[0];
    for (auto* outfit : GameControl::Current()->m_Items->m_Outfits) outfit->m_Icon = icon;
    for (auto* skin : GameControl::Current()->m_Items->m_PlayerSkins) skin->m_Icon = icon;
    for (auto* ball : GameControl::Current()->m_Items->m_balls) ball->m_Icon = icon;
    // Shown only after the icons are in place, since the best box takes its item's icon when the
    // screen sets up.
    Find(Boxes).SetActive(true);
    Frames();
    const RandomRewardUI& screen = Screen();
    const auto& pictures = GetParam().english ? screen.m_RewardSprites_En : screen.m_RewardSprites;
    for (int box = 0; box < RandomRewardUI::BoxCount; ++box) {
        const Texture* shown = screen.m_RewardImages[static_cast<std::size_t>(box)]->m_Sprite;
        const int content = Content(box);
        EXPECT_EQ(shown,
                  content == RandomRewardUI::Content_BestReward ? icon : pictures[static_cast<std::size_t>(content)])
            << box;
        // The picture is already set at this point, though the content stays hidden until a tap.
        EXPECT_FALSE(Shown(BoxPath(box) + "/Content")) << "hidden until opened";
    }
}

INSTANTIATE_TEST_SUITE_P(UI, RewardPictureTest,
                         ::testing::Values(PictureCase{"English", LanguageCode::EN, true},
                                           PictureCase{"Persian", LanguageCode::FA, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ScreenTest
