/*
 * Collects a frame's visible submeshes into batches in memory, then draws each batch with one
 * instanced call. Gather comes first in a frame: it empties the batches used before, skips what
 * the view cannot see and lets Add file each submesh under its batch number. PaintOpaque and
 * PaintTransparent set the blending and depth state and share Paint; whichever runs first uploads
 * the instances of both, and m_Uploaded keeps the other from sending them again. Clearing,
 * uploading and drawing all walk m_Filled, so a batch missing from it is not touched.
 */
#include "Platform/Render/Gl/GlWorldPainter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <string>

#include "Platform/Core/Transform.h"
#include "Platform/Render/Gl/GlMeshCache.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/MeshRenderer.h"

namespace Platform {

namespace {

// Instance attributes follow the mesh's position and normal.
constexpr unsigned ModelLocation = 2;  // four columns: 2 to 5
// The locations here must match the layout numbers in VertexShader.
constexpr unsigned ColorLocation = 6;
constexpr unsigned EmissionLocation = 7;

// BuildViewProgram puts the version line and the view uniforms in front of this. The flat outputs
// are not blended across a triangle: each takes the value of the triangle's last vertex, so a face
// is lit with one normal.
const char* const VertexShader = R"(
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec4 a_Model0;
layout(location = 3) in vec4 a_Model1;
layout(location = 4) in vec4 a_Model2;
layout(location = 5) in vec4 a_Model3;
layout(location = 6) in vec4 a_Color;
layout(location = 7) in vec4 a_Emission;
out vec3 v_World;
flat out vec3 v_Normal;
flat out vec4 v_Color;
flat out vec4 v_Emission;

void main() {
    mat4 model = mat4(a_Model0, a_Model1, a_Model2, a_Model3);
    vec4 world = model * vec4(a_Position, 1.0);
    mat3 m = mat3(model);
    // The cofactors turn a normal as the inverse transpose does, times the
    // determinant: normalising drops its size, its sign keeps a mirrored
    // part's faces pointing out.
    float determinant = dot(m[0], cross(m[1], m[2]));
    v_Normal = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1])) * a_Normal * sign(determinant);
    v_World = world.xyz;
    v_Color = a_Color;
    v_Emission = a_Emission;
    gl_Position = u_ViewProjection * world;
}
)";

// Emission's fourth component carries the smoothness: 0 gives no highlight, 0.5 one of strength
// 0.25 with exponent 34, and 1 one of strength 0.5 with exponent 64. Unit falls back to a given
// vector where a length is near zero, so that a face without area does not divide by it. Fog comes
// last, over the highlight and the emission too.
const char* const FragmentShader = R"(
in vec3 v_World;
flat in vec3 v_Normal;
flat in vec4 v_Color;
flat in vec4 v_Emission;
uniform bool u_SeeThrough;
out vec4 o_Color;

vec3 Unit(vec3 v, vec3 otherwise) {
    float length = length(v);
    return length > 1e-6 ? v / length : otherwise;
}

void main() {
    vec3 eye = Unit(u_CameraPosition - v_World, vec3(0.0, 0.0, 1.0));
    vec3 normal = Unit(v_Normal, vec3(0.0));
    if (dot(normal, eye) < 0.0) {
        // A see-through object shows its near side only, so it is as clear
        // as its alpha says; the far side of a solid plane is lit as its front.
        if (u_SeeThrough) discard;
        normal = -normal;
    }
    vec3 toLight = -u_LightDirection;
    float diffuse = max(dot(normal, toLight), 0.0);
    float smoothness = v_Emission.a;
    float highlight = diffuse > 0.0
        ? 0.5 * smoothness * pow(max(dot(normal, Unit(toLight + eye, normal)), 0.0), mix(4.0, 64.0, smoothness))
        : 0.0;
    vec3 lit = v_Color.rgb * (u_Ambient + u_LightColor * diffuse) + u_LightColor * highlight + v_Emission.rgb;
    o_Color = vec4(Fogged(lit, v_World), v_Color.a);
}
)";

Vec4 Rgba(Color color) { return Vec4{color.r, color.g, color.b, color.a}; }

// What a slot is drawn with when its renderer has no material there: plain white.
const Material& PlainMaterial() {
    // Made at the first call and kept until the program ends, so a reference to it can be handed
    // out.
    static const Material plain;
    return plain;
}

// Submesh i is drawn with slot i; past the last slot, with the last.
const Material& MaterialOf(const MeshRenderer& renderer, std::size_t submesh) {
    // The count is unsigned: with no materials, the subtraction below would wrap round to a huge
    // slot.
    if (renderer.MaterialCount() == 0) return PlainMaterial();
    const Material* drawn = renderer.DrawnMaterial(std::min(submesh, renderer.MaterialCount() - 1));
    return drawn ? *drawn : PlainMaterial();
}

// The largest stretch the model gives any direction: its longest axis.
float LargestScale(const Mat4& model) {
    // The columns are the model's axes in world units, so a scale of 1, 3 and 2 gives 3, and a
    // bounding radius of 2 becomes 6.
    return std::max({glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))});
}

}  // namespace

GlWorldPainter::GlWorldPainter(Log& log, GlMeshCache& meshes, GlProgramCache* programs) : m_Meshes(meshes) {
    // When the build fails the locations stay at -1 and Paint returns before it draws anything.
    if (BuildViewProgram(m_Program, log, "world", VertexShader, FragmentShader, programs)) {
        m_Uniforms.Find(m_Program);
        m_SeeThrough = m_Program.Uniform("u_SeeThrough");
    }
}

GlWorldPainter::~GlWorldPainter() {
    for (Batch& batch : m_Batches) {
        Release(batch.solid);
        Release(batch.seeThrough);
    }
}

void GlWorldPainter::Gather(const std::vector<MeshRenderer*>& renderers, const GlView& view) {
    // Batches outside this list are empty already, so the cost follows what was drawn and not the
    // size of the table.
    for (const int filled : m_Filled) {
        m_Batches[static_cast<std::size_t>(filled)].opaque.clear();
        m_Batches[static_cast<std::size_t>(filled)].transparent.clear();
    }
    m_Filled.clear();
    m_Uploaded = false;
    for (const MeshRenderer* renderer : renderers) {
        const GlMesh* mesh = m_Meshes.Find(*renderer);
        if (!mesh) continue;
        const Mat4 model = renderer->GetTransform().LocalToWorld();
        if (!view.Sees(Vec3(model * Vec4(mesh->centre, 1.0f)), mesh->radius * LargestScale(model))) continue;
        Add(*renderer, *mesh, model);
    }
}

void GlWorldPainter::Add(const MeshRenderer& renderer, const GlMesh& mesh, const Mat4& model) {
    // Growing moves the batches. That copies their vertex array numbers and deletes nothing, since
    // a Batch has no destructor that frees GL names; Release does that.
    if (m_Batches.size() < static_cast<std::size_t>(m_Meshes.BatchCount()))
        m_Batches.resize(static_cast<std::size_t>(m_Meshes.BatchCount()));
    for (std::size_t i = 0; i < mesh.submeshes.size(); ++i) {
        const Material& material = MaterialOf(renderer, i);
        // Wholly clear: nothing to draw.
        if (material.m_Color.a <= 0.0f) continue;
        const GlSubmesh& submesh = mesh.submeshes[i];
        Batch& batch = m_Batches[static_cast<std::size_t>(submesh.batch)];
        // The first instance of a frame, of either kind, enters the batch in m_Filled, so it is
        // listed once. The mesh's address is renewed here each frame, and the mesh has to stay in
        // place until the frame is painted.
        if (batch.opaque.empty() && batch.transparent.empty()) {
            batch.mesh = &mesh;
            batch.submesh = static_cast<int>(i);
            m_Filled.push_back(submesh.batch);
        }
        const Color emission = material.m_EmissionColor;
        const Instance instance{model, Rgba(material.m_Color),
                                Vec4{emission.r, emission.g, emission.b, material.m_Smoothness}};
        (material.m_Color.a < 1.0f ? batch.transparent : batch.opaque).push_back(instance);
    }
}

// Call this while nothing is gathered: it replaces m_Filled, so instances waiting in other batches
// would be neither drawn nor cleared by the next Gather.
void GlWorldPainter::Prepare(const GlView& view, const GlLighting& lighting) {
    GlMesh point;
    point.submeshes = {GlSubmesh{0, 3, 0}};
    GlMeshCache::Upload(point, std::vector<GlMeshVertex>(3, GlMeshVertex{Vec3{0.0f}, Vec3{0.0f, 1.0f, 0.0f}}));
    if (m_Batches.empty()) m_Batches.resize(1);
    // Batch 0 is borrowed for the triangle; its own lists and device names wait in `kept` until
    // the end.
    Batch kept = std::move(m_Batches.front());
    Batch& batch = m_Batches.front();
    // The move leaves the old vertex array number behind. Without a fresh Batch, Release could
    // delete a name that `kept` still holds.
    batch = Batch{};
    batch.mesh = &point;
    batch.opaque.push_back(Instance{Mat4{1.0f}, Vec4{1.0f}, Vec4{0.0f}});
    batch.transparent.push_back(Instance{Mat4{1.0f}, Vec4{1.0f, 1.0f, 1.0f, 0.5f}, Vec4{0.0f}});
    m_Filled = {0};
    m_Uploaded = false;
    // These counts are thrown away, so the warm-up draws do not show in a frame's figures.
    RenderStats unseen;
    PaintOpaque(view, lighting, unseen);
    PaintTransparent(view, lighting, unseen);
    Release(batch.solid);
    Release(batch.seeThrough);
    // Also takes away the pointer to `point`, which ends with this function.
    batch = std::move(kept);
    m_Filled.clear();
    glDeleteBuffers(1, &point.vertexBuffer);
}

void GlWorldPainter::Upload() {
    m_Uploaded = true;
    for (const int filled : m_Filled) {
        Batch& batch = m_Batches[static_cast<std::size_t>(filled)];
        if (!batch.opaque.empty()) Upload(batch.solid, *batch.mesh, batch.opaque);
        if (!batch.transparent.empty()) Upload(batch.seeThrough, *batch.mesh, batch.transparent);
    }
}

void GlWorldPainter::Upload(DeviceList& list, const GlMesh& mesh, const std::vector<Instance>& instances) {
    // The vertex array is set up once and keeps pointing at this buffer object, so later uploads
    // have to refill the same one.
    if (!list.instances) {
        list.instances = std::make_unique<GlStreamBuffer>();
        glGenVertexArrays(1, &list.vertexArray);
        glBindVertexArray(list.vertexArray);
        GlMeshCache::PointAtVertices(mesh);
        // glVertexAttribPointer records the buffer bound at that moment, so the instance buffer is
        // bound after the mesh's attributes are set and before the instance ones.
        glBindBuffer(GL_ARRAY_BUFFER, list.instances->Id());
        const auto attribute = [](unsigned location, std::size_t offset) {
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                                  reinterpret_cast<const void*>(offset));
            // Moves on once per instance instead of once per vertex.
            glVertexAttribDivisor(location, 1);
        };
        // A matrix attribute takes one location per column: column 2 is at location 4, 32 bytes
        // into the model.
        for (unsigned column = 0; column < 4; ++column)
            attribute(ModelLocation + column, offsetof(Instance, model) + column * sizeof(Vec4));
        attribute(ColorLocation, offsetof(Instance, color));
        attribute(EmissionLocation, offsetof(Instance, emission));
        glBindVertexArray(0);
    }
    list.instances->Upload(instances);
}

void GlWorldPainter::Release(DeviceList& list) {
    if (list.vertexArray) glDeleteVertexArrays(1, &list.vertexArray);
    // With the name zeroed and the buffer gone, a second Release does nothing and the next Upload
    // builds the list anew.
    list.vertexArray = 0;
    list.instances.reset();
}

void GlWorldPainter::PaintOpaque(const GlView& view, const GlLighting& lighting, RenderStats& stats) {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    Paint(false, view, lighting, stats);
}

void GlWorldPainter::PaintTransparent(const GlView& view, const GlLighting& lighting, RenderStats& stats) {
    glEnable(GL_BLEND);
    // The shader writes colours not yet multiplied by alpha, so the blend does it here, unlike the
    // premultiplied pictures.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    Paint(true, view, lighting, stats);
    // Clearing the depth buffer obeys this mask too, so it is switched back on before leaving.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void GlWorldPainter::Paint(bool transparent, const GlView& view, const GlLighting& lighting, RenderStats& stats) {
    if (!m_Program.Valid() || m_Filled.empty()) return;
    // Waits until the first paint, so a frame with no valid program uploads nothing.
    if (!m_Uploaded) Upload();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Faces are lit from whichever side is seen, so none is culled.
    glDisable(GL_CULL_FACE);
    m_Program.Use();
    m_Uniforms.Set(view, lighting);
    glUniform1i(m_SeeThrough, transparent ? 1 : 0);
    for (const int filled : m_Filled) {
        const Batch& batch = m_Batches[static_cast<std::size_t>(filled)];
        if (transparent)
            Draw(batch, batch.seeThrough, batch.transparent.size(), stats);
        else
            Draw(batch, batch.solid, batch.opaque.size(), stats);
    }
    glBindVertexArray(0);
}

void GlWorldPainter::Draw(const Batch& batch, const DeviceList& list, std::size_t count, RenderStats& stats) const {
    const GlSubmesh& submesh = batch.mesh->submeshes[static_cast<std::size_t>(batch.submesh)];
    // A batch can be listed for its other kind alone, and then this list may not exist on the
    // device yet.
    if (count == 0 || submesh.vertexCount == 0) return;
    glBindVertexArray(list.vertexArray);
    glDrawArraysInstanced(GL_TRIANGLES, submesh.firstVertex, submesh.vertexCount, static_cast<GLsizei>(count));
    ++stats.drawCalls;
    // A submesh of 36 vertices with 10 instances adds one draw call and 120 triangles.
    stats.triangles += static_cast<long long>(submesh.vertexCount / 3) * static_cast<long long>(count);
}

}  // namespace Platform
