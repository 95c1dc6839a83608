#pragma once

#include <string>

namespace platform {

struct DeviceFacts {
    /// Random, and the same for as long as the data folder lives. Never to be logged.
    std::string uniqueIdentifier;

    std::string name;
    std::string type = "Desktop";
    std::string model;
    std::string platformName = "LinuxPlayer";
    std::string operatingSystem;
    int memoryMegabytes = 0;
    std::string processorType;
    int processorCount = 0;

    /// Filled in by whoever makes the graphics context.
    std::string graphicsDevice = "None";
    /// The renderer named by `graphicsDevice` draws on the processor, with no graphics chip.
    bool HasSoftwareRenderer() const;

    /// The renderer asks for OpenGL ES 3.0, which has none.
    bool supportsComputeShaders = false;

    /// Asks the system, and the data folder for the identifier (making one if there is none).
    static DeviceFacts Gather();
};

}  // namespace platform
