# Runs one playthrough script and checks its trace against the expected lines, in order.
include(${CMAKE_CURRENT_LIST_DIR}/../ExpectInOrder.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(ENV{SDL_AUDIODRIVER} dummy)
set(ENV{SDL_VIDEODRIVER} dummy)
# A small frame keeps the software renderer quick; headless runs make no network request.
execute_process(COMMAND ${WENDLOW} --headless --trace --lang en --size 320x480
    --writable ${WORK} --script ${SCRIPT}
  WORKING_DIRECTORY ${WORK} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 600)
file(WRITE ${WORK}/trace.txt "${out}")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the runner failed (${code}):\n${err}")
endif()
file(STRINGS ${EXPECT} expected)
expect_in_order("${out}" "${expected}" "(the whole trace is in ${WORK}/trace.txt)")
