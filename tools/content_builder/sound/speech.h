#pragma once

#include "content_builder/sound/track.h"

namespace builder {

/// Speaks a line. `language` is "en", "hi" or "ta"; `excitement`, 0 to 1, raises pitch and pace.
Track Speak(const std::string& text, const std::string& language, float excitement);

}  // namespace builder
