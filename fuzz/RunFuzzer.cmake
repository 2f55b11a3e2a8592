# Runs one fuzz target for a bounded time on a fresh copy of its seeds.
# -D FUZZER=<program> SEEDS=<seed folders, a list> WORK=<scratch folder> SECONDS=<n>
foreach(var FUZZER SEEDS WORK SECONDS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "RunFuzzer.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus ${WORK}/artifacts)
# Every folder's files, side by side; two seeds of one name would silently become one.
foreach(folder ${SEEDS})
  if(NOT IS_DIRECTORY ${folder})
    message(FATAL_ERROR "no seed folder ${folder}")
  endif()
  file(GLOB seeds ${folder}/*)
  foreach(seed ${seeds})
    get_filename_component(name ${seed} NAME)
    if(EXISTS ${WORK}/corpus/${name})
      message(FATAL_ERROR "two seeds are named ${name}; seed folders: ${SEEDS}")
    endif()
  endforeach()
  if(seeds)
    file(COPY ${seeds} DESTINATION ${WORK}/corpus)
  endif()
endforeach()

# A sanitized load of a file with tens of thousands of data groups takes seconds on a
# busy machine; a minute per input still catches a real hang.
execute_process(
  COMMAND ${FUZZER} ${WORK}/corpus
    -max_total_time=${SECONDS} -timeout=60 -rss_limit_mb=2048
    -artifact_prefix=${WORK}/artifacts/ -print_final_stats=1
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  file(GLOB found ${WORK}/artifacts/*)
  message(FATAL_ERROR "${FUZZER} failed (${result}); inputs kept: ${found}")
endif()
