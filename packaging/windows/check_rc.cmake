# Compiles the Windows resource script with MinGW-w64's windres and checks the result.
# Arguments: WINDRES, CPP (windres needs a C preprocessor; the host's does), RC, OUT, CHECKER.
execute_process(
  COMMAND "${WINDRES}" "--preprocessor=${CPP}" --preprocessor-arg=-xc --preprocessor-arg=-DRC_INVOKED
          -O res -i "${RC}" -o "${OUT}"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "windres failed on ${RC} (${result})")
endif()
execute_process(COMMAND "${CHECKER}" "${OUT}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${OUT} lacks what Windows shows of the program")
endif()
