/*
 * Turns a camera, the render settings and an optional light into plain values, and writes them to
 * whichever program is about to draw. GlView::Of and GlLighting::Of make the values,
 * GlViewUniforms::Find looks up a program's locations once it is built, and Set writes to them.
 * BuildViewProgram puts the same declarations and fog function ahead of both shader stages, so the
 * names in ViewUniforms and in Find have to agree.
 */
#include "Platform/Render/Gl/GlView.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <string>

#include <glm/gtc/type_ptr.hpp>

#include "Platform/Core/Transform.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Gl/GlProgram.h"
#include "Platform/Render/Light.h"
#include "Platform/Render/RenderSettings.h"

namespace Platform {

namespace {

// With no sun in the scene, light comes from above, behind and left of the
// camera: it travels right, down and forward in the camera's own frame.
const Vec3 DefaultSunInCameraFrame = glm::normalize(Vec3{0.45f, -0.75f, 0.5f});
// The fog needs some depth to fade over.
constexpr float ThinnestFog = 1e-3f;

Vec3 Rgb(Color color) { return Vec3{color.r, color.g, color.b}; }

}  // namespace

namespace {

// With fog from 10 to 30, a point 15 away keeps (30 - 15) / 20 = 0.75 of its own colour and takes
// the rest from the fog.
const char* const ViewUniforms = R"(
uniform mat4 u_ViewProjection;
uniform vec3 u_CameraPosition;
uniform vec3 u_CameraRight;
uniform vec3 u_CameraUp;
uniform vec3 u_LightDirection;
uniform vec3 u_LightColor;
uniform vec3 u_Ambient;
uniform vec3 u_FogColor;
uniform vec3 u_Fog;  // start, end, and 1 while the fog is on

// Linear distance fog: the colour fades into the sky's between start and end.
vec3 Fogged(vec3 color, vec3 world) {
    if (u_Fog.z < 0.5) return color;
    float distance = length(world - u_CameraPosition);
    return mix(u_FogColor, color, clamp((u_Fog.y - distance) / (u_Fog.y - u_Fog.x), 0.0, 1.0));
}
)";

}  // namespace

bool BuildViewProgram(GlProgram& program, Log& log, std::string_view name, const char* vertexBody,
                      const char* fragmentBody, GlProgramCache* cache) {
    const std::string head = std::string("#version 300 es\n");
    const std::string vertex = head + ViewUniforms + vertexBody;
    // A fragment shader has no default float precision in GLSL ES, and uniforms declared in both
    // stages must agree in precision; highp is the vertex stage's default.
    const std::string fragment = head + "precision highp float;\n" + ViewUniforms + fragmentBody;
    return program.Build(log, name, vertex, fragment, cache);
}

GlView GlView::Of(const Camera& camera) {
    GlView view;
    view.viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
    const Transform& transform = camera.GetTransform();
    view.cameraPosition = transform.Position();
    view.cameraRight = transform.Right();
    view.cameraUp = transform.Up();
    // Each side of the view volume from the rows of the matrix: w + x >= 0 is the left side, and so on.
    const Mat4 rows = glm::transpose(view.viewProjection);
    // Planes 0 and 1 are left and right, 2 and 3 bottom and top, 4 and 5 near and far.
    for (int side = 0; side < 3; ++side) {
        view.planes[2 * side] = rows[3] + rows[side];
        view.planes[2 * side + 1] = rows[3] - rows[side];
    }
    // Dividing by the normal's length turns the plane equation into a distance in world units,
    // which Sees compares with a radius. A normal of zero length is left as it is, to keep NaN out
    // of the planes.
    for (Vec4& plane : view.planes) {
        const float length = glm::length(Vec3(plane));
        if (length > 0.0f) plane /= length;
    }
    return view;
}

// A centre 2 units outside a plane passes with radius 3 and fails with radius 1. The test errs
// towards drawing: a sphere beyond a corner can pass all six planes and still be out of the
// picture.
bool GlView::Sees(Vec3 centre, float radius) const {
    return std::all_of(planes.begin(), planes.end(),
                       [&](const Vec4& plane) { return glm::dot(Vec3(plane), centre) + plane.w >= -radius; });
}

GlLighting GlLighting::Of(const RenderSettings& settings, const Light* light, const Camera& camera) {
    GlLighting lighting;
    if (light) {
        // The world's fragment shader uses this direction as it comes, so it has to be of unit
        // length.
        lighting.lightDirection = Math::Normalized(light->Direction());
        lighting.lightColor = Rgb(light->m_Color) * light->m_Intensity;
    } else {
        lighting.lightDirection = camera.GetTransform().Rotation() * DefaultSunInCameraFrame;
        lighting.lightColor = Rgb(Light::WarmWhite) * Light::DefaultIntensity;
    }
    lighting.ambient = Rgb(settings.ambient);
    lighting.fogColor = Rgb(settings.fog.color);
    lighting.fogStart = settings.fog.start;
    // An end at or before the start would make the shader divide by zero or a negative width:
    // start 20 and end 5 become 20 and 20.001.
    lighting.fogEnd = std::max(settings.fog.end, settings.fog.start + ThinnestFog);
    lighting.fog = settings.fog.enabled;
    return lighting;
}

// Run this again if the program is rebuilt. Until it has run each location is -1, which GL's
// uniform calls ignore.
void GlViewUniforms::Find(const GlProgram& program) {
    m_ViewProjection = program.Uniform("u_ViewProjection");
    m_CameraPosition = program.Uniform("u_CameraPosition");
    m_CameraRight = program.Uniform("u_CameraRight");
    m_CameraUp = program.Uniform("u_CameraUp");
    m_LightDirection = program.Uniform("u_LightDirection");
    m_LightColor = program.Uniform("u_LightColor");
    m_Ambient = program.Uniform("u_Ambient");
    m_FogColor = program.Uniform("u_FogColor");
    m_Fog = program.Uniform("u_Fog");
}

void GlViewUniforms::Set(const GlView& view, const GlLighting& lighting) const {
    glUniformMatrix4fv(m_ViewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniform3fv(m_CameraPosition, 1, glm::value_ptr(view.cameraPosition));
    glUniform3fv(m_CameraRight, 1, glm::value_ptr(view.cameraRight));
    glUniform3fv(m_CameraUp, 1, glm::value_ptr(view.cameraUp));
    glUniform3fv(m_LightDirection, 1, glm::value_ptr(lighting.lightDirection));
    glUniform3fv(m_LightColor, 1, glm::value_ptr(lighting.lightColor));
    glUniform3fv(m_Ambient, 1, glm::value_ptr(lighting.ambient));
    glUniform3fv(m_FogColor, 1, glm::value_ptr(lighting.fogColor));
    // The switch travels as 1 or 0 in the third component, and the shader tests it against 0.5.
    glUniform3f(m_Fog, lighting.fogStart, lighting.fogEnd, lighting.fog ? 1.0f : 0.0f);
}

}  // namespace Platform
