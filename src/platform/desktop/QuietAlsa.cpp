#include "platform/desktop/QuietAlsa.h"

#include <SDL_loadso.h>

namespace tumble {

namespace {

void Ignore(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void QuietAlsa() {
  using Handler = decltype(&Ignore);
  // Loaded by name, as SDL does, so that the game needs no ALSA. It stays loaded, or it would forget the
  // handler.
  static void* const library = SDL_LoadObject("libasound.so.2");
  void* setHandler = library ? SDL_LoadFunction(library, "snd_lib_error_set_handler") : nullptr;
  if (setHandler) reinterpret_cast<int (*)(Handler)>(setHandler)(&Ignore);
}

}  // namespace tumble
