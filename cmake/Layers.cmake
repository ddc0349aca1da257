# Every layer is an object library, so that a class that only registers itself is still linked in.

set(LUMENAR_STABLE_HEADERS
    <algorithm> <any> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <string> <string_view> <unordered_map> <unordered_set> <utility> <variant> <vector>
    <fmt/core.h>)

# Makes the object library `name` from every .cpp file below `folder`.
function(lumenar_layer name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_library(${name} OBJECT ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)
    target_precompile_headers(${name} PRIVATE ${LUMENAR_STABLE_HEADERS})
endfunction()

# Makes the program `name` from SOURCES and the object libraries LAYERS; the engine is always among them.
function(lumenar_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LAYERS")
    add_executable(${name} ${arg_SOURCES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)
    foreach(layer engine build-paths ${arg_LAYERS})
        if(TARGET ${layer})
            target_sources(${name} PRIVATE $<TARGET_OBJECTS:${layer}>)
        endif()
    endforeach()
    target_link_libraries(${name} PRIVATE PkgConfig::DEVICES PkgConfig::COMMON ${TINYGLTF} Threads::Threads)
endfunction()

set(LUMENAR_GAME_LAYERS core road game systems ui platform)
