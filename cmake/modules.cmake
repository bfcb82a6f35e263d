# Adds each folder that matches a pattern and has a CMakeLists.txt.
function(arcade_add_folders)
    foreach(pattern ${ARGN})
        file(GLOB lists CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${pattern}/CMakeLists.txt)
        foreach(list ${lists})
            cmake_path(GET list PARENT_PATH folder)
            add_subdirectory(${folder})
        endforeach()
    endforeach()
endfunction()

# One precompiled header serves every target. It holds nothing of ours, so it is never rebuilt.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <set> <span> <stdexcept> <string>
    <unordered_map> <variant> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(arcade_configure target)
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# arcade_module(NAME [USES our targets...] [LIBRARIES outside libraries...])
# A static library of every source below the current folder, a main.cpp excepted.
function(arcade_module name)
    cmake_parse_arguments(ARG "" "" "USES;LIBRARIES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    arcade_configure(${name})
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_LIBRARIES})
endfunction()

# arcade_tests(NAME [USES targets and libraries...])
# The program NAME_tests, of every source below the current folder. Each test runs in a process of its own, because
# the games keep static state.
function(arcade_tests name)
    cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${name}_tests ${sources})
    target_include_directories(${name}_tests PRIVATE ${CMAKE_SOURCE_DIR})
    target_precompile_headers(${name}_tests REUSE_FROM test_main)
    target_link_libraries(${name}_tests PRIVATE test_main ${ARG_USES})
    gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         PROPERTIES TIMEOUT 600)
endfunction()
