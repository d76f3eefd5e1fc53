find_package(GTest REQUIRED)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
include(GoogleTest)

add_shared_header(TEST PLAIN <gtest/gtest.h> <gmock/gmock.h>)
# The header must see the definitions that GoogleTest's targets give the tests that reuse it.
target_link_libraries(pch_TEST PRIVATE GTest::gmock GTest::gtest)

add_layer(test_support TEST FOLDERS tests/support USES engine)
target_link_libraries(test_support PUBLIC GTest::gmock GTest::gtest PRIVATE PkgConfig::HTTPLIB)

function(add_tests name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;LAYERS" ${ARGN})
    add_program(${name} TEST FOLDERS ${ARG_FOLDERS} LAYERS test_support ${ARG_LAYERS})
    target_link_libraries(${name} PRIVATE GTest::gmock GTest::gtest_main PkgConfig::HTTPLIB)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 900)
endfunction()

add_tests(engine_tests FOLDERS tests/engine tests/content/kit LAYERS engine kit)
add_tests(sdk_tests FOLDERS tests/sdk LAYERS engine sdk)
add_tests(tool_tests FOLDERS tests/tools tools/common LAYERS ${ALL_LAYERS})
add_tests(game_tests FOLDERS tests/game tests/app tests/journeys tests/content/models tests/content/scenes tests/content/screens tests/content/missions tests/content/sounds LAYERS ${ALL_LAYERS})

# The real window under a virtual X display, clicked by a real mouse.
add_test(NAME WindowReactsToAClick COMMAND sh ${CMAKE_SOURCE_DIR}/tests/app/window_click_test.sh $<TARGET_FILE:pebblebrook>)
set_tests_properties(WindowReactsToAClick PROPERTIES TIMEOUT 120)
# The real game killed around its launch save; a longer run of 200 kills is for by hand.
add_test(NAME SaveSurvivesKills COMMAND sh ${CMAKE_SOURCE_DIR}/tests/app/save_kill_test.sh $<TARGET_FILE:pebblebrook> 50)
set_tests_properties(SaveSurvivesKills PROPERTIES TIMEOUT 600)

# A short random play from a fresh install; longer runs are for the monkey by hand.
add_test(NAME MonkeyPlaysWithoutErrors COMMAND monkey --seed 1 --frames 20000)
set_tests_properties(MonkeyPlaysWithoutErrors PROPERTIES TIMEOUT 600)
add_test(NAME MonkeyPlaysTheTownWithoutErrors COMMAND monkey --seed 2 --frames 10000 --scene MainMap)
set_tests_properties(MonkeyPlaysTheTownWithoutErrors PROPERTIES TIMEOUT 600)
