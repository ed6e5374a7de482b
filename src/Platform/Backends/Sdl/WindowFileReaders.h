#pragma once
// The content check's readers of pictures, sounds and fonts: the decoders a
// window run reads them through (libpng within the pictures' budget, SDL's
// WAV reader within the longest sound, FreeType).

#include "Platform/Content/ContentFileCheck.h"

namespace Platform {

ContentFileReaders WindowFileReaders();

}  // namespace Platform
