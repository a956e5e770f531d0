# The defaults of the game's settings. The option of the same name overrides each.
set(TUMBLE_CONTENT_URL "" CACHE STRING "Where master data is downloaded from; empty for the built-in server")
set(TUMBLE_POLICY_URL "" CACHE STRING "Host of the terms and privacy pages; empty for the built-in server")
set(TUMBLE_SCRAMBLE_BYTE 90 CACHE STRING "The byte that master data is scrambled with, 0 to 255")
set(TUMBLE_ATTRIBUTION_KEY "" CACHE STRING "API key of the attribution service")

configure_file(src/app/BuildSettings.h.in generated/app/BuildSettings.h @ONLY)
