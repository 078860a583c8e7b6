# One library target per source folder. Every target sees the sources from
# src/ (headers are included as "platform/controls.hpp", "design/...").
# Which folder may include which is declared in src/layering.txt and checked
# by a test.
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
# BOTH_FACES filter: the cases the GoogleTest filter names read the widths of
# real texts, which depend on the face "Helvetica" is drawn in: they are
# registered a second time, their names ending in ".DejaVu", to run with
# "Helvetica" drawn in DejaVu Sans (TERVANE_TEXT_FACE, read by
# tests/support/text_face.hpp) as well as in the installed face.
#
# Every test program's name ends in "_tests". A value-parameterised case is
# registered under its instantiation's index or generated name
# (NO_PRETTY_VALUES), never under the printed parameter value: a value
# without a printer prints as a byte dump, pointers included, which made
# names hundreds of characters long that changed at every build, and CTest
# pads every line of its log to the longest name.
function(tervane_test name)
  cmake_parse_arguments(ARG "OWN_MAIN" "BOTH_FACES" "SOURCES;DEPS" ${ARGN})
  if(NOT name MATCHES "_tests$")
    message(FATAL_ERROR "test program ${name}: the names of test programs end in _tests")
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} test_support GTest::gtest GTest::gmock)
  if(NOT ARG_OWN_MAIN)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  target_compile_definitions(${name} PRIVATE TERVANE_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data"
                                             TERVANE_TEST_OUT="${PROJECT_BINARY_DIR}/test-out")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  if(ARG_BOTH_FACES)
    # One variable per property: a list in a property of discovered tests
    # loses all but its first item.
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES TEST_FILTER "${ARG_BOTH_FACES}"
                         TEST_SUFFIX ".DejaVu"
                         PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                                    ENVIRONMENT_MODIFICATION "TERVANE_TEXT_FACE=set:DejaVu Sans")
  endif()
endfunction()

# What the layering test reads of the targets: for each library (and the
# program), the folder of every source it compiles and the folders of the
# targets it links to. Called once every target exists.
set(TERVANE_LAYERING_TARGETS ${PROJECT_BINARY_DIR}/layering_targets.txt)
function(tervane_write_layering_targets)
  set(src ${PROJECT_SOURCE_DIR}/src)
  get_property(libraries GLOBAL PROPERTY TERVANE_LIBRARIES)
  set(targets ${libraries})
  if(TARGET tervane)
    list(APPEND targets tervane)
  endif()
  set(lines "")
  foreach(target IN LISTS targets)
    get_target_property(dir ${target} SOURCE_DIR)
    cmake_path(RELATIVE_PATH dir BASE_DIRECTORY ${src} OUTPUT_VARIABLE folder)
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir} NORMALIZE)
      cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${src})
      string(APPEND lines "source ${folder} ${source}\n")
    endforeach()
    get_target_property(deps ${target} LINK_LIBRARIES)
    foreach(dep IN LISTS deps)
      if(dep MATCHES "^Qt6::")
        string(APPEND lines "link ${folder} <Qt>\n")
      elseif(dep IN_LIST libraries)
        get_target_property(depdir ${dep} SOURCE_DIR)
        cmake_path(RELATIVE_PATH depdir BASE_DIRECTORY ${src} OUTPUT_VARIABLE depfolder)
        string(APPEND lines "link ${folder} ${depfolder}\n")
      endif()
    endforeach()
  endforeach()
  file(GENERATE OUTPUT ${TERVANE_LAYERING_TARGETS} CONTENT "${lines}")
endfunction()
