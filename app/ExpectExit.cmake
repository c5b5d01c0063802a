# Runs PROGRAM with ARGUMENTS and fails unless it exits with EXPECTED_EXIT and prints EXPECTED_OUTPUT.
execute_process(COMMAND ${PROGRAM} ${ARGUMENTS} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code STREQUAL EXPECTED_EXIT)
  message(FATAL_ERROR "${PROGRAM} ${ARGUMENTS} exited with ${code}, expected ${EXPECTED_EXIT}\n${out}${err}")
endif()
string(FIND "${out}${err}" "${EXPECTED_OUTPUT}" found)
if(found EQUAL -1)
  message(FATAL_ERROR "${PROGRAM} ${ARGUMENTS} did not print \"${EXPECTED_OUTPUT}\"\n${out}${err}")
endif()
