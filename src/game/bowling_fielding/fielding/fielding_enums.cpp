/*
 * Translates between catch types, fielder animations and the text ids of catches, allowing for one
 * catch that the two enumerations spell differently.
 */
#include "game/bowling_fielding/fielding/fielding_enums.h"

#include "game/prelude.h"

namespace game {

FielderAnimation AnimationOf(CatchType type) {
    switch (type) {
        case CatchType::UpperHandCatch: return FielderAnimation::Catch_UpperHand;
        case CatchType::RunForwardDiveCatch: return FielderAnimation::Catch_And_Celebrate2;
        case CatchType::RunLeftDiveCatch: return FielderAnimation::Catch_And_Celebrate;
        case CatchType::FuserBoundaryCatches: return FielderAnimation::None;
        default: break;
    }
    // From here on the two enumerations run side by side.
    constexpr int kOffset = static_cast<int>(FielderAnimation::Catch_And_Celebrate3) -
                            static_cast<int>(CatchType::RunLeftDiveCatch2);
    // RunLeftDiveCatch2 gives Catch_And_Celebrate3, the type after it the next animation, and so
    // on. A type added to one enumeration needs its partner at the same place in the other.
    return static_cast<FielderAnimation>(static_cast<int>(type) + kOffset);
}

std::optional<CatchType> CatchTypeOfId(std::string_view catchId) {
    // The animation says "Fusor" where the type says "Fuser", so parsing this name as a type would
    // not find it.
    if (catchId == enums::Name(FielderAnimation::FusorOutFieldPembryCatch))
        return CatchType::FuserOutFieldPembryCatch;
    return enums::Parse<CatchType>(catchId);
}

bool IsSameCatchId(std::string_view a, std::string_view b) {
    // Equal texts match even if neither is a known type. The test on the first id keeps two
    // different unknown ids from matching as two empty results.
    return a == b || (CatchTypeOfId(a) && CatchTypeOfId(a) == CatchTypeOfId(b));
}

}  // namespace game
