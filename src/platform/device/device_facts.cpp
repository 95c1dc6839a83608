/*
 * Collects a description of the machine from uname, sysconf and a few system files, and keeps a
 * random identifier in the data folder. Gather runs every query once and returns plain values.
 * Facts missing from a system file fall back to a substitute, so they do not make Gather fail. The
 * graphics device is not asked for here, and HasSoftwareRenderer answers false until someone fills
 * it in.
 */
#include "platform/device/device_facts.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string_view>
#include <thread>

#include <fmt/format.h>

#include "crypto/encoding.h"
#include "crypto/secure_random.h"
#include "engine/core/text.h"
#include "platform/storage/data_files.h"

namespace platform {
namespace {

constexpr std::string_view kIdentifierFile = "device_id";
constexpr std::size_t kIdentifierBytes = 16;

std::string Identifier() {
    if (const auto stored = DataFiles::Read(kIdentifierFile)) {
        // A hand or an editor may have put a line break or blanks around it.
        const std::string identifier = engine::text::Trim(*stored);
        // 16 bytes make 32 hex digits. A stored text of 31 digits, or with a letter beyond f, is
        // set aside, and a new identifier takes its place.
        if (identifier.size() == 2 * kIdentifierBytes && crypto::FromHex(identifier))
            return identifier;
        DataFiles::SetAside(kIdentifierFile);
    }
    std::string identifier = crypto::ToLowerHex(crypto::SecureRandomBytes(kIdentifierBytes));
    DataFiles::Write(kIdentifierFile, identifier);
    return identifier;
}

/// The rest of the first line of a system file that starts with `label`, without its punctuation.
std::string SystemFact(const char* file, std::string_view label, std::string fallback) {
    // Stripped only at the ends: PRETTY_NAME="Some Linux" gives Some Linux, with its inner blank.
    constexpr std::string_view kPunctuation = " \t:=\"";
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) {
        // An empty label matches the first line. A file that cannot be opened yields no lines,
        // which leads to the fallback.
        if (!line.starts_with(label)) continue;
        const std::size_t first = line.find_first_not_of(kPunctuation, label.size());
        // The label is there but has no value, so the fallback is used; later lines with the same
        // label are not tried.
        if (first == std::string::npos) break;
        return line.substr(first, line.find_last_not_of(kPunctuation) + 1 - first);
    }
    return fallback;
}

}  // namespace

bool DeviceFacts::HasSoftwareRenderer() const {
    // What the common software rasterisers call themselves in the GL renderer string.
    constexpr std::string_view kSoftware[] = {"llvmpipe", "softpipe",    "swrast",
                                              "software", "swiftshader", "basic render"};
    const std::string name = engine::text::Lower(graphicsDevice);
    // A part of the name is enough, since drivers add details: "llvmpipe (256 bits)" matches
    // "llvmpipe".
    return std::ranges::any_of(
        kSoftware, [&](std::string_view word) { return name.find(word) != std::string::npos; });
}

DeviceFacts DeviceFacts::Gather() {
    // Zeroed, so that the names are empty strings if uname fails.
    utsname system{};
    uname(&system);
    DeviceFacts facts;
    facts.uniqueIdentifier = Identifier();
    facts.name = system.nodename;
    facts.model = SystemFact("/sys/class/dmi/id/product_name", "", "PC");
    facts.operatingSystem =
        fmt::format("{} {} ({})", system.sysname, system.release,
                    SystemFact("/etc/os-release", "PRETTY_NAME", system.machine));
    // The product is shifted while still a long, as the byte count would not fit an int: 4,194,304
    // pages of 4,096 bytes give 16,384 megabytes.
    facts.memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
    facts.processorType = SystemFact("/proc/cpuinfo", "model name", system.machine);
    // The standard library gives 0 where it cannot tell the number.
    facts.processorCount = static_cast<int>(std::thread::hardware_concurrency());
    return facts;
}

}  // namespace platform
