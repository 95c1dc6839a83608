#pragma once

#include "engine/core/temporary_folder.h"

using engine::TemporaryFolder;
