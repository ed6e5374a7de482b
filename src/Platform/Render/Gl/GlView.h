#pragma once
// What one camera sees in a frame, and the light it is seen in: the matrices
// and planes of its view, the sun, the ambient light and the fog. The world
// and particle painters share these, and set them on their programs through
// GlViewUniforms.

#include <array>
#include <string_view>

#include "Platform/Math/Math.h"

namespace Platform {

class Camera;
class GlProgram;
class GlProgramCache;
class Light;
class Log;
struct RenderSettings;

struct GlView {
    Mat4 viewProjection{1.0f};
    Vec3 cameraPosition{0.0f};
    Vec3 cameraRight{1.0f, 0.0f, 0.0f};
    Vec3 cameraUp{0.0f, 1.0f, 0.0f};
    // Inward normals (xyz) and offsets (w) of the view's six sides.
    std::array<Vec4, 6> planes{};

    static GlView Of(const Camera& camera);
    // Whether any of the sphere may be in the picture.
    bool Sees(Vec3 centre, float radius) const;
};

struct GlLighting {
    // The way the sunlight travels, and its colour times its intensity.
    Vec3 lightDirection{0.0f, -1.0f, 0.0f};
    Vec3 lightColor{1.0f};
    Vec3 ambient{0.0f};
    Vec3 fogColor{1.0f};
    float fogStart = 0.0f;
    float fogEnd = 1.0f;
    bool fog = false;

    // The scene's light, or the default sun placed from `camera`, when there is none.
    static GlLighting Of(const RenderSettings& settings, const Light* light, const Camera& camera);
};

// Where a program keeps the view and light uniforms the painters share.
class GlViewUniforms {
public:
    void Find(const GlProgram& program);
    // On the program in use.
    void Set(const GlView& view, const GlLighting& lighting) const;

private:
    int m_ViewProjection = -1;
    int m_CameraPosition = -1;
    int m_CameraRight = -1;
    int m_CameraUp = -1;
    int m_LightDirection = -1;
    int m_LightColor = -1;
    int m_Ambient = -1;
    int m_FogColor = -1;
    int m_Fog = -1;
};

// Builds a program whose two stages see those uniforms and the fog:
// `vertexBody` and `fragmentBody` are the code after the declarations.
bool BuildViewProgram(GlProgram& program, Log& log, std::string_view name, const char* vertexBody,
                      const char* fragmentBody, GlProgramCache* cache);

}  // namespace Platform
