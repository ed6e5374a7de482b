#pragma once
// A fresh engine with a canvas built in code: elements placed in canvas
// units, buttons that count their clicks, and a finger or the mouse that
// goes down, moves and lifts, one frame each.

#include <map>
#include <string>
#include <vector>

#include "Platform/Core/Engine.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "support/EngineFixture.h"

namespace UITest {

using namespace Platform;

// Anchors, pivot, anchored position and size delta of one rectangle.
struct Layout {
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 position{0.0f};
    Vec2 size{100.0f};
    float scale = 1.0f;
};

// A point anchor at the lower left: `min` and `size` are the rectangle itself.
inline Layout At(Vec2 min, Vec2 size) { return Layout{Vec2{0.0f}, Vec2{0.0f}, Vec2{0.0f}, min, size}; }

class UIFixture : public BrindleTest::EngineFixture {
public:
    GameObject& AddCanvas(const std::string& name, int sortingOrder = 0) {
        GameObject& object = scene().CreateObject(name);
        Canvas& canvas = *object.AddComponent<Canvas>();
        canvas.m_SortingOrder = sortingOrder;
        return object;
    }

    GameObject& AddElement(const std::string& name, GameObject& parent, const Layout& layout) {
        GameObject& object = scene().CreateObject(name, &parent.GetTransform());
        RectTransform& rect = *object.AddComponent<RectTransform>();
        rect.m_AnchorMin = layout.anchorMin;
        rect.m_AnchorMax = layout.anchorMax;
        rect.m_Pivot = layout.pivot;
        rect.m_AnchoredPosition = layout.position;
        rect.m_SizeDelta = layout.size;
        object.GetTransform().SetLocalScale(Vec3{layout.scale});
        return object;
    }

    Image& AddImage(const std::string& name, GameObject& parent, const Layout& layout) {
        return *AddElement(name, parent, layout).AddComponent<Image>();
    }

    Button& AddButton(const std::string& name, GameObject& parent, const Layout& layout) {
        GameObject& object = AddElement(name, parent, layout);
        object.AddComponent<Image>();
        Button& button = *object.AddComponent<Button>();
        button.onClick.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }

    int Clicks(const std::string& name) const {
        int count = 0;
        for (const std::string& click : clicks) count += click == name ? 1 : 0;
        return count;
    }

    // One frame with these fingers down (none: every finger lifted).
    void Fingers(std::vector<Touch> touches) {
        engine.GetInput().SetTouches(touches.data(), touches.size());
        Step();
    }
    void Finger(Vec2 position, int id = 1) { Fingers({Touch{id, position}}); }
    void Lift() { Fingers({}); }
    void Tap(Vec2 position) {
        Finger(position);
        Lift();
    }
    void Mouse(bool held, Vec2 position) {
        engine.GetInput().SetMouse(held, position);
        Step();
    }

    std::vector<std::string> clicks;
};

}  // namespace UITest
