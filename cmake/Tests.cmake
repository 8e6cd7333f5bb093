find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
enable_testing()

pelmo_objects(pelmo-test-support tests/support/*.cpp)
pelmo_objects(pelmo-test-cases tests/*Test.cpp)
pelmo_objects(pelmo-benchmarks bench/*Bench.cpp bench/Allocations.cpp)
foreach(target pelmo-test-support pelmo-test-cases pelmo-benchmarks)
    target_include_directories(${target} PUBLIC tests)
endforeach()

# The one file that knows where the sources are, for tests that read content or routes.
configure_file(tests/support/SourceDir.cpp.in SourceDir.cpp)
set(test_parts pelmo-game pelmo-baker pelmo-driver pelmo-test-support)

# A main of its own keeps the tests away from the machine's user: their saves, sound server and language.
add_executable(pelmo-tests tests/main.cpp ${CMAKE_BINARY_DIR}/SourceDir.cpp)
target_link_libraries(pelmo-tests PRIVATE ${test_parts} pelmo-test-cases GTest::gmock)
include(GoogleTest)
# Whole climbs are slow under the sanitizers. Those through the campaign, and the stored routes beyond the few that show
# every element, are labelled so that they can be left out.
set(whole_climbs "Campaign*:MoreRoutes/*:RouteTest.AClimbSays*")
gtest_discover_tests(pelmo-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES TEST_FILTER "-${whole_climbs}"
    PROPERTIES TIMEOUT 600)
gtest_discover_tests(pelmo-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES TEST_FILTER "${whole_climbs}"
    PROPERTIES TIMEOUT 600 LABELS whole-climb)

add_executable(pelmo-bench EXCLUDE_FROM_ALL ${CMAKE_BINARY_DIR}/SourceDir.cpp)
set_target_properties(pelmo-benchmarks PROPERTIES EXCLUDE_FROM_ALL ON)
target_link_libraries(pelmo-bench PRIVATE ${test_parts} pelmo-benchmarks GTest::gtest benchmark::benchmark_main)

pelmo_objects(pelmo-measurements bench/figures/*.cpp bench/Allocations.cpp)
target_include_directories(pelmo-measurements PUBLIC bench)
pelmo_program(pelmo-figures bench/figures/main.cpp pelmo-measurements pelmo-driver)
set_target_properties(pelmo-measurements pelmo-figures PROPERTIES EXCLUDE_FROM_ALL ON)
