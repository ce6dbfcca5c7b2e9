# The `pack` tool, and the target `packs`, which runs it over assets/.

set(default_cache ${PROJECT_SOURCE_DIR}/build/art-cache)
if(DEFINED ENV{ZESTORIA_ART_CACHE})
    set(default_cache $ENV{ZESTORIA_ART_CACHE})
endif()
set(ZESTORIA_ART_CACHE ${default_cache} CACHE PATH "Where baked pictures are kept; all presets share it")
find_file(ZESTORIA_FONT Mplus1-Black.otf PATHS /usr/share/fonts/opentype/mplus REQUIRED)

add_folder_library(packer tools/pack)
target_include_directories(packer PUBLIC tools)
target_link_libraries(packer PUBLIC engine PRIVATE pugixml::pugixml PkgConfig::rsvg Threads::Threads)
# It runs in every build, and walks every pixel.
target_compile_options(packer PRIVATE -O2)

add_executable(pack tools/pack/main.cpp)
target_link_libraries(pack PRIVATE packer)

file(GLOB_RECURSE assets CONFIGURE_DEPENDS assets/*)
# The list is an input too, so that removing an asset packs again.
file(CONFIGURE OUTPUT assets.list CONTENT "${assets}")
set(ZESTORIA_PACKS ${PROJECT_BINARY_DIR}/packs)
add_custom_command(
    OUTPUT packs.stamp
    COMMAND pack assets ${ZESTORIA_FONT} ${ZESTORIA_ART_CACHE} ${ZESTORIA_PACKS}
    COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/packs.stamp
    DEPENDS pack ${assets} ${PROJECT_BINARY_DIR}/assets.list
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Packing the assets"
    VERBATIM)
add_custom_target(packs ALL DEPENDS packs.stamp)
