# Imported targets for the Debian libraries the engine, the game and the tools use.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)

pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(TREMOR REQUIRED IMPORTED_TARGET vorbisidec)
pkg_check_modules(TINYXML REQUIRED IMPORTED_TARGET tinyxml)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)

# Content tools only: the game links Tremor, and libvorbis defines the same symbols.
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(VORBISENC REQUIRED IMPORTED_TARGET vorbisenc vorbisfile vorbis ogg)

# Chipmunk ships neither a pkg-config nor a CMake file.
find_path(CHIPMUNK_INCLUDE_DIR chipmunk/chipmunk.h REQUIRED)
find_library(CHIPMUNK_LIBRARY chipmunk REQUIRED)
add_library(Chipmunk::chipmunk UNKNOWN IMPORTED)
set_target_properties(Chipmunk::chipmunk PROPERTIES
  IMPORTED_LOCATION ${CHIPMUNK_LIBRARY}
  INTERFACE_INCLUDE_DIRECTORIES ${CHIPMUNK_INCLUDE_DIR})

if(ZORVIK_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(ZORVIK_BUILD_BENCHMARKS)
  find_package(benchmark REQUIRED)
endif()
