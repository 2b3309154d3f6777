# FFmpeg for the desktop's sound decoding: tools/ffmpeg-deps.sh builds the few demuxers and
# decoders the game reads, static, once under build/ffmpeg (every preset shares it), and the
# target ffmpeg_trimmed links them into the program, so no FFmpeg or codec library is loaded.
set(WENDLOW_FFMPEG_DIR ${PROJECT_SOURCE_DIR}/build/ffmpeg)
execute_process(COMMAND bash ${PROJECT_SOURCE_DIR}/tools/ffmpeg-deps.sh RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "tools/ffmpeg-deps.sh could not build FFmpeg")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/tools/ffmpeg-deps.sh)

add_library(ffmpeg_trimmed INTERFACE)
target_include_directories(ffmpeg_trimmed SYSTEM INTERFACE ${WENDLOW_FFMPEG_DIR}/include)
# In the order they need each other.
foreach(lib avformat avcodec swresample avutil)
  target_link_libraries(ffmpeg_trimmed INTERFACE ${WENDLOW_FFMPEG_DIR}/lib/lib${lib}.a)
endforeach()
target_link_libraries(ffmpeg_trimmed INTERFACE m atomic Threads::Threads)
# Its symbols stay inside whatever links it (the Android library too): nothing else sees them, and
# its hand-written assembly's references to its own tables may then bind directly.
target_link_options(ffmpeg_trimmed INTERFACE
  -Wl,--exclude-libs,libavformat.a:libavcodec.a:libswresample.a:libavutil.a)
