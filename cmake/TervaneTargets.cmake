# One library target per source folder. Every target sees the sources from
# src/ (headers are included as "platform/controls.hpp", "design/...").
function(tervane_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY TERVANE_LIBRARIES ${name})
endfunction()

# A GoogleTest program registered with CTest, one test per test case.
# OWN_MAIN: the program brings its own main() (Qt tests create the
# application object there).
function(tervane_test name)
  cmake_parse_arguments(ARG "OWN_MAIN" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} test_support GTest::gtest GTest::gmock)
  if(NOT ARG_OWN_MAIN)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  target_compile_definitions(${name} PRIVATE TERVANE_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data"
                                             TERVANE_TEST_OUT="${PROJECT_BINARY_DIR}/test-out")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
