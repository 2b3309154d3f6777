# Runs one playthrough script and checks its trace against the expected lines, in order. With
# FIXTURES, the writable folder starts with those files; with PIXELS, chosen pixels of the shots
# and pictures the run left are checked too (see check_pixels.py).
include(${CMAKE_CURRENT_LIST_DIR}/../ExpectInOrder.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
if(FIXTURES)
  file(GLOB seeds ${FIXTURES}/*)
  file(COPY ${seeds} DESTINATION ${WORK})
endif()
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
if(PIXELS)
  execute_process(COMMAND ${PYTHON} -B ${CMAKE_CURRENT_LIST_DIR}/check_pixels.py ${WORK} ${PIXELS}
    OUTPUT_VARIABLE checked RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "pixels not as expected:\n${checked}")
  endif()
endif()
