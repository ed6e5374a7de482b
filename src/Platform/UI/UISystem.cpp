/*
 * Turns touches and the mouse into one pointer, and its presses and releases into button clicks.
 * Each frame it follows the pointer already down, looks for a new press, then stores the input to
 * compare with in the next frame. A press writes a fresh number into the button it hits, and a
 * release compares that number with its own. Hit tests use the canvas list, put in draw order just
 * before each search.
 */
#include "Platform/UI/UISystem.h"

#include <algorithm>

#include "Platform/Core/Engine.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/RectPlacement.h"
#include "Platform/UI/UIRaycast.h"

namespace Platform {

namespace {

const Touch* FindTouch(const Input& input, int id) {
    for (int i = 0; i < input.TouchCount(); ++i)
        if (input.GetTouch(i).id == id) return &input.GetTouch(i);
    return nullptr;
}

}  // namespace

void UISystem::Dispatch(const Input& input) {
    m_Pointer.pressedThisFrame = false;
    m_Pointer.releasedThisFrame = false;
    // Following comes first so that a release frees the source and a new finger can press in the
    // same frame, with both flags set. Remembering comes last because both tests for something new
    // need the previous frame's input.
    FollowPointer(input);
    PressIfNew(input);
    RememberInput(input);
}

void UISystem::FollowPointer(const Input& input) {
    // A finger missing from the input has been lifted; the position stays at its last known place,
    // and the release is tested there.
    if (m_Source == Source::Touch) {
        if (const Touch* touch = FindTouch(input, m_TouchId))
            m_Pointer.position = touch->position;
        else
            Release();
    } else if (m_Source == Source::Mouse) {
        // Unlike a lifted finger, the mouse says where it was let go.
        m_Pointer.position = input.MousePosition();
        if (!input.MouseButtonHeld()) Release();
    }
}

void UISystem::PressIfNew(const Input& input) {
    if (m_Source != Source::None) return;
    // A second finger already down when the first lifts is not new, so it does not take over the
    // pointer.
    if (const Touch* touch = FirstNewTouch(input))
        Press(Source::Touch, touch->position, touch->id);
    else if (input.MouseButtonHeld() && !m_LastMouseHeld && input.TouchCount() == 0)
        Press(Source::Mouse, input.MousePosition());
}

// The first finger, in the order the backend lists them, that was not down last frame.
const Touch* UISystem::FirstNewTouch(const Input& input) const {
    const auto lastBegin = m_LastTouchIds.begin();
    const auto lastEnd = lastBegin + static_cast<std::ptrdiff_t>(m_LastTouchCount);
    for (int i = 0; i < input.TouchCount(); ++i)
        if (std::find(lastBegin, lastEnd, input.GetTouch(i).id) == lastEnd) return &input.GetTouch(i);
    return nullptr;
}

void UISystem::RememberInput(const Input& input) {
    m_LastTouchCount = static_cast<std::size_t>(input.TouchCount());
    // The array holds Input::MaxTouches ids, so the touch count must not exceed that.
    for (std::size_t i = 0; i < m_LastTouchCount; ++i) m_LastTouchIds[i] = input.GetTouch(static_cast<int>(i)).id;
    m_LastMouseHeld = input.MouseButtonHeld();
}

void UISystem::Press(Source source, Vec2 pixels, int touchId) {
    m_Source = source;
    m_TouchId = touchId;
    m_Pointer.held = true;
    m_Pointer.pressedThisFrame = true;
    m_Pointer.position = pixels;
    // Counting up before use gives the first press mark 1 and leaves 0 to mean no press.
    m_PressMark = ++m_PressCount;
    Button* button = ButtonAt(pixels);
    if (button && button->m_Interactable) button->m_PressMark = m_PressMark;
}

void UISystem::Release() {
    m_Source = Source::None;
    m_Pointer.held = false;
    m_Pointer.releasedThisFrame = true;
    // The pointer's state is cleared before the click, so code run by Click finds no press going
    // on.
    const std::uint64_t mark = m_PressMark;
    m_PressMark = 0;
    Button* button = ButtonAt(m_Pointer.position);
    // CancelPress works through this comparison: a press with mark 5 writes 5 into the button,
    // cancelling moves the system on to 6, and the release finds 5 against 6 and clicks nothing.
    if (!button || button->m_PressMark != mark || !button->m_Interactable) return;
    button->m_PressMark = 0;
    button->Click();
}

bool UISystem::DrawnBefore(const Canvas& a, const Canvas& b) {
    if (a.m_SortingOrder != b.m_SortingOrder) return a.m_SortingOrder < b.m_SortingOrder;
    return a.m_ShownSequence < b.m_ShownSequence;
}

const std::vector<Canvas*>& UISystem::CanvasesInDrawOrder() {
    // Insertion sort: stable, in place, and the list is nearly sorted already.
    for (std::size_t i = 1; i < m_Canvases.size(); ++i) {
        Canvas* moving = m_Canvases[i];
        std::size_t j = i;
        // With sorting orders 0, 5, 3 the 3 is held aside, the 5 moves one place up and the 3
        // lands between them.
        for (; j > 0 && DrawnBefore(*moving, *m_Canvases[j - 1]); --j) m_Canvases[j] = m_Canvases[j - 1];
        m_Canvases[j] = moving;
    }
    return m_Canvases;
}

Button* UISystem::ButtonAt(Vec2 pixels) { return RaycastCanvases(CanvasesInDrawOrder(), pixels).button; }

std::optional<Vec2> UISystem::TapPoint(const Button& button) {
    const GameObject& object = button.Object();
    if (object.IsDestroyed() || !object.ActiveInHierarchy() || !button.m_Interactable) return std::nullopt;
    const Vec2 centre = PlacementOf(object).ScreenRect().Center();
    const Input& input = button.GetEngine().GetInput();
    const Rect screen{Vec2{0.0f},
                      Vec2{static_cast<float>(input.ScreenWidth()), static_cast<float>(input.ScreenHeight())}};
    // ButtonAt gives the nearest button at or above what it hits, so another button nested over
    // the centre also leaves this one without a tap point.
    if (!screen.Contains(centre) || ButtonAt(centre) != &button) return std::nullopt;
    return centre;
}

void UISystem::Add(Canvas& canvas) {
    // A canvas removed and added again gets a higher number, and so lies above the others of its
    // sorting order.
    canvas.m_ShownSequence = ++m_ShownCount;
    m_Canvases.push_back(&canvas);
}

void UISystem::Remove(Canvas& canvas) { std::erase(m_Canvases, &canvas); }

}  // namespace Platform
