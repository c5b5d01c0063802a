# The game library: every subsystem folder is a module of one library, since the subsystems call each other.
# The folder list is kept in one file, which scripts/check-layering reads too.
file(STRINGS ${JOINERY_ROOT}/cmake/game-folders.txt JOINERY_GAME_FOLDERS)

set(game_sources)
foreach(folder ${JOINERY_GAME_FOLDERS})
  file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS ${JOINERY_ROOT}/${folder}/*.cpp)
  list(APPEND game_sources ${folder_sources})
endforeach()

if(game_sources)
  add_library(game STATIC ${game_sources})
  target_include_directories(game PUBLIC ${JOINERY_ROOT})
  target_link_libraries(game PUBLIC engine fmt::fmt nlohmann_json::nlohmann_json)
  # The installed files first, then the source tree's, so that a build folder anywhere finds them too.
  set_property(SOURCE ${JOINERY_ROOT}/core/utils/AssetFolder.cpp APPEND PROPERTY COMPILE_DEFINITIONS
               JOINERY_INSTALL_BIN_DIR="${CMAKE_INSTALL_BINDIR}"
               JOINERY_INSTALL_ASSET_DIR="${JOINERY_INSTALL_ASSET_DIR}"
               JOINERY_BUILD_ASSET_DIR="${JOINERY_ROOT}/assets")
else()
  add_library(game INTERFACE)
  target_link_libraries(game INTERFACE engine)
endif()

# In a new order and twice, so that a test leaning on what an earlier one left behind fails here.
foreach(folder ${JOINERY_GAME_FOLDERS})
  joinery_tests(${folder}_tests ${folder} LIBS game ARGS --gtest_shuffle --gtest_repeat=2)
endforeach()
# The furnished workshop's save and its picture, written by the factory suite, stay in the build folder.
set_property(TEST factory_tests APPEND PROPERTY ENVIRONMENT "JOINERY_FIXTURE_DIR=${CMAKE_BINARY_DIR}/fixtures/workshop")
# The game windows are drawn over that save, after it is written.
set_property(TEST windows_tests APPEND PROPERTY ENVIRONMENT "JOINERY_FIXTURE_DIR=${CMAKE_BINARY_DIR}/fixtures/workshop")
set_property(TEST windows_tests APPEND PROPERTY DEPENDS factory_tests)
