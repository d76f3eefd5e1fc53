set(COMMON_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
    <mutex> <optional> <set> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp>
    <glm/gtc/quaternion.hpp> <boost/describe.hpp> <boost/mp11/algorithm.hpp>)

file(CONFIGURE OUTPUT empty.cpp CONTENT "")

# A precompiled header that targets of one optimisation level share.
function(add_shared_header name level)
    add_library(pch_${name} OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
    target_compile_options(pch_${name} PRIVATE ${OPTIMISE_${level}})
    target_precompile_headers(pch_${name} PRIVATE ${COMMON_HEADERS} ${ARGN})
    set(OPTIMISE_${name} ${OPTIMISE_${level}} PARENT_SCOPE)
endfunction()

foreach(level FAST LIGHT)
    add_shared_header(${level} ${level})
endforeach()

function(compile_as target level)
    target_compile_options(${target} PRIVATE ${OPTIMISE_${level}})
    target_precompile_headers(${target} REUSE_FROM pch_${level})
endfunction()

function(find_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    set(${result} ${CMAKE_BINARY_DIR}/empty.cpp ${sources} PARENT_SCOPE)
endfunction()

# Layers are object libraries: content registers itself from static initialisers, which an archive would drop.
function(add_layer name level)
    cmake_parse_arguments(ARG "" "EXCLUDE" "FOLDERS;USES" ${ARGN})
    find_sources(sources ${ARG_FOLDERS})
    if(ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCLUDE})
    endif()
    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_USES})
    compile_as(${name} ${level})
endfunction()

function(add_program name level)
    cmake_parse_arguments(ARG "" "" "FOLDERS;SOURCES;LAYERS" ${ARGN})
    if(ARG_FOLDERS)
        find_sources(sources ${ARG_FOLDERS})
    endif()
    add_executable(${name} ${sources} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LAYERS})
    compile_as(${name} ${level})
endfunction()
