#pragma once
// What the game's own advert provider draws: the banner, and the full-screen
// advert (an interstitial or a rewarded video) over everything else. They are
// ordinary interface objects (canvases, images, texts, a button) in a scene of
// their own that the provider keeps, so they stay up across scene loads, are
// drawn above every scene canvas, and are tapped through the pointer like any
// button: the autopilot and the tests find the close button by its name.
//
// The overlay only shows and hides its pieces and says what was tapped; the
// provider (LocalAdService) decides when.

#include <string>
#include <string_view>

#include "Platform/Core/Scene.h"

namespace Platform {

class Button;
class Engine;
class Image;
class Text;
class Texture;

// A house advert: a thing of the game's own, with its picture and its name.
struct HouseAdvert {
    Texture* icon = nullptr;
    std::string title;
};

class AdOverlay {
public:
    // Names of the overlay's roots and of its close button.
    static constexpr std::string_view BannerName = "AdvertBanner";
    static constexpr std::string_view FullScreenName = "Advert";
    static constexpr std::string_view CloseButtonName = "AdvertClose";
    // Above every canvas of the game's scenes.
    static constexpr int BannerSortingOrder = 30000;
    static constexpr int FullScreenSortingOrder = 30001;
    // The banner's size in the design's units (1080 x 1920): a phone's strip
    // under the screens, whose lowest buttons stand 140 units up.
    static constexpr float BannerWidth = 960.0f;
    static constexpr float BannerHeight = 130.0f;

    explicit AdOverlay(Engine& engine);
    AdOverlay(const AdOverlay&) = delete;
    AdOverlay& operator=(const AdOverlay&) = delete;

    // The banner at the place the alignment flags give (AdAlignment).
    void ShowBanner(int alignment, const HouseAdvert& advert);
    bool BannerShown() const;

    // An interstitial: the house advert, its close button hidden for now.
    void ShowInterstitial(const HouseAdvert& advert);
    // A rewarded video: the house advert under a countdown of `seconds`.
    void ShowRewardedVideo(const HouseAdvert& advert, int seconds);
    void SetCountdown(int seconds);
    void ShowRewardEarned();
    void ShowCloseButton();
    bool CloseButtonShown() const;
    void HideFullScreen();
    bool FullScreenShown() const;

    // The close button was clicked since the last call.
    bool TakeCloseClick();

    // The overlay's own frame: starts for what was shown since the last one.
    void Step();

    // The drawn objects, for the tests and the autopilot as for a screen.
    GameObject& BannerRoot() const { return *m_BannerCanvas; }
    GameObject& FullScreenRoot() const { return *m_FullScreenCanvas; }

private:
    GameObject& MakeCanvas(std::string_view name, int sortingOrder);
    GameObject& MakeRect(std::string_view name, GameObject& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                         Vec2 position, Vec2 size);
    Image& MakeImage(std::string_view name, GameObject& parent, Vec2 anchor, Vec2 position, Vec2 size, Color color);
    Text& MakeText(std::string_view name, GameObject& parent, Vec2 anchor, Vec2 position, Vec2 size, int fontSize,
                   Color color);
    void BuildBanner();
    void BuildFullScreen();
    void ShowAdvert(const HouseAdvert& advert, Image& icon, Text& title);
    std::string TextOf(std::string_view id) const;

    Engine& m_Engine;
    Scene m_Scene;
    GameObject* m_BannerCanvas = nullptr;
    GameObject* m_BannerPanel = nullptr;
    Image* m_BannerIcon = nullptr;
    Text* m_BannerTitle = nullptr;
    Text* m_BannerLine = nullptr;
    Text* m_BannerTag = nullptr;
    GameObject* m_FullScreenCanvas = nullptr;
    Image* m_AdvertIcon = nullptr;
    Text* m_AdvertTitle = nullptr;
    Text* m_AdvertLine = nullptr;
    Text* m_AdvertTag = nullptr;
    Text* m_Countdown = nullptr;
    Text* m_CloseLabel = nullptr;
    GameObject* m_Close = nullptr;
    bool m_CloseClicked = false;
};

}  // namespace Platform
