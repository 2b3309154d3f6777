# Runs a paint script with the writable folder seeded from FIXTURES, checks its trace against
# the expected lines in order, then the chosen pixels of the shots and pictures it left.
include(${CMAKE_CURRENT_LIST_DIR}/../ExpectInOrder.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/writable)
file(GLOB seeds ${FIXTURES}/*)
file(COPY ${seeds} DESTINATION ${WORK}/writable)
set(ENV{SDL_AUDIODRIVER} dummy)
set(ENV{SDL_VIDEODRIVER} dummy)
execute_process(COMMAND ${WENDLOW} --headless --trace --lang en --size 320x480
    --writable ${WORK}/writable --script ${SCRIPT}
  WORKING_DIRECTORY ${WORK} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 600)
file(WRITE ${WORK}/trace.txt "${out}")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the runner failed (${code}):\n${err}")
endif()
file(STRINGS ${EXPECT} expected)
expect_in_order("${out}" "${expected}" "(the whole trace is in ${WORK}/trace.txt)")
execute_process(COMMAND ${PYTHON} -B ${CMAKE_CURRENT_LIST_DIR}/check_pixels.py ${WORK} ${PIXELS}
  OUTPUT_VARIABLE checked RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "pixels not as expected:\n${checked}")
endif()
