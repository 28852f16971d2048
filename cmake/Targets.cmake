# Every library sees only its own headers and those of the libraries it links: the include root of a library is
# a folder made in the build tree that holds links to its own headers alone (kk-include/<name>/...), and a
# dependent gets the roots of what it links, transitively. So a header of a higher layer, or of a module that is
# not linked, is simply not there: including it fails to compile.

# kk_expose(NAME ROOT FILES ...): links each file (below ROOT) into NAME's include root, at its path below ROOT.
function(kk_expose name root)
  set(_include ${CMAKE_BINARY_DIR}/kk-include/${name})
  # Made afresh at every configuration, so a header that moved or went away leaves no link behind.
  file(REMOVE_RECURSE ${_include})
  file(MAKE_DIRECTORY ${_include})
  foreach(_file IN LISTS ARGN)
    file(RELATIVE_PATH _relative ${root} ${_file})
    get_filename_component(_folder ${_include}/${_relative} DIRECTORY)
    file(MAKE_DIRECTORY ${_folder})
    file(CREATE_LINK ${_file} ${_include}/${_relative} SYMBOLIC)
  endforeach()
  set(KK_INCLUDE_ROOT ${_include} PARENT_SCOPE)
endfunction()

# kk_files_library(NAME ROOT ROOT_DIR FILES ... DEPS ...): a library of the given sources and headers, whose
# headers are included by their path below ROOT_DIR ("engine/Physics/Rigidbody2D.h").
function(kk_files_library name)
  cmake_parse_arguments(ARG "" "ROOT" "FILES;DEPS" ${ARGN})
  set(_sources ${ARG_FILES})
  list(FILTER _sources INCLUDE REGEX "\\.cpp$")
  set(_headers ${ARG_FILES})
  list(FILTER _headers INCLUDE REGEX "\\.h$")
  kk_expose(${name} ${ARG_ROOT} ${_headers})
  if(_sources)
    add_library(${name} STATIC ${_sources})
    target_include_directories(${name} PUBLIC ${KK_INCLUDE_ROOT})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${KK_INCLUDE_ROOT})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# kk_library(NAME DEPS ...): a library of every .cpp below the calling folder.
# Headers are included by folder: "engine/GameObject.h", "Feature.Core/Ecs/EcsController.h".
function(kk_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE _files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  get_filename_component(_root ${CMAKE_CURRENT_SOURCE_DIR} DIRECTORY)
  kk_files_library(${name} ROOT ${_root} FILES ${_files} DEPS ${ARG_DEPS})
endfunction()

# kk_test(NAME DEPS ...): one GoogleTest program of every .cpp below the calling folder.
function(kk_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${_sources})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  # The environment is set by the program itself: a list given to gtest_discover_tests as ENVIRONMENT is
  # split again on the way and sets only its first variable.
  target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/TestProcessEnvironment.cpp)
  target_compile_definitions(${name} PRIVATE KK_TEST_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
endfunction()

# kk_bench(NAME SOURCES ... DEPS ...): one Google Benchmark program.
function(kk_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
endfunction()
