# Compiler settings shared by every target of the project.

# ccache, when installed, keeps repeated builds of the same sources cheap, also
# across fresh clones in other folders (paths are taken relative to the tree).
find_program(EVAP_CCACHE ccache)
if(EVAP_CCACHE)
  set(launcher ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
               ${EVAP_CCACHE})
  set(CMAKE_C_COMPILER_LAUNCHER ${launcher})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
endif()

set(EVAP_WARNINGS -Wall -Wextra -Wshadow -Wconversion -Wnon-virtual-dtor -Wold-style-cast
    -Woverloaded-virtual -Wimplicit-fallthrough)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # clang's -Wconversion also warns on sign changes, which g++'s does not.
  list(APPEND EVAP_WARNINGS -Wno-sign-conversion)
endif()
if(EVAP_WERROR)
  list(APPEND EVAP_WARNINGS -Werror)
endif()

if(EVAP_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(EVAP_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "EVAP_FUZZ needs clang (use the 'fuzz' preset)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# evap_defaults(<target>): the project's warnings for one of our own targets.
function(evap_defaults target)
  target_compile_options(${target} PRIVATE ${EVAP_WARNINGS})
endfunction()

# evap_test(<name> SOURCES ... LIBS ... [LABELS ...] [TIMEOUT seconds]): one
# GoogleTest program, its cases registered one by one with CTest.  A case
# still running after TIMEOUT seconds (default 60; every case takes a few
# seconds at most) fails, so a loop that never ends fails its test instead of
# holding up the whole run.
function(evap_test name)
  cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  evap_defaults(${name})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  set(labels ${T_LABELS})
  if(NOT labels)
    set(labels unit)
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 60)
  endif()
  set(properties LABELS "${labels}" TIMEOUT ${T_TIMEOUT})
  if(TARGET wine_prefix)
    add_dependencies(${name} wine_prefix)
  endif()
  gtest_discover_tests(${name} PROPERTIES ${properties} DISCOVERY_TIMEOUT 60)
endfunction()
