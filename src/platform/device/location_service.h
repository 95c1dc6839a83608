#pragma once

#include <functional>
#include <string_view>

namespace platform {

/// The device's position. This class is the desktop's: it has no permission to ask for, and
/// location is switched off. A device that has one derives from it.
class LocationService {
public:
    enum class Permission { Granted, Denied, DeniedForGood };
    enum class Status { Stopped, Initializing, Running, Failed };

    /// Degrees.
    struct Fix {
        float latitude = 0.0f;
        float longitude = 0.0f;
    };

    virtual ~LocationService() = default;

    virtual bool HasPermission(std::string_view /*permission*/) const { return true; }

    /// Shows the system's prompt. Only called while HasPermission is false.
    virtual void RequestPermission(std::string_view /*permission*/,
                                   std::function<void(Permission)> /*answer*/) {}

    virtual bool IsEnabledByUser() const { return false; }
    virtual void Start() {}
    virtual void Stop() {}
    virtual Status CurrentStatus() const { return Status::Failed; }
    virtual Fix LastFix() const { return {}; }
};

}  // namespace platform
