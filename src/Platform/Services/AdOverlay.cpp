/*
 * Builds the banner and the full-screen advert once, in the constructor, as two hidden canvases in
 * a scene the overlay owns. After that the Show calls fill in pictures and texts, place the banner
 * and switch canvases on, while the hide call switches the full screen off again. Both kinds of
 * full-screen advert share one set of objects, so each show resets what the last one left. A tap
 * on the close button only sets a flag, which the provider collects through TakeCloseClick;
 * nothing here closes by itself.
 */
#include "Platform/Services/AdOverlay.h"

#include <utility>

#include "Platform/Core/Engine.h"
#include "Platform/Services/LocalizationService.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"

namespace Platform {

namespace {

constexpr Color BannerColour{0.12f, 0.16f, 0.30f, 1.0f};
constexpr Color BackdropColour{0.05f, 0.07f, 0.14f, 1.0f};
constexpr Color CardColour{0.18f, 0.24f, 0.45f, 1.0f};
constexpr Color CloseColour{0.90f, 0.30f, 0.25f, 1.0f};
constexpr Color TagColour{1.0f, 0.80f, 0.20f, 1.0f};
constexpr Color White{1.0f, 1.0f, 1.0f, 1.0f};

constexpr Vec2 Centre{0.5f, 0.5f};

// The alignment flags as a point of the screen: 0, 0.5 or 1 across and up.
Vec2 AnchorOf(int alignment) {
    // Starts from the centre, so the centre flags need no test of their own. Top | Right is 8 + 4
    // = 12 and gives (1, 1); Bottom | HorizontalCenter is 32 + 2 = 34 and gives (0.5, 0). When
    // opposite flags are both set, the later test wins: Right over Left, Bottom over Top.
    Vec2 anchor = Centre;
    if (alignment & AdAlignment::Left) anchor.x = 0.0f;
    if (alignment & AdAlignment::Right) anchor.x = 1.0f;
    if (alignment & AdAlignment::Top) anchor.y = 1.0f;
    if (alignment & AdAlignment::Bottom) anchor.y = 0.0f;
    return anchor;
}

}  // namespace

// The raw pointers filled in here point at objects that m_Scene holds, and the other methods use
// them without a null check, so both builds must run before anything else is called.
AdOverlay::AdOverlay(Engine& engine) : m_Engine(engine), m_Scene(engine, "Adverts", true) {
    BuildBanner();
    BuildFullScreen();
}

GameObject& AdOverlay::MakeCanvas(std::string_view name, int sortingOrder) {
    GameObject& object = m_Scene.CreateObject(std::string(name));
    auto* canvas = object.AddComponent<Canvas>();
    canvas->m_SortingOrder = sortingOrder;
    // As the game's screens: the whole design fits on any shape of screen.
    canvas->m_ScreenMatchMode = CanvasScreenMatchMode::Expand;
    // A canvas starts hidden, so its children can be built under it without showing; ShowBanner
    // and ShowInterstitial switch it on.
    object.SetActive(false);
    return object;
}

GameObject& AdOverlay::MakeRect(std::string_view name, GameObject& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                                Vec2 position, Vec2 size) {
    GameObject& object = m_Scene.CreateObject(std::string(name), &parent.GetTransform());
    auto* rect = object.AddComponent<RectTransform>();
    rect->m_AnchorMin = anchorMin;
    rect->m_AnchorMax = anchorMax;
    rect->m_Pivot = pivot;
    rect->m_AnchoredPosition = position;
    rect->m_SizeDelta = size;
    return object;
}

Image& AdOverlay::MakeImage(std::string_view name, GameObject& parent, Vec2 anchor, Vec2 position, Vec2 size,
                            Color color) {
    // One anchor serves as both minimum and maximum, so the size given is the image's real size
    // and the position is its centre's distance from that point of the parent.
    auto* image = MakeRect(name, parent, anchor, anchor, Centre, position, size).AddComponent<Image>();
    image->SetColor(color);
    return *image;
}

Text& AdOverlay::MakeText(std::string_view name, GameObject& parent, Vec2 anchor, Vec2 position, Vec2 size,
                          int fontSize, Color color) {
    auto* text = MakeRect(name, parent, anchor, anchor, Centre, position, size).AddComponent<Text>();
    text->m_FontSize = fontSize;
    text->m_Alignment = TextAnchor::MiddleCenter;
    text->SetColor(color);
    return *text;
}

// A strip of the game's own: the item's picture, its name and the advert's line.
void AdOverlay::BuildBanner() {
    m_BannerCanvas = &MakeCanvas(BannerName, BannerSortingOrder);
    // This bottom-centre place is only a start: ShowBanner sets the anchors and the pivot anew
    // each time.
    m_BannerPanel = &MakeRect("Banner", *m_BannerCanvas, Vec2{0.5f, 0.0f}, Vec2{0.5f, 0.0f}, Vec2{0.5f, 0.0f},
                              Vec2{0.0f}, Vec2{BannerWidth, BannerHeight});
    m_BannerPanel->AddComponent<Image>()->SetColor(BannerColour);
    // Across the 960 units the icon takes 25 to 135, the two texts 200 to 840 and the tag 870 to
    // 950. Up the 130 units the line takes 9 to 65 and the title 65 to 121, so a larger box would
    // overlap its neighbour.
    m_BannerIcon = &MakeImage("Icon", *m_BannerPanel, Vec2{0.0f, 0.5f}, Vec2{80.0f, 0.0f}, Vec2{110.0f}, White);
    m_BannerTitle = &MakeText("Title", *m_BannerPanel, Centre, Vec2{40.0f, 28.0f}, Vec2{640.0f, 56.0f}, 42, White);
    m_BannerLine = &MakeText("Line", *m_BannerPanel, Centre, Vec2{40.0f, -28.0f}, Vec2{640.0f, 56.0f}, 32, White);
    m_BannerTag =
        &MakeText("Tag", *m_BannerPanel, Vec2{1.0f, 0.5f}, Vec2{-50.0f, 0.0f}, Vec2{80.0f, 60.0f}, 34, TagColour);
}

// The whole screen, which takes every tap: the item on a card, the
// countdown above it and the close button in the upper right corner, away
// from the lower part of the screen where a tap starts a level.
void AdOverlay::BuildFullScreen() {
    // One sorting step above the banner, so a banner that is still shown lies underneath.
    m_FullScreenCanvas = &MakeCanvas(FullScreenName, FullScreenSortingOrder);
    // Anchors at opposite corners with a zero size stretch the backdrop over the whole canvas,
    // whatever the screen's shape.
    GameObject& backdrop =
        MakeRect("Backdrop", *m_FullScreenCanvas, Vec2{0.0f}, Vec2{1.0f}, Centre, Vec2{0.0f}, Vec2{0.0f});
    backdrop.AddComponent<Image>()->SetColor(BackdropColour);
    Image& card = MakeImage("Card", backdrop, Centre, Vec2{0.0f, 0.0f}, Vec2{860.0f, 900.0f}, CardColour);
    // Heights count from the card's centre, with its edges at 450 and -450: the icon takes 370 to
    // -130, the title -180 to -280 and the line -295 to -385.
    m_AdvertIcon = &MakeImage("Icon", card.Object(), Centre, Vec2{0.0f, 120.0f}, Vec2{500.0f}, White);
    m_AdvertTitle = &MakeText("Title", card.Object(), Centre, Vec2{0.0f, -230.0f}, Vec2{800.0f, 100.0f}, 72, White);
    m_AdvertLine = &MakeText("Line", card.Object(), Centre, Vec2{0.0f, -340.0f}, Vec2{800.0f, 90.0f}, 40, White);
    m_AdvertTag =
        &MakeText("Tag", backdrop, Vec2{0.0f, 1.0f}, Vec2{120.0f, -110.0f}, Vec2{160.0f, 80.0f}, 48, TagColour);
    m_Countdown =
        &MakeText("Countdown", backdrop, Vec2{0.5f, 1.0f}, Vec2{0.0f, -300.0f}, Vec2{860.0f, 120.0f}, 64, White);
    Image& close = MakeImage(CloseButtonName, backdrop, Vec2{1.0f, 1.0f}, Vec2{-150.0f, -130.0f}, Vec2{220.0f, 150.0f},
                             CloseColour);
    m_Close = &close.Object();
    // The listener holds this overlay's address, which stays right because the overlay cannot be
    // copied. It only notes the click, so the advert's state changes in the provider's step and
    // not in the middle of pointer handling.
    m_Close->AddComponent<Button>()->onClick.AddListener([this] { m_CloseClicked = true; });
    m_CloseLabel = &MakeText("Label", *m_Close, Centre, Vec2{0.0f}, Vec2{200.0f, 130.0f}, 48, White);
    m_Close->SetActive(false);
}

void AdOverlay::ShowBanner(int alignment, const HouseAdvert& advert) {
    const Vec2 anchor = AnchorOf(alignment);
    auto* rect = m_BannerPanel->GetComponent<RectTransform>();
    // With the pivot equal to the anchor, the panel's own corner or edge sits on the same one of
    // the screen, so the strip stays inside it: (1, 1) puts its upper right corner in the
    // screen's.
    rect->m_AnchorMin = rect->m_AnchorMax = rect->m_Pivot = anchor;
    ShowAdvert(advert, *m_BannerIcon, *m_BannerTitle);
    m_BannerLine->m_Text = TextOf("ADVERT_HOUSE_LINE");
    m_BannerTag->m_Text = TextOf("ADVERT_TAG");
    m_BannerCanvas->SetActive(true);
}

bool AdOverlay::BannerShown() const { return m_BannerCanvas->ActiveSelf(); }

void AdOverlay::ShowAdvert(const HouseAdvert& advert, Image& icon, Text& title) {
    icon.m_Sprite = advert.icon;
    // Without a picture the icon's object is hidden; the next advert that has one shows it again.
    icon.Object().SetActive(advert.icon != nullptr);
    title.m_Text = advert.title;
}

void AdOverlay::ShowInterstitial(const HouseAdvert& advert) {
    ShowAdvert(advert, *m_AdvertIcon, *m_AdvertTitle);
    m_AdvertLine->m_Text = TextOf("ADVERT_HOUSE_LINE");
    m_AdvertTag->m_Text = TextOf("ADVERT_TAG");
    m_CloseLabel->m_Text = TextOf("ADVERT_CLOSE");
    // The countdown text and the close button may be left from an earlier advert, and an old click
    // would close this one at once, so all three are reset before the canvas is shown.
    m_Countdown->m_Text.clear();
    m_Close->SetActive(false);
    m_CloseClicked = false;
    m_FullScreenCanvas->SetActive(true);
}

void AdOverlay::ShowRewardedVideo(const HouseAdvert& advert, int seconds) {
    // Takes over the interstitial's reset and texts, then replaces the line and fills the
    // countdown, so this call has to come first.
    ShowInterstitial(advert);
    m_AdvertLine->m_Text = TextOf("ADVERT_WATCH_LINE");
    SetCountdown(seconds);
}

void AdOverlay::SetCountdown(int seconds) {
    // The seconds come after the words as they are read: on the left of a line read from the right.
    const std::string words = TextOf("ADVERT_REWARD_IN");
    const std::string number = std::to_string(seconds);
    const bool fromTheRight = TextOf(LocalizationService::AlignmentId) == "RTL";
    // With 3 seconds left this gives the words, a space and "3", or "3", a space and the words for
    // a language whose alignment text is "RTL".
    m_Countdown->m_Text = fromTheRight ? number + " " + words : words + " " + number;
}

void AdOverlay::ShowRewardEarned() { m_Countdown->m_Text = TextOf("ADVERT_REWARD_EARNED"); }

void AdOverlay::ShowCloseButton() { m_Close->SetActive(true); }

// Asks about the whole hierarchy, so the answer is also false while the full-screen canvas is
// hidden.
bool AdOverlay::CloseButtonShown() const { return m_Close->ActiveInHierarchy(); }

void AdOverlay::HideFullScreen() {
    m_Close->SetActive(false);
    m_FullScreenCanvas->SetActive(false);
    m_CloseClicked = false;
}

bool AdOverlay::FullScreenShown() const { return m_FullScreenCanvas->ActiveSelf(); }

// Reads and clears the flag in one go, so one click is reported once; clicks made between two
// calls count as one.
bool AdOverlay::TakeCloseClick() { return std::exchange(m_CloseClicked, false); }

void AdOverlay::Step() { m_Scene.RunStarts(); }

// Looked up at each show, so a change of language reaches an advert when its texts are next set.
std::string AdOverlay::TextOf(std::string_view id) const { return m_Engine.Localization().GetText(id); }

}  // namespace Platform
