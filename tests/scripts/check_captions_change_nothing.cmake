# Captions only draw: a playthrough traces the same events, byte for byte, with and without
# them (apart from the captions' own log lines), and the dump shows the words of the line heard.
file(REMOVE_RECURSE ${WORK})
set(ENV{SDL_AUDIODRIVER} dummy)
set(ENV{SDL_VIDEODRIVER} dummy)
foreach(run plain captions)
  file(MAKE_DIRECTORY ${WORK}/${run})
  set(flag)
  if(run STREQUAL captions)
    set(flag --captions)
  endif()
  execute_process(COMMAND ${WENDLOW} --headless --trace --lang fr --size 320x480 ${flag}
      --assets ${FIXTURES} --promo-host http://127.0.0.1:1 --writable ${WORK}/${run}
      --script ${SCRIPT}
    WORKING_DIRECTORY ${WORK}/${run} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code
    TIMEOUT 600)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "the ${run} run failed (${code}):\n${err}")
  endif()
  file(WRITE ${WORK}/${run}.txt "${out}")
  # Only the events: no dump lines, no log lines of the captions themselves.
  string(REGEX REPLACE "[0-9.]+ log: captions: [^\n]*\n" "" events "${out}")
  string(REGEX REPLACE " *[A-Za-z]+ name=\"[^\n]*\n" "" events "${events}")
  set(${run}_events "${events}")
  set(${run}_out "${out}")
endforeach()
string(REGEX MATCHALL "\n" lines "${plain_events}")
list(LENGTH lines count)
if(count LESS 20)
  message(FATAL_ERROR "only ${count} events traced: see ${WORK}/plain.txt")
endif()
if(NOT plain_events STREQUAL captions_events)
  message(FATAL_ERROR "captions changed the trace: compare ${WORK}/plain.txt and ${WORK}/captions.txt")
endif()
string(FIND "${captions_out}" "Label name=\"caption\" text=\"${WORDS}\"" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the dump has no caption \"${WORDS}\" (see ${WORK}/captions.txt)")
endif()
