# What all targets of the project have in common. A target's sources are the files under its folder.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)

# A program loads the DLLs at run time, so an edit inside one relinks only that DLL. A program whose own code calls
# something new is recompiled, and relinked, anyway.
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

# The settings make the cache, precompiled headers included, serve every checkout on the machine.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${CCACHE}")
endif()

if(TVKUI_CHECKED)
    add_compile_options(-fsanitize=undefined -fno-sanitize=vptr -fsanitize-undefined-trap-on-error)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()

# The three DLLs share one C++ runtime, so that exceptions and heap blocks can cross between them.
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    file(REAL_PATH "${path}" path)
    list(APPEND TVKUI_RUNTIME_DLLS "${path}")
endforeach()
file(COPY ${TVKUI_RUNTIME_DLLS} DESTINATION "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")

set(TVKUI_PRECOMPILED_HEADERS
    <windows.h> <commctrl.h> <ole2.h>
    <algorithm> <array> <functional> <map> <memory> <optional> <span> <string> <string_view> <unordered_map>
    <utility> <vector>)

# Gives `target` the C++ files and resource scripts under `folder`, and the project's warnings.
function(tvkui_target_sources target folder)
    cmake_path(ABSOLUTE_PATH folder NORMALIZE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    file(GLOB scripts CONFIGURE_DEPENDS "${folder}/*.rc")
    target_sources(${target} PRIVATE ${sources} ${scripts})
    target_include_directories(${target} PRIVATE "${folder}")
    target_compile_options(${target} PRIVATE
        "$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;-Werror;-Wno-missing-field-initializers>"
        # The optimiser of GCC 12 raises this one for sound uses of std::optional.
        "$<$<AND:$<COMPILE_LANGUAGE:CXX>,$<NOT:$<CONFIG:Debug>>>:-Wno-maybe-uninitialized>")

    # CMake does not follow a resource script's includes and images.
    set(inputs)
    foreach(pattern *.rc2 *Ids.h *.bmp *.cur *.ico *.avi *.bin *.manifest)
        list(APPEND inputs "${folder}/${pattern}" "${PROJECT_SOURCE_DIR}/resources/${pattern}")
    endforeach()
    if(scripts)
        file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${inputs} "${PROJECT_SOURCE_DIR}/include/*Ids.h")
        set_source_files_properties(${scripts} PROPERTIES OBJECT_DEPENDS "${inputs}")
    endif()
endfunction()

# One of the three DLLs. Its sources see <target>_EXPORTS, which turns its export macro around.
function(tvkui_add_dll target sources headers)
    add_library(${target} SHARED)
    add_library(TVKUI::${target} ALIAS ${target})
    set_target_properties(${target} PROPERTIES PREFIX "")
    cmake_path(ABSOLUTE_PATH headers NORMALIZE)
    target_include_directories(${target} PUBLIC "$<BUILD_INTERFACE:${headers}>")
    target_precompile_headers(${target} PRIVATE ${TVKUI_PRECOMPILED_HEADERS})
    tvkui_target_sources(${target} "${sources}")
endfunction()
