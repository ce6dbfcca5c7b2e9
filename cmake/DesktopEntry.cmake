# Runs at install time, once the prefix is settled (`cmake --install --prefix` can change it), and installs the
# desktop entry with the game's full path: a prefix's bin folder need not be on the PATH of a desktop session.

cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE prefix)
# Quoted so that a path with spaces stays one word, with the marks that quoting reserves escaped; then escaped
# again as the entry's strings and its field codes ask.
string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" program "${prefix}/bin/zestoria")
string(REPLACE "\\" "\\\\" program "${program}")
string(REPLACE "%" "%%" program "${program}")
set(ZESTORIA_EXEC "\"${program}\"")

configure_file(${ZESTORIA_ENTRY_TEMPLATE} ${ZESTORIA_STAGED_ENTRY} @ONLY)
file(INSTALL ${ZESTORIA_STAGED_ENTRY} DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications")
