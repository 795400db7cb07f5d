# Checks that every C++ file of the program, its tests, benchmarks and fuzz targets is laid out as
# .clang-format says; run by the test "format".
# Usage: cmake -DCLANG_FORMAT=<clang-format-14> -DSOURCE_DIR=<repository> -P CheckFormat.cmake
set(patterns)
foreach(folder src tests bench fuzz)
  list(APPEND patterns ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
endforeach()
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${patterns})
list(SORT sources)
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${sources}
                WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "Not laid out as .clang-format says (above). To fix: ${CLANG_FORMAT} -i "
                      "$(git ls-files 'src/*.h' 'src/*.cpp' 'tests/*.h' 'tests/*.cpp' 'bench/*.h' "
                      "'bench/*.cpp' 'fuzz/*.h' 'fuzz/*.cpp')")
endif()
