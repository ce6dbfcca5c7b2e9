find_package(GTest REQUIRED)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)

file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS tests/*.cpp)
add_executable(tests ${test_sources})
target_include_directories(tests PRIVATE tests)
target_link_libraries(tests PRIVATE driver packer GTest::gmock GTest::gtest_main PkgConfig::httplib)
target_compile_definitions(tests PRIVATE ZESTORIA_ASSETS="${PROJECT_SOURCE_DIR}/assets"
    ZESTORIA_PACKS="${ZESTORIA_PACKS}")
add_dependencies(tests packs)

enable_testing()
include(GoogleTest)
gtest_discover_tests(tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
