# Checks that every C++ file under src/ is laid out as .clang-format says; run by the test "format".
# Usage: cmake -DCLANG_FORMAT=<clang-format-14> -DSOURCE_DIR=<repository> -P CheckFormat.cmake
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp)
list(SORT sources)
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${sources}
                WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "Not laid out as .clang-format says (above). To fix: "
                      "${CLANG_FORMAT} -i $(git ls-files 'src/*.h' 'src/*.cpp')")
endif()
