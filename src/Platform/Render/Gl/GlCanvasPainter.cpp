#include "Platform/Render/Gl/GlCanvasPainter.h"

namespace Platform {

GlCanvasPainter::GlCanvasPainter(Engine& engine) : m_Engine(engine) {}

GlCanvasPainter::~GlCanvasPainter() = default;

void GlCanvasPainter::PaintWorldTexts(const Mat4&, Vec2, RenderStats&) {}

void GlCanvasPainter::PaintCanvases(Vec2, RenderStats&) { (void)m_Engine; }

}  // namespace Platform
