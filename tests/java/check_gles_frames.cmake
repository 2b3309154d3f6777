# The software renderer plays the script headless and writes its shots; then the JVM plays the
# same script through the native library on an EGL context and compares its GL frames with them.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/software ${WORK}/gles)
set(ENV{SDL_AUDIODRIVER} dummy)
set(ENV{SDL_VIDEODRIVER} dummy)
execute_process(COMMAND ${WENDLOW} --headless --script ${SCRIPT} --size ${WIDTH}x${HEIGHT}
  WORKING_DIRECTORY ${WORK}/software RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err
  TIMEOUT 120)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the headless runner failed (${code}):\n${out}\n${err}")
endif()
set(ENV{WENDLOW_FIXED_STEP} 1)
set(ENV{WENDLOW_ASSETS} ${ASSETS})
# Nothing leaves the machine: the promotion request is refused at once.
set(ENV{WENDLOW_PROMO_HOST} http://127.0.0.1:9)
set(ENV{EGL_PLATFORM} surfaceless)
execute_process(COMMAND ${JAVA} -Djava.awt.headless=true -cp ${JAR}
    com.brackvale.wendlow.GlesFrameCheck ${LIBRARY} ${HELPER} ${SCRIPT} ${WORK}/software
    ${WORK}/gles ${WIDTH} ${HEIGHT}
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 240)
message(STATUS "${out}")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the GL frames differ from the software ones (${code}); pictures in "
    "${WORK}:\n${out}\n${err}")
endif()
string(FIND "${out}${err}" "drawing with OpenGL ES" gl)
if(gl EQUAL -1)
  message(FATAL_ERROR "the library did not draw with GL ES:\n${out}\n${err}")
endif()
# Debug builds name every GL error in the log.
string(REGEX MATCHALL "GL GL_[A-Z_]+ after [a-z ]+" gl_errors "${out}${err}")
if(gl_errors)
  message(FATAL_ERROR "GL errors: ${gl_errors}")
endif()
