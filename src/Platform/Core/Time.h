#pragma once
// Frame time and the clock. The clock counts seconds since the application
// started and keeps running across scene loads; it is a double so that long
// sessions keep millisecond precision for delayed calls.

namespace Platform {

class Time {
public:
    // A stall longer than this is treated as this long, so one frame cannot
    // throw bodies through walls or skip whole timelines.
    static constexpr float MaxFrameTime = 1.0f / 3.0f;

    // Seconds of the last frame.
    float DeltaTime() const { return m_DeltaTime; }
    // Seconds since the application started.
    double Clock() const { return m_Clock; }
    long long FrameCount() const { return m_FrameCount; }

    // Called once per frame by the engine with the measured (or scripted) time.
    void Advance(float frameTime);

private:
    float m_DeltaTime = 0.0f;
    double m_Clock = 0.0;
    long long m_FrameCount = 0;
};

}  // namespace Platform
