# cmake -DSIM=nubling-sim -DRESOURCES=DIR -DSTAGE=N -DRUNS=20 -P PlayStage.cmake
# Plays stage N with the greedy bot for seeds 1..RUNS, all in one simulator process. Fails on a load
# error (exit 2), a stall (exit 3), a crash, a first board without a move (a shuffle before the first
# move), or a run whose end is neither a clear nor a defeat.
cmake_policy(VERSION 3.25)
execute_process(
  COMMAND "${SIM}" --resources "${RESOURCES}" --seed 1 --runs ${RUNS} ${STAGE} bot*
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)

# Each run begins with its start event; the runs are checked one by one.
set(rest "${out}")
set(seed 0)
while(TRUE)
  string(FIND "${rest}" "{\"event\":\"start\"" run_at)
  if(run_at LESS 0)
    break()
  endif()
  math(EXPR seed "${seed} + 1")
  string(SUBSTRING "${rest}" ${run_at} -1 rest)
  string(FIND "${rest}" "\n{\"event\":\"start\"" next_at)
  if(next_at LESS 0)
    set(run "${rest}")
    set(rest "")
  else()
    string(SUBSTRING "${rest}" 0 ${next_at} run)
    math(EXPR next_at "${next_at} + 1")
    string(SUBSTRING "${rest}" ${next_at} -1 rest)
  endif()

  # The last event (the end, or the stall with the board) says what went wrong.
  string(FIND "${run}" "{\"event\":" last_at REVERSE)
  string(SUBSTRING "${run}" ${last_at} -1 end_line)
  if(NOT end_line MATCHES "^{\"event\":\"end\"[^\n]*\"result\":\"(clear|defeat)\"")
    if(NOT code EQUAL 0)
      message(FATAL_ERROR "stage ${STAGE}, seed ${seed}: nubling-sim exited ${code}\n${end_line}${err}")
    endif()
    message(FATAL_ERROR "stage ${STAGE}, seed ${seed}: the run did not end in a clear or a defeat\n${end_line}${err}")
  endif()
  string(FIND "${run}" "\"event\":\"move\"" first_move)
  string(FIND "${run}" "\"event\":\"shuffle\"" first_shuffle)
  if(first_shuffle GREATER_EQUAL 0 AND (first_move LESS 0 OR first_shuffle LESS first_move))
    message(FATAL_ERROR "stage ${STAGE}, seed ${seed}: the first board had no move and was shuffled")
  endif()
endwhile()

if(NOT code EQUAL 0)
  message(FATAL_ERROR "stage ${STAGE}: nubling-sim exited ${code}\n${err}")
endif()
if(NOT seed EQUAL RUNS)
  message(FATAL_ERROR "stage ${STAGE}: ${seed} of ${RUNS} runs were played\n${err}")
endif()
