#include "Gameplay/PickupBase.h"

#include <cmath>

#include "Data/DataStorage.h"
#include "Gameplay/Effect.h"
#include "Gameplay/FinishLine.h"
#include "Gameplay/GameControl.h"
#include "Gameplay/MissingField.h"
#include "Gameplay/Player.h"
#include "Gameplay/Teammate.h"
#include "Platform/Content/Authored.h"
#include "Platform/Core/Engine.h"
#include "Platform/Math/Functions.h"

namespace Dunro::Brindle::Gameplay {

namespace Math = Platform::Math;
using Platform::Quat;
using Platform::Vec3;

namespace {

// Every pickup bobs and turns by the clock alone, so a level's two hundred
// share one pose per frame: it is worked out by the first that asks.
template <class Pose>
struct ClockMemo {
    bool known = false;
    double clock = 0.0;
    Pose pose{};

    template <class Work>
    Pose At(double now, Work work) {
        if (!known || clock != now) {
            known = true;
            clock = now;
            pose = work(now);
        }
        return pose;
    }
};

float BobAt(double clock) {
    static ClockMemo<float> memo;
    return memo.At(clock, [](double now) {
        return static_cast<float>(PickupBase::BobHeight * Math::Sin(PickupBase::BobRate * now));
    });
}

Quat TurnAt(double clock, double degreesPerSecond) {
    auto work = [degreesPerSecond](double now) {
        const auto degrees = static_cast<float>(std::fmod(degreesPerSecond * now, 360.0));
        return Math::AngleAxisDegrees(degrees, Math::Up);
    };
    static ClockMemo<Quat> waiting;
    static ClockMemo<Quat> flying;
    if (degreesPerSecond == PickupBase::WaitingTurnRate) return waiting.At(clock, work);
    if (degreesPerSecond == PickupBase::FlyingTurnRate) return flying.At(clock, work);
    return work(clock);
}

// Two hundred pickups ask whether the runner or one of sixty squad members is
// near: the boxes around the squad and around everyone, with the steps they
// took this frame, kept while nobody has moved (their transforms are watched),
// turn most of them away without a walk of the list. The list grows at its
// end and shrinks by erasing, so its size, storage and last entry tell a
// changed list; a member hidden or gone only makes a box larger than it need be.
class SquadBox {
public:
    // Whether the runner or a member may have come within reach: false only
    // for a point well outside everyone's box, so the measures decide the rest.
    bool AnyoneMayReach(const Player& runner, double clock, Vec3 position) {
        Refresh(runner, clock);
        return SquadMotion::WithinBox(position, m_EveryoneLow, m_EveryoneHigh,
                                      PickupBase::Reach + SquadMotion::BoxSlack);
    }
    bool MayReach(const Player& runner, double clock, Vec3 position) {
        Refresh(runner, clock);
        return m_Any && SquadMotion::WithinBox(position, m_Low, m_High, PickupBase::Reach);
    }

private:
    void Refresh(const Player& runner, double clock) {
        if (!Holds(runner, clock)) Measure(runner, clock);
    }

    bool Holds(const Player& runner, double clock) const {
        const std::vector<Teammate*>& squad = runner.m_Teammates;
        return m_Known && m_Clock == clock && m_Stamp == Platform::Transform::WatchedStamp() && m_Runner == &runner &&
               m_Size == squad.size() && m_Storage == squad.data() &&
               m_Last == (squad.empty() ? nullptr : squad.back());
    }

    void Measure(const Player& runner, double clock) {
        const std::vector<Teammate*>& squad = runner.m_Teammates;
        m_Any = false;
        for (Teammate* member : squad) {
            if (!member || member->IsDestroyed()) continue;
            Platform::Transform& transform = member->GetTransform();
            transform.Watch();
            const Vec3 at = transform.Position();
            const Vec3 from = member->StrideStart();
            m_Low = glm::min(m_Any ? m_Low : at, glm::min(at, from));
            m_High = glm::max(m_Any ? m_High : at, glm::max(at, from));
            m_Any = true;
        }
        MeasureEveryone(runner);
        m_Known = true;
        m_Clock = clock;
        m_Stamp = Platform::Transform::WatchedStamp();
        m_Runner = &runner;
        m_Size = squad.size();
        m_Storage = squad.data();
        m_Last = squad.empty() ? nullptr : squad.back();
    }

    void MeasureEveryone(const Player& runner) {
        Platform::Transform& transform = runner.GetTransform();
        transform.Watch();
        const Vec3 at = transform.Position();
        const Vec3 from = runner.StrideStart();
        m_EveryoneLow = glm::min(at, from);
        m_EveryoneHigh = glm::max(at, from);
        if (!m_Any) return;
        m_EveryoneLow = glm::min(m_EveryoneLow, m_Low);
        m_EveryoneHigh = glm::max(m_EveryoneHigh, m_High);
    }

    bool m_Known = false;
    bool m_Any = false;
    Vec3 m_Low{0.0f};
    Vec3 m_High{0.0f};
    Vec3 m_EveryoneLow{0.0f};
    Vec3 m_EveryoneHigh{0.0f};
    double m_Clock = 0.0;
    unsigned long long m_Stamp = 0;
    const Player* m_Runner = nullptr;
    std::size_t m_Size = 0;
    const void* m_Storage = nullptr;
    const Teammate* m_Last = nullptr;
};

SquadBox& Squad() {
    static SquadBox box;
    return box;
}

}  // namespace

void PickupBase::Read(Platform::Authored& a) {
    a("m_Model", m_Model);
    a("m_PickParticle", m_PickParticle);
    a("m_MoveCurve", m_MoveCurve);
    a("m_DataStorage", m_DataStorage);
}

void PickupBase::OnStart() {
    m_InitPosition = GetTransform().Position();
    if (!m_Model) ReportMissingField(*this, "m_Model", "it neither bobs nor turns");
    m_MoveCurve.CheckKeys(*this, "m_MoveCurve");
    Effect::Warm(*this, m_PickParticle);
}

void PickupBase::OnUpdate() {
    const double clock = GetEngine().GetTime().Clock();
    Bob(clock);
    Player* runner = Player::CurrentPlayer();
    if (m_Picked) {
        TurnModel(clock, FlyingTurnRate);
        if (runner) Fly(*runner);
        return;
    }
    if (runner && IsCollected(*runner)) {
        m_PickLerp = 0.0f;
        m_Picked = true;
    }
    TurnModel(clock, WaitingTurnRate);
}

void PickupBase::Bob(double clock) {
    if (!m_Model) return;
    m_Model->GetTransform().SetLocalPosition({0.0f, BobAt(clock), 0.0f});
}

// The angle comes from the clock, so every waiting pickup turns in step.
void PickupBase::TurnModel(double clock, double degreesPerSecond) {
    if (!m_Model) return;
    m_Model->GetTransform().SetLocalRotation(TurnAt(clock, degreesPerSecond));
}

// The flight ends where the runner is now, so it homes in on him as he runs.
void PickupBase::Fly(Player& runner) {
    m_PickLerp += FlightRate * GetEngine().GetTime().DeltaTime();
    Vec3 position = Math::Lerp(m_InitPosition, runner.GetTransform().Position(), m_PickLerp);
    position.y += FlightHeight * m_MoveCurve.Evaluate(m_PickLerp);
    GetTransform().SetPosition(position);
    if (m_PickLerp >= 1.0f) Arrive(runner);
}

void PickupBase::Arrive(Player& runner) {
    Platform::Transform& carrier = runner.GetTransform();
    if (Platform::GameObject* effect = Effect::Spawn(*this, m_PickParticle, "m_PickParticle", carrier.Position())) {
        // It travels with the runner.
        effect->GetTransform().SetParent(&carrier, false);
        effect->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
    PickupResult();
    GetEngine().Destroy(Object());
}

// First match wins: beyond the finish line, then the runner, then the squad,
// each along his latest step, so a long frame cannot carry them past it.
bool PickupBase::IsCollected(const Player& runner) const {
    const Vec3 position = GetTransform().Position();
    if (IsBeyondFinishLine(position)) return true;
    if (!Squad().AnyoneMayReach(runner, runner.GetEngine().GetTime().Clock(), position)) return false;
    return runner.DistanceAlongStride(position) <= Reach || IsSquadWithinReach(runner, position);
}

bool PickupBase::IsBeyondFinishLine(Vec3 position) const {
    const GameControl* flow = GameControl::Current();
    return flow && flow->m_FinishLine && position.z > flow->m_FinishLine->GetTransform().Position().z;
}

// Every listed team mate counts, shown or hidden, whatever it is doing: one
// turned into a coin at the finish still collects where it stood.
bool PickupBase::IsSquadWithinReach(const Player& runner, Vec3 position) {
    if (!Squad().MayReach(runner, runner.GetEngine().GetTime().Clock(), position)) return false;
    for (const Teammate* member : runner.m_Teammates) {
        if (!member || member->IsDestroyed()) continue;
        if (member->StrideReaches(position, Reach)) return true;
    }
    return false;
}

}  // namespace Dunro::Brindle::Gameplay
