#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/prelude.h"

namespace game {

/// A country's flag and name, wherever the World Cup shows one.
class CountryView : public Behaviour {
public:
    /// A name that is no country, such as "SEMI 1 W", shows without a flag.
    void Show(const std::string& country);

private:
    OptionalRef<ui::Image> flag;
    OptionalRef<ui::Label> label;
    /// Shown for the user's own country.
    OptionalRef<Node> ownMark;
    bool shortName = false;

    REFLECT(CountryView, flag, label, ownMark, shortName);
};

}  // namespace game
