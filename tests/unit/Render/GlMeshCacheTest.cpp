// Meshes as the device gets them: three vertices a triangle with the face
// normal of the numbers as written, submeshes one after another; and a file
// whose triangles do not fit its positions stopped by the content check.

#include "Platform/Render/Gl/GlMeshCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "Platform/Content/PlatformTypes.h"
#include "Platform/Core/Engine.h"
#include "Platform/Render/Mesh.h"
#include "e2e/TempDir.h"

namespace BrindleTest {
namespace {

using namespace Platform;

TEST(GlMeshCacheTest, EachTriangleGetsThreeVerticesWithItsFaceNormalAndSubmeshesFollowOnAnother) {
    Mesh mesh;
    // A triangle in the z = 0 plane wound toward +z, then two facing -y.
    mesh.m_Submeshes.push_back(Submesh{{0, 0, 0, 1, 0, 0, 0, 1, 0}, {0, 1, 2}});
    // Both triangles turn the same way. For 0,1,2 the edges are (1,0,0) and (0,0,1), whose cross
    // product is (0,-1,0); for 1,3,2 they are (0,0,1) and (-1,0,1), which gives (0,-1,0) again.
    mesh.m_Submeshes.push_back(Submesh{{0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 1}, {0, 1, 2, 1, 3, 2}});
    std::vector<GlMeshVertex> vertices;
    std::vector<GlSubmesh> submeshes;
    GlMeshCache::ExpandFlat(mesh, vertices, submeshes);
    // Corners are not shared: 3 indices and then 6 make 9 vertices, although the second submesh
    // has only 4 positions. The asserts stop the test before the reads by index below could run
    // past the end.
    ASSERT_EQ(vertices.size(), 9u);
    ASSERT_EQ(submeshes.size(), 2u);
    EXPECT_EQ(submeshes[0].firstVertex, 0);
    EXPECT_EQ(submeshes[0].vertexCount, 3);
    EXPECT_EQ(submeshes[1].firstVertex, 3);
    EXPECT_EQ(submeshes[1].vertexCount, 6);
    EXPECT_EQ(vertices[1].position, (Vec3{1, 0, 0}));
    EXPECT_EQ(vertices[2].normal, (Vec3{0, 0, 1}));
    // Vertex 5 is the last corner of the second submesh's first triangle (index 2), and vertex 6
    // opens its second triangle with index 1, not 0.
    EXPECT_EQ(vertices[5].position, (Vec3{0, 0, 1}));
    EXPECT_EQ(vertices[6].position, (Vec3{1, 0, 0}));
    for (int i = 3; i < 9; ++i) EXPECT_EQ(vertices[i].normal, (Vec3{0, -1, 0})) << "vertex " << i;
}

// submeshes is JSON text pasted in as the value of the field of that name; fault is the start of
// what the log must say straight after the file name.
struct BadMeshFile {
    const char* name;
    std::string submeshes;
    const char* fault;
};

// One submesh of `count` triangles over three vertices.
std::string TrianglesOver(int count) {
    std::string triangles;
    for (int i = 0; i < count; ++i) triangles += (i ? ",0,1,2" : "0,1,2");
    return R"([{"positions": [0,0,0, 1,0,0, 0,1,0], "triangles": [)" + triangles + "]}]";
}

void PrintTo(const BadMeshFile& file, std::ostream* out) { *out << file.name; }

class MeshFileTest : public ::testing::TestWithParam<BadMeshFile> {};

TEST_P(MeshFileTest, ThatDoesNotHoldTogetherIsAContentErrorNamingThePlace) {
    const std::string json = R"({"asset": "Mesh", "fields": {"submeshes": )" + GetParam().submeshes + "}}";
    const TempDir root;
    std::filesystem::create_directories(root / "meshes");
    // The stream is a temporary, closed at the end of the statement, so the whole text is written
    // out before the engine reads it.
    std::ofstream(root / "meshes/Bad.json") << json;
    EngineSettings settings;
    settings.echoLog = false;
    settings.contentRoot = root.Path();
    Engine engine(settings);
    RegisterPlatformTypes(engine.Registry());
    EXPECT_EQ(engine.Content().GetAsset("meshes/Bad"), nullptr);
    EXPECT_TRUE(engine.GetLog().Contains(std::string("meshes/Bad.json: ") + GetParam().fault))
        << (engine.GetLog().Lines().empty() ? "nothing logged" : engine.GetLog().Lines().back().text);
}

// Places in the faults count from 0 within the flat list: in 0,1,2,2,1,3 the 3 is at place 5, and
// 9 numbers make 3 vertices, so 2 is the highest index allowed. HalfATriangle has its fault in the
// second submesh, so the submesh number is checked too. -3.4e38 still fits in a float, so it is a
// finite number that the distance limit has to catch, and 20001 is one triangle over the limit.
INSTANTIATE_TEST_SUITE_P(
    Faults, MeshFileTest,
    ::testing::Values(
        BadMeshFile{"IndexPastTheEnd", R"([{"positions": [0,0,0, 1,0,0, 0,1,0], "triangles": [0,1,2, 2,1,3]}])",
                    "submeshes[0]: triangles[5]: 3 is not one of the 3 vertices"},
        BadMeshFile{"NegativeIndex", R"([{"positions": [0,0,0, 1,0,0, 0,1,0], "triangles": [0,-1,2]}])",
                    "submeshes[0]: triangles[1]: -1"},
        BadMeshFile{"HalfATriangle", R"([{"positions": [0,0,0, 1,0,0, 0,1,0]}, {"positions": [], "triangles": [0,1]}])",
                    "submeshes[1]: triangles: 2 indices"},
        BadMeshFile{"HalfAVertex", R"([{"positions": [0,0,0, 1,0], "triangles": []}])",
                    "submeshes[0]: positions: 5 numbers"},
        // A phone's budget: drawn as nothing, or too slow to draw at all.
        BadMeshFile{"NoSubmeshes", "[]", "submeshes: not one triangle"},
        BadMeshFile{"NoTriangles", R"([{"positions": [0,0,0, 1,0,0, 0,1,0], "triangles": []}])",
                    "submeshes: not one triangle"},
        BadMeshFile{"VertexFarOut", R"([{"positions": [0,0,0, 1,0,0, 0,-3.4e38,0], "triangles": [0,1,2]}])",
                    "submeshes[0]: positions[7]: "},
        BadMeshFile{"JustPastTheEdge", R"([{"positions": [0,0,0, 1,0,0, 0,1,10000.5], "triangles": [0,1,2]}])",
                    "submeshes[0]: positions[8]: 10000.500000 is farther than 10000"},
        BadMeshFile{"MoreTrianglesThanAPhoneDraws", TrianglesOver(20001),
                    "submeshes: 20001 triangles; a mesh may have at most 20000"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace BrindleTest
