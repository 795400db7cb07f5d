cmake_minimum_required(VERSION 3.25)
# Checks the rooms of src/app: a file includes only headers of its own room and of the rooms below
# it (docs/architecture.md draws them); main.cpp, at the top, may include any. Run by the test
# "rooms".
# Usage: cmake -DSOURCE_DIR=<repository> -P CheckRooms.cmake
set(rooms forms tools widgets legibility)
# What each room may include besides itself. The single-copy guard stands apart: only main.cpp
# includes it, and it includes no other room.
set(allowed_forms tools widgets legibility)
set(allowed_tools widgets legibility)
set(allowed_widgets legibility)
set(allowed_legibility)
set(allowed_single_copy)

set(faults)
foreach(room ${rooms} single_copy)
  file(GLOB_RECURSE files ${SOURCE_DIR}/src/app/${room}/*.h ${SOURCE_DIR}/src/app/${room}/*.cpp
       ${SOURCE_DIR}/src/app/${room}/*.ui)
  foreach(file ${files})
    file(STRINGS ${file} lines REGEX "app/[a-z_]+/")
    foreach(line ${lines})
      string(REGEX MATCHALL "app/[a-z_]+/" used "${line}")
      foreach(target ${used})
        string(REGEX REPLACE "app/([a-z_]+)/" "\\1" target_room ${target})
        if(NOT target_room STREQUAL room AND NOT target_room IN_LIST allowed_${room})
          file(RELATIVE_PATH shown ${SOURCE_DIR} ${file})
          list(APPEND faults "${shown}: ${room}/ includes ${target_room}/")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()
file(GLOB loose ${SOURCE_DIR}/src/app/*.cpp ${SOURCE_DIR}/src/app/*.h)
list(REMOVE_ITEM loose ${SOURCE_DIR}/src/app/main.cpp)
foreach(file ${loose})
  list(APPEND faults "${file}: only main.cpp stands outside a room")
endforeach()
if(faults)
  list(JOIN faults "\n  " shown)
  message(FATAL_ERROR "Includes against the rooms of src/app:\n  ${shown}")
endif()
