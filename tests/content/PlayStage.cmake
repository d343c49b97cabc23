# cmake -DSIM=nubling-sim -DRESOURCES=DIR -DSTAGE=N -DRUNS=20 -P PlayStage.cmake
# Plays stage N with the greedy bot for seeds 1..RUNS. Fails on a load error (exit 2), a stall
# (exit 3), a crash, a first board without a move (a shuffle before the first move), or a run whose
# end is neither a clear nor a defeat.
foreach(seed RANGE 1 ${RUNS})
  execute_process(
    COMMAND "${SIM}" --resources "${RESOURCES}" --seed ${seed} ${STAGE} bot*
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  # The last event (the end, or the stall with the board) says what went wrong.
  string(FIND "${out}" "{\"event\":" last_at REVERSE)
  set(end_line "")
  if(last_at GREATER_EQUAL 0)
    string(SUBSTRING "${out}" ${last_at} -1 end_line)
  endif()
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "stage ${STAGE}, seed ${seed}: nubling-sim exited ${code}\n${end_line}${err}")
  endif()
  if(NOT end_line MATCHES "^{\"event\":\"end\"[^\n]*\"result\":\"(clear|defeat)\"")
    message(FATAL_ERROR "stage ${STAGE}, seed ${seed}: the run did not end in a clear or a defeat\n${end_line}${err}")
  endif()
  string(FIND "${out}" "\"event\":\"move\"" first_move)
  string(FIND "${out}" "\"event\":\"shuffle\"" first_shuffle)
  if(first_shuffle GREATER_EQUAL 0 AND (first_move LESS 0 OR first_shuffle LESS first_move))
    message(FATAL_ERROR "stage ${STAGE}, seed ${seed}: the first board had no move and was shuffled")
  endif()
endforeach()
