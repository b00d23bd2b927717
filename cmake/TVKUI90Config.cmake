# Read by find_package(TVKUI90). A host links TVKUI::TVKUI90 and, for the standard resources, TVKUI::HostResources.

include("${CMAKE_CURRENT_LIST_DIR}/TVKUI90Targets.cmake")

# Puts the three DLLs, and the C++ runtime that they share with the host, beside the program whenever it is built.
function(tvkui_copy_dlls target)
    set(dlls TVKFWK90.dll TVKCTL90.dll TVKUI90.dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    list(TRANSFORM dlls PREPEND "$<TARGET_FILE_DIR:TVKUI::TVKUI90>/")
    add_custom_command(TARGET ${target} POST_BUILD VERBATIM
                       COMMAND "${CMAKE_COMMAND}" -E copy_if_different ${dlls} "$<TARGET_FILE_DIR:${target}>")
endfunction()
