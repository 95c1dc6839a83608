#include "game/legacy/share/share_button_script.h"

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "platform/device/device.h"
#include "platform/services.h"

namespace game {

REGISTER(ShareButtonScript);

void ShareButtonScript::Start() {
    const std::string& system = platform::Services::GetDevice().facts.platformName;
    const bool apple = system == "IPhonePlayer" || system == "OSXPlayer";
    button->SetSprite(apple ? iOSShare : genShare);
}

}  // namespace game
