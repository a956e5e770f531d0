# These two folders are fixed, because the executables find the package relative to themselves.
install(TARGETS tumble-trek tumble-master DESTINATION bin)
install(DIRECTORY resources "${TUMBLE_PACKAGE_DIR}/content" DESTINATION share/tumble-trek)
install(FILES "${TUMBLE_PACKAGE_DIR}/Data.bytes" DESTINATION share/tumble-trek)

install(FILES cmake/tumble-trek.desktop DESTINATION share/applications)
install(FILES resources/Sprites/Icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME tumble-trek.svg)
