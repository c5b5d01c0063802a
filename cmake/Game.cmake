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
else()
  add_library(game INTERFACE)
  target_link_libraries(game INTERFACE engine)
endif()

foreach(folder ${JOINERY_GAME_FOLDERS})
  joinery_tests(${folder}_tests ${folder} LIBS game)
endforeach()
