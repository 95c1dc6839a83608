#pragma once

#include "engine/render/frame/draw_list.h"

namespace engine {

class Environment;

/// Streams a dome around the list's eye, `radius` away.
DrawItem StreamSky(DrawList& list, const Environment& environment, float radius);

}  // namespace engine
