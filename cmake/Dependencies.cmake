find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_library(TINYGLTF tinygltf REQUIRED)

# Devices and file formats: only the engine sees their headers.
pkg_check_modules(DEVICES REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image SDL2_ttf SDL2_mixer glesv2 egl bullet libcurl liblzma)
# General libraries that any layer may use.
pkg_check_modules(COMMON REQUIRED IMPORTED_TARGET fmt pugixml libcrypto)
