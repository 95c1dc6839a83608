#pragma once

#include <map>

namespace builder {

/// A smooth curve through sparse keys that never overshoots them: it comes to rest at every
/// turning point and flows through the others.
class Curve {
public:
    enum class Ends { AtRest, Moving };

    /// Replaces the key at that time, if there is one.
    void Set(float time, float value);
    bool Has(float time) const;
    /// The value of the last key up to that time, or else of the first.
    float Held(float time) const;
    /// Zero when there are no keys; level beyond the first and last.
    float At(float time, Ends ends = Ends::AtRest) const;

private:
    using Keys = std::map<int, float>;  ///< By millisecond, so that computed times can coincide.

    float Slope(Keys::const_iterator key, Ends ends) const;

    Keys keys;
};

}  // namespace builder
