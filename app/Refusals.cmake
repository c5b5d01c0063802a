# The command line on hostile ground. The simulation: a missing, empty or foreign --load and a --save onto a pipe
# each end it with a reason and status 1, writing nothing; a sound run on a data folder of its own keeps its log
# there. A second copy on a data folder in use (its lock held by flock(1)) says so and exits 1, also a simulation
# writing into that folder, while one on files elsewhere runs. PROGRAM is the executable, WORK a scratch folder.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(TOUCH "${WORK}/empty.dat")
file(WRITE "${WORK}/foreign.dat" "not a save, just words")
execute_process(COMMAND ${PROGRAM} --headless --frames 120 --accept-privacy-policy --data-dir "${WORK}/game"
                RESULT_VARIABLE code)
set(save "${WORK}/game/save/GameDataManager__0001.dat")
if(NOT code EQUAL 0 OR NOT EXISTS "${save}")
  message(FATAL_ERROR "the first start wrote no save at ${save} (${code})")
endif()
execute_process(COMMAND mkfifo "${WORK}/pipe" RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "no pipe could be made")
endif()

function(expect_refused load save expected)
  execute_process(COMMAND ${PROGRAM} --headless --load "${load}" --simulate 10 --data-dir "${WORK}/log"
                          --save "${save}"
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT code EQUAL 1)
    message(FATAL_ERROR "--load ${load} --save ${save} exited with ${code}, expected 1\n${out}${err}")
  endif()
  string(FIND "${err}" "${expected}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "--load ${load} --save ${save} did not say \"${expected}\"\n${out}${err}")
  endif()
endfunction()

expect_refused("${WORK}/missing.dat" "${WORK}/out.dat" "there is no file at --load")
expect_refused("${WORK}/empty.dat" "${WORK}/out.dat" "is not a saved game: it is empty")
expect_refused("${WORK}/foreign.dat" "${WORK}/out.dat" "is not a saved game")
expect_refused("${save}" "${WORK}/pipe" "is not a regular file")
if(EXISTS "${WORK}/out.dat")
  message(FATAL_ERROR "a refused run wrote ${WORK}/out.dat")
endif()
execute_process(COMMAND test -p "${WORK}/pipe" RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the pipe was replaced")
endif()

execute_process(COMMAND ${PROGRAM} --headless --load "${save}" --simulate 10 --data-dir "${WORK}/log"
                        --save "${WORK}/out.dat"
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT code EQUAL 0 OR NOT EXISTS "${WORK}/out.dat" OR NOT EXISTS "${WORK}/log/joinery.log")
  message(FATAL_ERROR "the sound run failed (${code}) or kept no log in its data folder\n${out}${err}")
endif()

function(run_holding folder expected_code expected)
  execute_process(COMMAND flock "${folder}/joinery.lock" ${PROGRAM} ${ARGN}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT code EQUAL expected_code)
    message(FATAL_ERROR "${ARGN} beside a running copy exited with ${code}, expected ${expected_code}\n${out}${err}")
  endif()
  string(FIND "${err}" "${expected}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "${ARGN} beside a running copy did not say \"${expected}\"\n${out}${err}")
  endif()
endfunction()

file(COPY_FILE "${save}" "${WORK}/outside.dat")
file(SIZE "${save}" before)
run_holding("${WORK}/game" 1 "the data folder ${WORK}/game is in use" --headless --frames 30 --data-dir "${WORK}/game")
run_holding("${WORK}/game" 1 "is in use" --headless --load "${WORK}/outside.dat" --simulate 10 --data-dir "${WORK}/game"
            --save "${save}")
file(SIZE "${save}" after)
if(NOT before EQUAL after)
  message(FATAL_ERROR "a copy refused beside a running one changed ${save}")
endif()
run_holding("${WORK}/game" 0 "" --headless --load "${WORK}/outside.dat" --simulate 10 --data-dir "${WORK}/game"
            --save "${WORK}/outside-after.dat")
