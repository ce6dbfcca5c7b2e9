find_package(GTest CONFIG QUIET)
pkg_check_modules(httplib IMPORTED_TARGET cpp-httplib)
if(NOT TARGET GTest::gmock OR NOT httplib_FOUND)
    message(STATUS "The tests are left out: they need GoogleTest and cpp-httplib, which scripts/test installs")
    return()
endif()

file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS tests/*.cpp)
add_executable(tests ${test_sources})
target_include_directories(tests PRIVATE tests)
target_link_libraries(tests PRIVATE support randomPlayer packer GTest::gmock GTest::gtest_main PkgConfig::httplib)
target_compile_definitions(tests PRIVATE ZESTORIA_ASSETS="${PROJECT_SOURCE_DIR}/assets"
    ZESTORIA_PACKS="${ZESTORIA_PACKS}" ZESTORIA_PROGRAM="$<TARGET_FILE:zestoria>"
    ZESTORIA_BUILD="${PROJECT_BINARY_DIR}" ZESTORIA_CMAKE="${CMAKE_COMMAND}")
add_dependencies(tests zestoria)

enable_testing()
include(GoogleTest)
gtest_discover_tests(tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 300)
