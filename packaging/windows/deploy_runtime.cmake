# Install step: copies the DLLs that corvane-vx.exe and its two Qt plugins import (Qt, the MinGW
# runtime), and theirs in turn, beside the program, and the plugins into platforms/ and styles/,
# all stripped. Windows' own DLLs are not in CORVANE_DLL_DIRS, so they are left out.
# (file(GET_RUNTIME_DEPENDENCIES) is no help here: it looks for "qt6core.dll" in lower case,
# which a Linux file system does not find.)

cmake_policy(SET CMP0057 NEW) # if(... IN_LIST ...) in an install script

# Every DLL in the search folders, by its lower-case name.
set(known_names)
foreach(dir IN LISTS CORVANE_DLL_DIRS)
  file(GLOB dlls "${dir}/*.dll")
  foreach(dll IN LISTS dlls)
    get_filename_component(name "${dll}" NAME)
    string(TOLOWER "${name}" key)
    if(NOT key IN_LIST known_names)
      list(APPEND known_names "${key}")
      set("path_of_${key}" "${dll}")
    endif()
  endforeach()
endforeach()

set(pending "${CORVANE_EXE}" "${CORVANE_PLATFORM_PLUGIN}" "${CORVANE_STYLE_PLUGIN}")
set(seen)
set(dlls)
while(pending)
  list(POP_FRONT pending file)
  execute_process(COMMAND "${CORVANE_OBJDUMP}" -p "${file}" OUTPUT_VARIABLE headers RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "objdump could not read ${file}")
  endif()
  string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
  foreach(import IN LISTS imports)
    string(REGEX REPLACE "^DLL Name: " "" name "${import}")
    string(STRIP "${name}" name)
    string(TOLOWER "${name}" key)
    if(key IN_LIST seen)
      continue()
    endif()
    list(APPEND seen "${key}")
    if(key IN_LIST known_names)
      list(APPEND dlls "${path_of_${key}}")
      list(APPEND pending "${path_of_${key}}")
    endif()
  endforeach()
endwhile()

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
