#include "foundation/sound/sound_settings.h"

#include "engine/core/assets.h"

namespace pellido {

SoundSettings GameSoundSettings() { return {.channels = {{eAudioChannel::System, Assets::List("sound", ".ogg"), 12}}}; }

}  // namespace pellido
