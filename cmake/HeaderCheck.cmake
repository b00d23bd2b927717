# Every public header must compile by itself, as the first thing a host's source includes. Each one gets a source
# file of one line, and the sources make an object library that is built with the rest, without precompiled headers,
# which would bring in what a header forgot to include.

set(header_roots "${PROJECT_SOURCE_DIR}/include" "${PROJECT_SOURCE_DIR}/platform/framework/include"
                 "${PROJECT_SOURCE_DIR}/platform/tvkctl/include")
set(header_sources)
foreach(header_root ${header_roots})
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE "${header_root}" "${header_root}/*.h")
    foreach(header ${headers})
        set(source "${PROJECT_BINARY_DIR}/header_check/${header}.cpp")
        # Written only when it changes, so that configuring again rebuilds nothing.
        file(CONFIGURE OUTPUT "${source}" CONTENT "#include <${header}>\n")
        list(APPEND header_sources "${source}")
    endforeach()
endforeach()

add_library(header_check OBJECT ${header_sources})
target_link_libraries(header_check PRIVATE TVKUI::TVKUI90)
target_compile_options(header_check PRIVATE -Wall -Wextra -Werror -Wno-missing-field-initializers)
