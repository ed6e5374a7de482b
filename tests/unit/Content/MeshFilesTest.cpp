// The mesh files under content/meshes, as the renderer reads them: every mesh
// a renderer in content names has one, each parses in the mesh form, every
// triangle is whole, in range and has an area, and every piece of a mesh is a
// closed solid wound to face out or a flat decal facing up. A renderer that
// gives a mesh more materials than it has parts would draw some of them
// never, so each mesh has a part for every slot that means one.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace BrindleTest {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Point = std::array<double, 3>;

fs::path ContentRoot() { return fs::path(BRINDLE_SOURCE_DIR) / "content"; }
fs::path MeshFolder() { return ContentRoot() / "meshes"; }

// Meshes that knowingly have fewer parts than a renderer's slots, and why.
const std::map<std::string, std::string> FewerPartsThanSlots = {};

Json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return Json::parse(in, nullptr, /*allow_exceptions=*/false);
}

std::vector<std::string> MeshFileNames() {
    std::vector<std::string> names;
    if (!fs::is_directory(MeshFolder())) return names;
    for (const auto& entry : fs::directory_iterator(MeshFolder()))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Slots that mean a part of their own: up to the last slot whose material
// differs from the one before it ([White, Grey, Grey] is two parts).
std::size_t MeaningfulSlots(const Json& materials) {
    std::size_t count = materials.empty() ? 0 : 1;
    for (std::size_t i = 1; i < materials.size(); ++i)
        if (materials[i] != materials[i - 1]) count = i + 1;
    return count;
}

// Mesh name -> the most meaningful slots any renderer in content gives it.
void CollectRenderers(const Json& value, std::map<std::string, std::size_t>& slots) {
    if (value.is_object()) {
        // "type" is also a field of other classes (an image's), there a number.
        const auto type = value.find("type");
        if (type != value.end() && type->is_string() && *type == "MeshRenderer" && value.contains("fields")) {
            const Json& fields = value["fields"];
            const std::string mesh = fields.value("mesh", "");
            const std::size_t count = fields.contains("materials") ? MeaningfulSlots(fields["materials"]) : 0;
            if (!mesh.empty()) slots[mesh] = std::max(slots[mesh], count);
        }
        for (const auto& item : value.items()) CollectRenderers(item.value(), slots);
    } else if (value.is_array()) {
        for (const auto& item : value) CollectRenderers(item, slots);
    }
}

const std::map<std::string, std::size_t>& RenderedMeshes() {
    static const std::map<std::string, std::size_t> slots = [] {
        std::map<std::string, std::size_t> found;
        for (const auto& entry : fs::recursive_directory_iterator(ContentRoot())) {
            if (entry.path().extension() != ".json" || entry.path().parent_path() == MeshFolder()) continue;
            CollectRenderers(ReadJson(entry.path()), found);
        }
        return found;
    }();
    return slots;
}

struct Submesh {
    std::vector<Point> points;
    std::vector<std::array<std::size_t, 3>> triangles;
};

Point Sub(const Point& a, const Point& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
Point Cross(const Point& a, const Point& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double Dot(const Point& a, const Point& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
double Length(const Point& a) { return std::sqrt(Dot(a, a)); }

bool IsRoundedNumber(const Json& value) {
    if (!value.is_number()) return false;
    const double v = value.get<double>();
    return std::isfinite(v) && std::abs(v * 1e4 - std::round(v * 1e4)) < 1e-6;
}

// The mesh form: {"asset": "Mesh", "fields": {"submeshes": [{"positions": [...], "triangles": [...]}]}}.
// Adds a failure naming the mesh and returns nothing when the file is not in it.
std::vector<Submesh> ReadMesh(const std::string& name) {
    const Json file = ReadJson(MeshFolder() / (name + ".json"));
    std::vector<Submesh> out;
    if (!file.is_object() || file.value("asset", "") != "Mesh" || !file.contains("fields") ||
        !file["fields"].is_object() || !file["fields"].contains("submeshes") ||
        !file["fields"]["submeshes"].is_array() || file["fields"]["submeshes"].empty()) {
        ADD_FAILURE() << name << ": not {\"asset\": \"Mesh\", \"fields\": {\"submeshes\": [...]}}";
        return {};
    }
    for (const Json& entry : file["fields"]["submeshes"]) {
        const std::string where = name + " submesh " + std::to_string(out.size());
        if (!entry.is_object() || entry.size() != 2 || !entry.contains("positions") || !entry.contains("triangles") ||
            !entry["positions"].is_array() || !entry["triangles"].is_array()) {
            ADD_FAILURE() << where << ": needs exactly \"positions\" and \"triangles\" lists";
            return {};
        }
        const Json& positions = entry["positions"];
        const Json& triangles = entry["triangles"];
        if (positions.size() % 3 != 0 || triangles.size() % 3 != 0 || triangles.empty()) {
            ADD_FAILURE() << where << ": " << positions.size() << " position numbers and " << triangles.size()
                          << " indices: both must come in threes, and a submesh needs a triangle";
            return {};
        }
        Submesh submesh;
        for (std::size_t i = 0; i < positions.size(); i += 3) {
            for (std::size_t k = 0; k < 3; ++k)
                if (!IsRoundedNumber(positions[i + k])) {
                    ADD_FAILURE() << where << ": position number " << i + k << " is not a finite 4-decimal number";
                    return {};
                }
            submesh.points.push_back(
                {positions[i].get<double>(), positions[i + 1].get<double>(), positions[i + 2].get<double>()});
        }
        for (std::size_t i = 0; i < triangles.size(); i += 3) {
            std::array<std::size_t, 3> triangle{};
            for (std::size_t k = 0; k < 3; ++k) {
                const Json& index = triangles[i + k];
                if (!index.is_number_unsigned() || index.get<std::size_t>() >= submesh.points.size()) {
                    ADD_FAILURE() << where << ": index " << i + k << " (" << index << ") is not one of its "
                                  << submesh.points.size() << " points";
                    return {};
                }
                triangle[k] = index.get<std::size_t>();
            }
            submesh.triangles.push_back(triangle);
        }
        out.push_back(std::move(submesh));
    }
    return out;
}

// One triangle with the points as written, across all submeshes.
struct Triangle {
    std::array<Point, 3> p;
    Point Normal() const { return Cross(Sub(p[1], p[0]), Sub(p[2], p[0])); }
};

std::vector<Triangle> AllTriangles(const std::vector<Submesh>& submeshes) {
    std::vector<Triangle> out;
    for (const Submesh& s : submeshes)
        for (const auto& t : s.triangles) out.push_back({{s.points[t[0]], s.points[t[1]], s.points[t[2]]}});
    return out;
}

// Pieces: triangles joined by a shared point, whichever submesh they are in
// (a head's face and its hair are one solid).
std::vector<std::vector<Triangle>> Pieces(const std::vector<Triangle>& triangles) {
    std::map<Point, std::size_t> pointIds;
    std::vector<std::size_t> parent;
    const auto find = [&](std::size_t i) {
        while (parent[i] != i) i = parent[i] = parent[parent[i]];
        return i;
    };
    std::vector<std::array<std::size_t, 3>> ids;
    for (const Triangle& t : triangles) {
        std::array<std::size_t, 3> id{};
        for (std::size_t k = 0; k < 3; ++k) {
            const auto [it, added] = pointIds.try_emplace(t.p[k], parent.size());
            if (added) parent.push_back(parent.size());
            id[k] = it->second;
        }
        parent[find(id[1])] = find(id[0]);
        parent[find(id[2])] = find(id[0]);
        ids.push_back(id);
    }
    std::map<std::size_t, std::vector<Triangle>> byRoot;
    for (std::size_t i = 0; i < triangles.size(); ++i) byRoot[find(ids[i][0])].push_back(triangles[i]);
    std::vector<std::vector<Triangle>> pieces;
    for (auto& [root, piece] : byRoot) pieces.push_back(std::move(piece));
    return pieces;
}

bool IsFlat(const std::vector<Triangle>& piece) {
    const double y = piece.front().p[0][1];
    for (const Triangle& t : piece)
        for (const Point& p : t.p)
            if (std::abs(p[1] - y) > 1e-6) return false;
    return true;
}

// Closed and wound one way: every edge a triangle walks is walked back by
// another, as often.
bool IsClosed(const std::vector<Triangle>& piece) {
    std::map<std::pair<Point, Point>, int> edges;
    for (const Triangle& t : piece)
        for (std::size_t k = 0; k < 3; ++k) {
            const Point& a = t.p[k];
            const Point& b = t.p[(k + 1) % 3];
            if (a < b)
                ++edges[{a, b}];
            else
                --edges[{b, a}];
        }
    return std::all_of(edges.begin(), edges.end(), [](const auto& e) { return e.second == 0; });
}

// Positive when the closed surface's triangles face out.
double Volume(const std::vector<Triangle>& piece) {
    double volume = 0;
    for (const Triangle& t : piece) volume += Dot(t.p[0], Cross(t.p[1], t.p[2])) / 6.0;
    return volume;
}

TEST(MeshFiles, EveryMeshTheContentNamesHasAFile) {
    ASSERT_FALSE(RenderedMeshes().empty()) << "no MeshRenderer found under " << ContentRoot();
    for (const auto& [mesh, slots] : RenderedMeshes())
        EXPECT_TRUE(fs::is_regular_file(MeshFolder() / (mesh + ".json"))) << "content/meshes/" << mesh << ".json";
}

TEST(MeshFiles, TheFolderStaysSmallForAPhone) {
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::directory_iterator(MeshFolder())) bytes += entry.file_size();
    EXPECT_LT(bytes, 400u * 1024u) << "content/meshes holds " << bytes << " bytes";
}

class MeshFile : public ::testing::TestWithParam<std::string> {};

TEST_P(MeshFile, ReadsAsWholeTrianglesWithAnArea) {
    const std::vector<Submesh> submeshes = ReadMesh(GetParam());
    ASSERT_FALSE(submeshes.empty());
    for (std::size_t s = 0; s < submeshes.size(); ++s)
        for (std::size_t i = 0; i < submeshes[s].triangles.size(); ++i) {
            const auto& t = submeshes[s].triangles[i];
            const Triangle triangle{{submeshes[s].points[t[0]], submeshes[s].points[t[1]], submeshes[s].points[t[2]]}};
            EXPECT_GT(Length(triangle.Normal()), 1e-9) << GetParam() << " submesh " << s << " triangle " << i;
        }
}

TEST_P(MeshFile, EveryPieceIsAnOutwardSolidOrAnUpwardDecal) {
    const std::vector<Submesh> submeshes = ReadMesh(GetParam());
    ASSERT_FALSE(submeshes.empty());
    const auto pieces = Pieces(AllTriangles(submeshes));
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const auto& piece = pieces[i];
        const Point at = piece.front().p[0];
        const std::string where = GetParam() + " piece " + std::to_string(i) + " at (" + std::to_string(at[0]) + ", " +
                                  std::to_string(at[1]) + ", " + std::to_string(at[2]) + ")";
        if (IsFlat(piece)) {
            for (const Triangle& t : piece) EXPECT_GT(t.Normal()[1], 0.0) << where << ": a flat decal faces down";
        } else {
            EXPECT_TRUE(IsClosed(piece)) << where << ": neither flat nor closed and wound one way";
            EXPECT_GT(Volume(piece), 0.0) << where << ": wound inside out";
        }
    }
}

TEST_P(MeshFile, HasAPartForEverySlotThatMeansOne) {
    const std::vector<Submesh> submeshes = ReadMesh(GetParam());
    ASSERT_FALSE(submeshes.empty());
    const auto rendered = RenderedMeshes().find(GetParam());
    if (rendered == RenderedMeshes().end() || FewerPartsThanSlots.contains(GetParam())) return;
    EXPECT_GE(submeshes.size(), rendered->second)
        << GetParam() << ": a renderer gives it " << rendered->second << " material slots of different parts";
}

INSTANTIATE_TEST_SUITE_P(Meshes, MeshFile, ::testing::ValuesIn(MeshFileNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace BrindleTest
