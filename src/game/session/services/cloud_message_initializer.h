#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// Holds the push token that the login and registration forms send.
class CloudMessageInitializer : public Behaviour {
public:
    /// The platform's token or, where there is none, a made-up one. Empty until this has woken.
    static const std::string& Token() { return _token; }

private:
    void Awake() override;
    void OnDestroy() override { _token.clear(); }
    void OnServicesChecked(int status);
    static void TakeToken(const std::string& token);

    static inline std::string _token;

    REFLECT(CloudMessageInitializer);
};

}  // namespace game
