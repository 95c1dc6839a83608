#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/prelude.h"

namespace game {

/// A table that tells, for each catching clip, when and where the hand closes on the ball.
struct CatchAnimationsXML {
    struct AnimationInfo {
        std::string animation_name;
        float catch_frame_time = 0;
        /// In the figure's own space.
        Vec3 catch_position;
        /// The keeper's table only.
        std::string ball_length;

        bool operator==(const AnimationInfo&) const = default;
    };
    using Rows = std::vector<AnimationInfo>;

    /// Of the text asset and of its root element.
    std::string_view XML_FILE_NAME;

    /// A table that is missing or damaged is logged, and has no rows.
    Rows Load() const;
    /// Throws on text that is not this table.
    Rows Parse(std::string_view text) const;
    std::string Format(const Rows& rows) const;
    /// In the data folder.
    std::filesystem::path GetFilePath() const;
    void SaveAnimationDetails(const Rows& rows) const;
};

inline constexpr CatchAnimationsXML KeeperCatchAnimationsXML{"keeper_animations"};
inline constexpr CatchAnimationsXML FielderStuntAnimationsXML{"fielder_animations"};

}  // namespace game
