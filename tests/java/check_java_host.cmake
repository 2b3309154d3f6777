# Runs the Java driver and checks the trace the native library printed.
include(${CMAKE_CURRENT_LIST_DIR}/../ExpectInOrder.cmake)
set(ENV{WENDLOW_TRACE} 1)
set(ENV{WENDLOW_FIXED_STEP} 1)
set(ENV{WENDLOW_ASSETS} ${ASSETS})
set(ENV{SDL_AUDIODRIVER} dummy)
set(ENV{SDL_VIDEODRIVER} dummy)
execute_process(COMMAND ${JAVA} -cp ${JAR} com.brackvale.wendlow.WendlowDriver ${LIBRARY}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 120)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the driver failed (${code}):\n${out}\n${err}")
endif()

# Each expected line must appear, in this order.
set(expected
  "java-host: loaded"
  "0.000 audio: music play \"BG.m4a\" loop=1"
  "0.000 audio: music volume 0.1"
  "0.000 scene: run HelloWorld"
  "log: Open Web View......"
  "java-host: getInstance 1"
  "java: call com/brackvale/wendlow/Wendlow.getInstance ()Lcom/brackvale/wendlow/Wendlow; called"
  "log: Back Key Click"
  "java-host: pause"
  "audio: music pause"
  "audio: effects pause"
  "audio: effects volume 0"
  "audio: music volume 0"
  "java-host: resume"
  "audio: effects volume 1"
  "audio: music volume 1"
  "audio: music resume"
  "audio: effects resume"
  "java-host: surface again"
  "java-host: done")
expect_in_order("${out}" "${expected}" "--- output ---\n${out}\n${err}")
# The second surface restores; it never launches the game again.
string(REGEX MATCHALL "scene: run HelloWorld" runs "${out}")
list(LENGTH runs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "the title was started ${count} times\n${out}")
endif()
message(STATUS "the JVM host played as expected")
