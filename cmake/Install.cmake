# The game looks for its packs in ../share/zestoria/packs, so the installed tree can be moved as a whole.

install(TARGETS zestoria DESTINATION bin)
install(DIRECTORY ${ZESTORIA_PACKS} DESTINATION share/zestoria)
install(FILES packaging/zestoria.desktop DESTINATION share/applications)
install(FILES assets/art/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME zestoria.svg)
install(FILES packaging/font-licence.txt DESTINATION share/doc/zestoria)
