#include "Platform/Backends/Sdl/WindowFileReaders.h"

#include <memory>

#include "Platform/Backends/Sdl/MixerAudioOutput.h"
#include "Platform/Render/Gl/GlyphAtlas.h"
#include "Platform/Render/Gl/PngImage.h"

namespace Platform {

ContentFileReaders WindowFileReaders() {
    ContentFileReaders readers;
    // One budget for every picture of the check, as one texture cache has in a run.
    readers.picture = [budget = std::make_shared<PictureBudget>()](const std::filesystem::path& file,
                                                                   std::string& error) {
        return budget->Read(file, error).has_value();
    };
    readers.sound = MixerAudioOutput::ReadSound;
    readers.font = GlyphAtlas::HasGlyphsFor;
    return readers;
}

}  // namespace Platform
