# Runs both dumpers on the same inputs and compares their outputs line by line.
# -DHARDWARE=<exe> -DSOFTWARE=<exe> -DTEXTS=<count> -DWORK_DIR=<dir>
foreach(kind HARDWARE SOFTWARE)
  execute_process(COMMAND ${${kind}} ${WORK_DIR}/${kind}.txt ${TEXTS} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${${kind}} failed: ${status}")
  endif()
endforeach()
execute_process(COMMAND ${SOFTWARE} --compare ${WORK_DIR}/HARDWARE.txt ${WORK_DIR}/SOFTWARE.txt
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The two kinds of Number show different results (see above)")
endif()
