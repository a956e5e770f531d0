find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
# Building and playing the game needs neither; the tests and the benchmarks are left out where they are missing.
find_package(GTest QUIET)
find_package(benchmark QUIET)

pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(Notify REQUIRED IMPORTED_TARGET libnotify)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer SDL2_ttf)
pkg_check_modules(Sigc REQUIRED IMPORTED_TARGET sigc++-3.0)
pkg_check_modules(SqlCipher REQUIRED IMPORTED_TARGET sqlcipher)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)

find_path(TUMBLE_FONT_DIR Mplus2-Black.otf REQUIRED
  PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES opentype/mplus mplus OTF
  DOC "The folder that holds the M PLUS 2 fonts")
