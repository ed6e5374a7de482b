#pragma once
// Frame time and the clock. The clock counts seconds since the application
// started and keeps running across scene loads. It is a double, and frames of
// one length in a row advance it as start + frames x length rather than by
// adding each frame, so a run of a million seconds at 1/60 s still ends on
// the frame it should; the frame time the game reads stays a float.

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

    // A backend whose frames all last the same (the headless one) states that
    // length here exactly: 1/60, not the float nearest it. A frame passed as
    // that float then advances the clock by the exact length.
    void SetExactFrameTime(double seconds);

    // Called once per frame by the engine with the measured (or scripted) time.
    void Advance(float frameTime);

    // The run's clock: the game clock and the seconds the game was held by
    // a full-screen advert (the game clock stands still under one). What is
    // timed from outside the game (an input timeline, the end of a replay, a
    // screenshot, the wall clock) goes by it, so a held game neither drops
    // the input that closes the advert nor waits forever for a game clock
    // that cannot move. Equal to the game clock while nothing held it.
    double RunClock() const { return m_Run.value; }
    double RunClockAfter(float frameTime) const { return m_Run.After(StepOf(Capped(frameTime)), 1); }
    // A frame in which the game held: only the run's clock moves.
    void Hold(float frameTime);
    // The clock the next frame will have if it lasts `frameTime`.
    double ClockAfter(float frameTime) const { return ClockAfterFrames(frameTime, 1); }
    // ...after `frames` more frames of that length.
    double ClockAfterFrames(float frameTime, int frames) const;

private:
    static float Capped(float frameTime);
    // The clock's step for a frame of `delta`: the exact length when it is that one.
    double StepOf(float delta) const;

    float m_DeltaTime = 0.0f;
    double m_Clock = 0.0;
    long long m_FrameCount = 0;
    double m_ExactFrameTime = 0.0;
    // The frames of one length in a row so far, and the clock where they began.
    double m_StretchStart = 0.0;
    double m_StretchStep = 0.0;
    long long m_StretchFrames = 0;

    // The run's clock, stepped the same exact way.
    struct Stretch {
        double value = 0.0;
        double start = 0.0;
        double step = 0.0;
        long long frames = 0;
        void Advance(double by);
        double After(double by, int count) const;
    };
    Stretch m_Run;
};

}  // namespace Platform
