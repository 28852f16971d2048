# cmake -DCOMMAND="prog;args" -DEXPECTED=N [-DOUTPUT=regex] -P ExpectExit.cmake
# Runs the command and checks its exit code (and, when given, that its output matches).
execute_process(COMMAND ${COMMAND} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code STREQUAL EXPECTED)
  message(FATAL_ERROR "exit code ${code}, expected ${EXPECTED}\nstdout:\n${out}\nstderr:\n${err}")
endif()
if(DEFINED OUTPUT AND NOT "${out}${err}" MATCHES "${OUTPUT}")
  message(FATAL_ERROR "output does not match \"${OUTPUT}\"\nstdout:\n${out}\nstderr:\n${err}")
endif()
