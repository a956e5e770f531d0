# The package is everything that ships beside the executables. They look for it relative to themselves.
set(TUMBLE_PACKAGE_DIR "${PROJECT_BINARY_DIR}/share/tumble-trek")
file(MAKE_DIRECTORY "${TUMBLE_PACKAGE_DIR}")

# A link rather than a copy, so that an edited resource shows at the next start without a build.
file(CREATE_LINK "${PROJECT_SOURCE_DIR}/resources" "${TUMBLE_PACKAGE_DIR}/resources" SYMBOLIC)
