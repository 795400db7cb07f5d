# Install step: copies the DLLs that corvane-vx.exe and its two Qt plugins import (Qt, the MinGW
# runtime) beside the program, and the plugins into platforms/ and styles/, all stripped.
# Windows' own DLLs are not in CORVANE_DLL_DIRS, so they stay unresolved and are left out.
set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM "windows+pe")
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL "objdump")
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND "${CORVANE_OBJDUMP}")
file(GET_RUNTIME_DEPENDENCIES
  EXECUTABLES "${CORVANE_EXE}"
  MODULES "${CORVANE_PLATFORM_PLUGIN}" "${CORVANE_STYLE_PLUGIN}"
  RESOLVED_DEPENDENCIES_VAR dlls
  UNRESOLVED_DEPENDENCIES_VAR system_dlls
  DIRECTORIES ${CORVANE_DLL_DIRS}
)
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}" TYPE SHARED_LIBRARY FILES ${dlls})
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/platforms" TYPE SHARED_LIBRARY
     FILES "${CORVANE_PLATFORM_PLUGIN}")
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/styles" TYPE SHARED_LIBRARY
     FILES "${CORVANE_STYLE_PLUGIN}")

get_filename_component(platform_name "${CORVANE_PLATFORM_PLUGIN}" NAME)
get_filename_component(style_name "${CORVANE_STYLE_PLUGIN}" NAME)
set(installed "${root}/platforms/${platform_name}" "${root}/styles/${style_name}")
foreach(dll IN LISTS dlls)
  get_filename_component(name "${dll}" NAME)
  list(APPEND installed "${root}/${name}")
endforeach()
foreach(file IN LISTS installed)
  execute_process(COMMAND "${CORVANE_STRIP}" --strip-unneeded "${file}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "Could not strip ${file}")
  endif()
endforeach()
list(JOIN system_dlls ", " system_list)
message(STATUS "Left to Windows: ${system_list}")
