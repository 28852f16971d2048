# The browser build's libraries: built by scripts/web-deps with Emscripten into KK_WEB_DEPS (a prefix with
# include/, lib/ and the libraries' CMake packages), the header-only ones copied from the Debian packages.
if(NOT KK_WEB_DEPS)
  message(FATAL_ERROR "The browser build needs -DKK_WEB_DEPS=<prefix made by scripts/web-deps>")
endif()
list(PREPEND CMAKE_PREFIX_PATH ${KK_WEB_DEPS})
list(PREPEND CMAKE_FIND_ROOT_PATH ${KK_WEB_DEPS})

find_package(SDL2 REQUIRED CONFIG)
# SDL2_image reads PNG with its own stb_image here, yet its package asks for libpng all the same.
add_library(PNG::PNG INTERFACE IMPORTED)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(box2d REQUIRED CONFIG)

add_library(SQLite::SQLite3 STATIC IMPORTED)
set_target_properties(SQLite::SQLite3 PROPERTIES IMPORTED_LOCATION ${KK_WEB_DEPS}/lib/libsqlite3.a
                                                 INTERFACE_INCLUDE_DIRECTORIES ${KK_WEB_DEPS}/include)
add_library(ZLIB::ZLIB STATIC IMPORTED)
set_target_properties(ZLIB::ZLIB PROPERTIES IMPORTED_LOCATION ${KK_WEB_DEPS}/lib/libz.a
                                            INTERFACE_INCLUDE_DIRECTORIES ${KK_WEB_DEPS}/include)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${KK_WEB_DEPS}/include)
add_library(CLI11::CLI11 INTERFACE IMPORTED)
set_target_properties(CLI11::CLI11 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${KK_WEB_DEPS}/include)
add_library(fmt::fmt INTERFACE IMPORTED)
set_target_properties(fmt::fmt PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${KK_WEB_DEPS}/include
                                          INTERFACE_COMPILE_DEFINITIONS FMT_HEADER_ONLY=1)
# One thread: the page runs the game on the browser's main thread.
add_library(Threads::Threads INTERFACE IMPORTED)

# Coroutines that hand over to the next one (symmetric transfer) need the tail-call feature; the
# standard library names them under std::experimental (see tasks/Detail/Coroutine.h).
# Errors are exceptions throughout (a bad file, a cancelled task): they must be caught as on the desktop,
# where Emscripten by default only aborts.
add_compile_options(-mtail-call -Wno-deprecated-experimental-coroutine -fexceptions)
add_link_options(-mtail-call -fexceptions)

# The static builds name their targets "-static"; the engine links the plain names.
foreach(_lib SDL2_image SDL2_ttf)
  if(NOT TARGET ${_lib}::${_lib})
    add_library(${_lib}::${_lib} ALIAS ${_lib}::${_lib}-static)
  endif()
endforeach()

# No SDL2_mixer for the browser yet: a build with the SDL2_mixer sound layer turns it off here, and the
# game's sounds go to the engine's null backend (mixed and logged, none heard).
set(KK_SDL_MIXER OFF CACHE BOOL "Play sound through SDL2_mixer" FORCE)
