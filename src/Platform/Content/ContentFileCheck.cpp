/*
 * Checks the content in stages and returns the message of the first problem, or nothing. The
 * assets the library keeps go through the given readers, then the default font does, then the
 * meshes that renderers name are looked up, and last each scene's triangles are added up.
 */
#include "Platform/Content/ContentFileCheck.h"

#include <map>
#include <set>
#include <vector>

#include "Platform/Audio/AudioClip.h"
#include "Platform/Core/Engine.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/Texture.h"
#include "Platform/UI/Font.h"

namespace Platform {

namespace {

using Problem = std::optional<std::string>;

// "Levels/Level_3/Block": the object's names from its root, for messages.
std::string NamePath(const GameObject& object) {
    std::string path = object.Name();
    // Climbs from the object to its root, putting each parent's name in front of what is there.
    for (const Transform* t = object.GetTransform().Parent(); t != nullptr; t = t->Parent())
        path.insert(0, t->Object().Name() + "/");
    return path;
}

// Keeps references to the engine's services and to the readers, so it must not outlive them;
// CheckContent makes one as a temporary and runs it once.
class FileCheck {
public:
    FileCheck(Engine& engine, const ContentFileReaders& readers)
        : m_Content(engine.Content()), m_Languages(engine.Localization()), m_Readers(readers) {}

    Problem Run() {
        if (Problem problem = CheckAssets()) return problem;
        // Where content may put it; else it is the system's copy.
        const std::string defaultPlace = (m_Content.Root() / Font::DefaultFile).generic_string();
        // The empty asset path marks a font that no language table can name, so NeededText asks it
        // for the text of all the tables.
        if (Problem problem = CheckFont(defaultPlace, "the default font", std::string(Font::DefaultFile), {}))
            return problem;
        // Has to come before the mesh check, whose messages look up a renderer's file in the map
        // filled here.
        FileOfEveryTemplate();
        if (Problem problem = CheckRenderedMeshes()) return problem;
        return CheckSceneTriangles();
    }

private:
    std::string FileOf(std::string_view contentPath) const {
        return (m_Content.Root() / (std::string(contentPath) + ".json")).generic_string();
    }

    Problem CheckAssets() {
        Problem found;
        m_Content.ForEachKeptAsset([&](const std::string& path, const Asset& asset) {
            // The walk goes on after a problem, so the remaining assets are passed over; otherwise
            // a later good one would overwrite the problem with nothing.
            if (found) return;
            if (const auto* texture = dynamic_cast<const Texture*>(&asset))
                found = CheckPicture(path, *texture);
            else if (const auto* clip = dynamic_cast<const AudioClip*>(&asset))
                found = CheckSound(path, *clip);
            else if (const auto* font = dynamic_cast<const Font*>(&asset))
                found = CheckFont(FileOf(path), "font", font->m_File, path);
        });
        return found;
    }

    Problem CheckPicture(const std::string& path, const Texture& texture) {
        // Normalised first, so "art/../Coin.png" is judged and read as "Coin.png", while
        // "../Coin.png" keeps its leading dots. The reader is called only for a path that passes
        // the test.
        const std::filesystem::path file = std::filesystem::path(texture.m_File).lexically_normal();
        std::string error;
        if (!StaysInsideItsFolder(file))
            error = "must be a path inside content/ without \"..\"";
        else if (m_Readers.picture(m_Content.Root() / file, error))
            return std::nullopt;
        return FileOf(path) + ": file \"" + texture.m_File + "\": " + error;
    }

    Problem CheckSound(const std::string& path, const AudioClip& clip) {
        std::string error;
        const std::optional<std::filesystem::path> file = clip.SoundFile(m_Content.Root(), error);
        if (file && m_Readers.sound(*file, error)) return std::nullopt;
        // The file is named only when it was located and the reader then refused it; otherwise the
        // error says why there is no file.
        return FileOf(path) + ": sound clip \"" + clip.m_Name +
               "\": " + (file ? "file \"" + clip.m_File + "\": " : "") + error;
    }

    Problem CheckFont(const std::string& where, const std::string& what, const std::string& name,
                      std::string_view assetPath) {
        std::string error;
        const std::optional<std::filesystem::path> file = LocateFontFile(name, m_Content.Root(), error);
        // Finding the file is not enough: the reader also gets the text the font has to draw.
        if (file && m_Readers.font(*file, NeededText(assetPath), error)) return std::nullopt;
        return where + ": " + what + " \"" + name + "\"" + (file ? " (" + file->generic_string() + ")" : "") + ": " +
               error;
    }

    // What a font must draw: the texts of the tables that name it as their
    // language's font; a font no table names (the default one too) may draw
    // any table's text. Digits always: the screens write numbers.
    std::string NeededText(std::string_view fontPath) const {
        std::string named;
        std::string every;
        for (LanguageCode code : m_Languages.Languages()) {
            const LanguageTable* table = m_Languages.Table(code);
            if (!table) continue;
            const auto font = table->assets.find(LocalizationService::FontAsset);
            // An empty path never matches, not even a table whose own font entry is empty.
            const bool namesIt = !fontPath.empty() && font != table->assets.end() && font->second == fontPath;
            for (const auto& [id, text] : table->texts) {
                if (id == LocalizationService::AlignmentId) continue;
                (namesIt ? named : every).append(text);
            }
        }
        // With one table "ab" that names this font and another "cd" that does not, the result is
        // "ab0123456789"; a font that neither names gets "abcd0123456789". When named is empty,
        // nothing was diverted from every, so it holds the text of all the tables.
        return (named.empty() ? every : named) + "0123456789";
    }

    Problem CheckRenderedMeshes() {
        std::vector<MeshRenderer*> renderers;
        m_Content.Templates().FindComponents(renderers, true);
        std::set<std::string> checked;
        for (const MeshRenderer* renderer : renderers) {
            // A mesh is looked up once however many renderers name it, so a problem is reported at
            // the first of them.
            if (!checked.insert(renderer->m_Mesh).second) continue;
            if (Problem problem = MeshProblem(*renderer)) return problem;
        }
        return std::nullopt;
    }

    // Keyed by the address of each root object, so the entries mean something only while the
    // library keeps those templates. A root that is already in the map keeps its first file.
    void FileOfEveryTemplate() {
        m_Content.ForEachKeptScene([&](const SceneTemplate& scene) {
            for (const GameObject* root : scene.roots) m_FileOfRoot.emplace(root, FileOf("scenes/" + scene.name));
        });
        m_Content.ForEachKeptPrefab(
            [&](const std::string& path, const GameObject& root) { m_FileOfRoot.emplace(&root, FileOf(path)); });
    }

    // "<root>/prefabs/Coin.json: Coin/Model": where a renderer was authored.
    std::string PlaceOf(const MeshRenderer& renderer) const {
        // Only roots are in the map, so climb to the topmost object before looking it up. A root
        // that is not found is reported under the content folder itself.
        const Transform* top = &renderer.Object().GetTransform();
        while (top->Parent()) top = top->Parent();
        const auto file = m_FileOfRoot.find(&top->Object());
        return (file != m_FileOfRoot.end() ? file->second : m_Content.Root().generic_string()) + ": " +
               NamePath(renderer.Object());
    }

    Problem MeshProblem(const MeshRenderer& renderer) {
        // An empty name is refused here, before it could be made into a content path.
        if (renderer.m_Mesh.empty()) return PlaceOf(renderer) + ": MeshRenderer: names no mesh";
        std::string failure;
        if (dynamic_cast<const Mesh*>(m_Content.GetAssetQuietly(Mesh::ContentPath(renderer.m_Mesh), failure)))
            return std::nullopt;
        // No reason was given, so the asset is taken to be there but of another class.
        if (failure.empty()) failure = FileOf(Mesh::ContentPath(renderer.m_Mesh)) + ": not a mesh";
        return PlaceOf(renderer) + ": MeshRenderer: mesh \"" + renderer.m_Mesh + "\": " + failure;
    }

    Problem CheckSceneTriangles() {
        Problem found;
        m_Content.ForEachKeptScene([&](const SceneTemplate& scene) {
            if (!found) found = SceneTriangles(scene);
        });
        return found;
    }

    // Meshes are kept once however many renderers draw them: a scene costs
    // the device the triangles of the meshes it names.
    Problem SceneTriangles(const SceneTemplate& scene) {
        // A set, so repeated names count once: three renderers of a 500-triangle mesh and one of a
        // 200-triangle mesh make 700, not 1700.
        std::set<std::string> meshes;
        std::vector<MeshRenderer*> renderers;
        for (const GameObject* root : scene.roots) root->GetComponentsInChildren(renderers, true);
        for (const MeshRenderer* renderer : renderers) meshes.insert(renderer->m_Mesh);
        std::size_t triangles = 0;
        std::string failure;
        // A name that gives no mesh adds nothing and its failure text is not used here; reporting
        // such names is the work of CheckRenderedMeshes, which runs earlier.
        for (const std::string& name : meshes)
            if (const auto* mesh =
                    dynamic_cast<const Mesh*>(m_Content.GetAssetQuietly(Mesh::ContentPath(name), failure)))
                triangles += mesh->TriangleCount();
        // A scene exactly at the limit passes.
        if (triangles <= Mesh::MaxSceneTriangles) return std::nullopt;
        return FileOf("scenes/" + scene.name) + ": its renderers name " + std::to_string(meshes.size()) +
               " meshes of " + std::to_string(triangles) + " triangles in all; a scene may have at most " +
               std::to_string(Mesh::MaxSceneTriangles);
    }

    ContentLibrary& m_Content;
    const LocalizationService& m_Languages;
    const ContentFileReaders& m_Readers;
    std::map<const GameObject*, std::string> m_FileOfRoot;
};

}  // namespace

std::optional<std::string> CheckContent(Engine& engine, std::string_view firstScene, const ContentFileReaders& readers,
                                        std::span<const SceneLoadedByCode> loadedByCode) {
    // The library's own check goes first, and a problem there ends the whole check before any
    // picture, sound or font reader is called.
    if (Problem problem = engine.Content().CheckAll(firstScene, loadedByCode)) return problem;
    return FileCheck(engine, readers).Run();
}

}  // namespace Platform
