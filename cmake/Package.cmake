# The package is everything that ships beside the executables. They look for it relative to themselves.
set(TUMBLE_PACKAGE_DIR "${PROJECT_BINARY_DIR}/share/tumble-trek")
file(MAKE_DIRECTORY "${TUMBLE_PACKAGE_DIR}")

# A link rather than a copy, so that an edited resource shows at the next start without a build.
file(CREATE_LINK "${PROJECT_SOURCE_DIR}/resources" "${TUMBLE_PACKAGE_DIR}/resources" SYMBOLIC)

# The default is fixed and public: a random key would lose every save at the next clean build. In SQLCipher's
# raw-key form, x'<64 hex digits>', opening the database derives no key and is some fifty times faster.
set(TUMBLE_DB_KEY "x'74756d626c652d7472656b2d646576656c6f706d656e742d6b65792d30303031'"
    CACHE STRING "The passphrase of the save; a save made with another one cannot be read")
if(TUMBLE_DB_KEY STREQUAL "")
  message(FATAL_ERROR "TUMBLE_DB_KEY must not be empty")
endif()
string(REGEX REPLACE "([\\\"])" "\\\\\\1" escaped_key "${TUMBLE_DB_KEY}")
file(CONFIGURE OUTPUT "${TUMBLE_PACKAGE_DIR}/Data.bytes" @ONLY
     CONTENT "{\"DBKey\": \"@escaped_key@\", \"ServerTimeKey\": \"\", \"ServerTimeIV\": \"\"}\n")
