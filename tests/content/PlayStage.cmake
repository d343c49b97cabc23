# cmake -DSIM=nubling-sim -DRESOURCES=DIR -DSTAGE=N -DRUNS=20 -P PlayStage.cmake
# Plays stage N with the greedy bot for seeds 1..RUNS. Fails on a load error (exit 2), a stall
# (exit 3), a crash, or a run whose end is neither a clear nor a defeat.
foreach(seed RANGE 1 ${RUNS})
  execute_process(
    COMMAND "${SIM}" --resources "${RESOURCES}" --seed ${seed} --quiet ${STAGE} bot*
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "stage ${STAGE}, seed ${seed}: nubling-sim exited ${code}\n${out}${err}")
  endif()
  if(NOT out MATCHES "\"event\":\"end\"[^\n]*\"result\":\"(clear|defeat)\"")
    message(FATAL_ERROR "stage ${STAGE}, seed ${seed}: the run did not end in a clear or a defeat\n${out}${err}")
  endif()
endforeach()
