/*
 * Runs the set-up calls in a fixed order: commentary if the scene has it, then the batting
 * consequence parcer, then the fielding profiles.
 */
#include "game/match/setup/initializer.h"

#include "game/batting/strike/batting_conseqence_parcer.h"
#include "game/bowling_fielding/field_setting/fielding_profile.h"
#include "game/presentation/commentary/commentry_manager.h"

namespace game {

REGISTER(Initializer);

void Initializer::Initialize() {
    if (commentryManager) commentryManager->Initialize();
    battingConsequenceParcer->Initialize();
    // Profiles on inactive nodes are included, so one switched on later is already prepared.
    const std::vector<Ref<FieldingProfile>> profiles =
        FindAllByType<FieldingProfile>(Inactive::Include);
    if (profiles.empty()) log::Warning("There are no FilidingProfiles boy");
    for (const Ref<FieldingProfile>& profile : profiles) profile->Initialize();
}

}  // namespace game
