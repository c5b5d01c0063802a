# Helpers that keep every module's build the same: sources by folder, tests by mirrored folder.

set(JOINERY_ROOT ${CMAKE_SOURCE_DIR})

# Installed, <prefix>/bin/joinery reads <prefix>/share/joinery/assets; the game finds that folder from its own path.
include(GNUInstallDirs)
set(JOINERY_INSTALL_ASSET_DIR ${CMAKE_INSTALL_DATADIR}/joinery/assets)

# Helpers that any test folder may use, such as the fake game server.
find_package(Threads REQUIRED)
file(GLOB test_support_sources CONFIGURE_DEPENDS ${JOINERY_ROOT}/tests/support/*.cpp)
add_library(joinery_test_support STATIC ${test_support_sources})
target_include_directories(joinery_test_support PUBLIC ${JOINERY_ROOT})
target_link_libraries(joinery_test_support PUBLIC PkgConfig::HTTPLIB Threads::Threads)

# joinery_tests(<target> <folder under tests/> [FLAT] [NO_TEST] LIBS ... [ARGS ...]): one test executable per folder,
# one CTest entry that runs it with ARGS. FLAT leaves out the subfolders, for a folder whose subfolders have suites of
# their own; NO_TEST leaves the entries to the caller.
function(joinery_tests target folder)
  cmake_parse_arguments(ARG "FLAT;NO_TEST" "" "LIBS;ARGS" ${ARGN})
  if(ARG_FLAT)
    file(GLOB test_sources CONFIGURE_DEPENDS ${JOINERY_ROOT}/tests/${folder}/*.cpp)
  else()
    file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS ${JOINERY_ROOT}/tests/${folder}/*.cpp)
  endif()
  if(NOT test_sources)
    return()
  endif()
  add_executable(${target} ${test_sources})
  target_include_directories(${target} PRIVATE ${JOINERY_ROOT})
  # Tests read the shipped files from the sources, wherever the build folder is.
  target_compile_definitions(${target} PRIVATE JOINERY_SOURCE_DIR="${JOINERY_ROOT}")
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} joinery_test_support GTest::gtest GTest::gtest_main GTest::gmock)
  if(ARG_NO_TEST)
    return()
  endif()
  add_test(NAME ${target} COMMAND ${target} ${ARG_ARGS})
  set_tests_properties(${target} PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endfunction()

# engine_module(<name> [DEPS engine modules...] [LIBS external...]): engine/<name>/ as library engine_<name>,
# tested by tests/engine/<name>/. Modules depend only on the modules they name, so each builds alone.
function(engine_module name)
  cmake_parse_arguments(ARG "" "" "DEPS;LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${JOINERY_ROOT}/engine/${name}/*.cpp)
  set(target engine_${name})
  if(sources)
    add_library(${target} STATIC ${sources})
    set(scope PUBLIC)
  else()
    add_library(${target} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${target} ${scope} ${JOINERY_ROOT})
  foreach(dep ${ARG_DEPS})
    target_link_libraries(${target} ${scope} engine_${dep})
  endforeach()
  target_link_libraries(${target} ${scope} ${ARG_LIBS})
  joinery_tests(engine_${name}_tests engine/${name} LIBS ${target})
endfunction()
