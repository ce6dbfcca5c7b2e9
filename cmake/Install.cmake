# The game looks for its packs in ../share/zestoria/packs, so the installed tree can be moved as a whole. Only
# the desktop entry names where it lies.

install(TARGETS zestoria DESTINATION bin)
install(DIRECTORY ${ZESTORIA_PACKS} DESTINATION share/zestoria)
install(CODE "
    set(ZESTORIA_ENTRY_TEMPLATE \"${PROJECT_SOURCE_DIR}/packaging/zestoria.desktop.in\")
    set(ZESTORIA_STAGED_ENTRY \"${PROJECT_BINARY_DIR}/zestoria.desktop\")
")
install(SCRIPT cmake/DesktopEntry.cmake)
install(FILES assets/art/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME zestoria.svg)
install(FILES packaging/font-licence.txt packaging/soundfont-licence.txt DESTINATION share/doc/zestoria)
