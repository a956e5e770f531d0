/*
 * Adds AudioSource to the component registry, under the name "AudioSource".
 */
#include "engine/audio/AudioComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentRegistry.h"

namespace tumble {

void RegisterAudioComponents() { ComponentRegistry::Add<AudioSource>("AudioSource"); }

}  // namespace tumble
