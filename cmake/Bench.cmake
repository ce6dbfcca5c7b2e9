# `bench`, and the bare SDL program that it compares the game with.

add_executable(bench-floor tools/bench/floor/main.cpp)
target_include_directories(bench-floor PRIVATE src tools)
target_link_libraries(bench-floor PRIVATE nlohmann_json::nlohmann_json PkgConfig::bareSdl)

file(GLOB bench_sources CONFIGURE_DEPENDS tools/bench/*.cpp)
add_executable(bench ${bench_sources})
target_link_libraries(bench PRIVATE app randomPlayer CLI11::CLI11)
add_dependencies(bench bench-floor packs)
