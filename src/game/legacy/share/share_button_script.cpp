#include "game/legacy/share/share_button_script.h"

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "platform/device/device.h"
#include "platform/services.h"

namespace game {

REGISTER(ShareButtonScript);

void ShareButtonScript::Start() {
    const std::string& system = platform::Services::GetDevice().facts.platformName;
    // A Mac is a desktop like any other: only the phone has its own share icon.
    const bool apple = system == "IPhonePlayer";
    button->SetSprite(apple ? iOSShare : genShare);
}

}  // namespace game
