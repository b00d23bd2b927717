# What `cmake --install` gives a host: the DLLs, the headers, the standard resources and a CMake package.

include(CMakePackageConfigHelpers)

set(package_folder lib/cmake/TVKUI90)
set(resource_folder share/TVKUI90/resources)

target_include_directories(HostResources INTERFACE "$<INSTALL_INTERFACE:${resource_folder}>")
install(TARGETS TVKFWK90 TVKCTL90 TVKUI90 HostResources EXPORT TVKUI90 INCLUDES DESTINATION include)
install(FILES ${TVKUI_RUNTIME_DLLS} TYPE BIN)
install(DIRECTORY include/ platform/framework/include/ platform/tvkctl/include/ TYPE INCLUDE)
install(DIRECTORY resources/ DESTINATION ${resource_folder} USE_SOURCE_PERMISSIONS PATTERN CMakeLists.txt EXCLUDE)

install(EXPORT TVKUI90 NAMESPACE TVKUI:: FILE TVKUI90Targets.cmake DESTINATION ${package_folder})
write_basic_package_version_file(TVKUI90ConfigVersion.cmake COMPATIBILITY SameMinorVersion)
install(FILES cmake/TVKUI90Config.cmake "${PROJECT_BINARY_DIR}/TVKUI90ConfigVersion.cmake"
        DESTINATION ${package_folder})
