#pragma once

#include <string>

#include "Render.h"

namespace Zandrel::Vantora::SoundTool {

// Encodes a rendering as OGG Vorbis (VBR, quality 0.4) with a TITLE comment
// and, for a looped piece, LOOPSTART and LOOPLENGTH in sample frames. The
// stream's serial number comes from the title, so the same rendering gives
// the same file. False with a message when the file cannot be written.
bool writeOgg(const std::string& path, const Rendering& rendering, const std::string& title,
              std::string& error);

}  // namespace Zandrel::Vantora::SoundTool
