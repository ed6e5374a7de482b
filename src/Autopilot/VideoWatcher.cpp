#include "Autopilot/VideoWatcher.h"

#include "Autopilot/ScreenView.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Transform.h"
#include "Platform/Services/AdOverlay.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"

namespace Brindle {

namespace {

// Once a video button was tapped, this long without it being drawn means it never will be.
constexpr double GiveUpSeconds = 2.0;

const Platform::GameObject* FindBelow(const Platform::Transform& parent, std::string_view name) {
    for (const Platform::Transform* child : parent.Children()) {
        if (child->Object().Name() == name) return &child->Object();
        if (const Platform::GameObject* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

VideoWatcher::Turn VideoWatcher::Look(const ScreenView& screens, std::string_view screen, std::string_view videoButton,
                                      double clock, double reactionSeconds) {
    if (screen != m_Screen) {
        m_Screen = screen;
        m_Stage = screen.empty() ? Stage::Idle : (m_WatchVideos ? Stage::Before : Stage::Done);
        m_ShownSince = clock;
        m_SatThrough = false;
    }
    if (ShownCanvas(Platform::AdOverlay::FullScreenName)) return SitThrough();
    if (m_InAdvert) {
        m_InAdvert = false;
        if (m_Stage == Stage::Asked) {
            m_Stage = Stage::Done;
            m_SatThrough = true;
            ++m_VideosWatched;
        }
    }
    switch (m_Stage) {
        case Stage::Idle:
            return {};
        case Stage::Before:
            return AskForVideo(screens, screen, videoButton, clock, reactionSeconds);
        case Stage::Asked:
            // No advert came with the click: none was loaded, or there was no network.
            if (++m_FramesSinceAsked > NoAdvertFrames) m_Stage = Stage::Done;
            return {m_Stage == Stage::Asked, std::nullopt};
        case Stage::Done:
            // A skip that paid brings the win screen in a moment: no retry meanwhile.
            return {m_SatThrough && videoButton == LoseVideoButton, std::nullopt};
    }
    return {};
}

// Every frame of the advert; the close button is tapped as soon as it is drawn.
VideoWatcher::Turn VideoWatcher::SitThrough() {
    if (!m_InAdvert) m_FramesSinceCloseTap = CloseRetryFrames;
    m_InAdvert = true;
    const Platform::Button* close = ShownButton(Platform::AdOverlay::CloseButtonName);
    const std::optional<Platform::Vec2> point = close ? m_Engine.GetUI().TapPoint(*close) : std::nullopt;
    if (!point || ++m_FramesSinceCloseTap < CloseRetryFrames) return {true, std::nullopt};
    m_FramesSinceCloseTap = 0;
    return {true, point};
}

VideoWatcher::Turn VideoWatcher::AskForVideo(const ScreenView& screens, std::string_view screen,
                                             std::string_view videoButton, double clock, double reactionSeconds) {
    // Two frames (the tap and its click) before the autopilot would go on, so
    // that the video, which stops the clock, leaves the game's own timing as
    // it would be without it: the same seed plays the same game.
    const Platform::Time& time = m_Engine.GetTime();
    if (time.ClockAfterFrames(time.DeltaTime(), TapFrames) < m_ShownSince + reactionSeconds)
        return {true, std::nullopt};
    if (const std::optional<Platform::Vec2> point = screens.TapPoint(screen, videoButton)) {
        m_Stage = Stage::Asked;
        m_FramesSinceAsked = 0;
        return {true, point};
    }
    if (clock > m_ShownSince + reactionSeconds + GiveUpSeconds) m_Stage = Stage::Done;
    return {m_Stage == Stage::Before, std::nullopt};
}

const Platform::GameObject* VideoWatcher::ShownCanvas(std::string_view name) const {
    for (const Platform::Canvas* canvas : m_Engine.GetUI().CanvasesInDrawOrder())
        if (canvas->Object().Name() == name && canvas->Object().ActiveInHierarchy()) return &canvas->Object();
    return nullptr;
}

const Platform::Button* VideoWatcher::ShownButton(std::string_view name) const {
    for (const Platform::Canvas* canvas : m_Engine.GetUI().CanvasesInDrawOrder()) {
        const Platform::GameObject* found = FindBelow(canvas->GetTransform(), name);
        if (found && found->ActiveInHierarchy())
            if (const auto* button = found->GetComponent<Platform::Button>()) return button;
    }
    return nullptr;
}

}  // namespace Brindle
