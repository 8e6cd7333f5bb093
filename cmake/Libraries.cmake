find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(box2d REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
# pkg-config also for libzip, whose CMake package is broken on Debian 12.
pkg_check_modules(system REQUIRED IMPORTED_TARGET
    sdl2 libpulse glesv2 egl freetype2 harfbuzz libzip zlib libpng stb ogg vorbis vorbisfile vorbisenc)

target_link_libraries(pelmo-settings INTERFACE
    Threads::Threads box2d::box2d fmt::fmt spdlog::spdlog PkgConfig::system)
