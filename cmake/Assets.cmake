# The default asset pack: tools/assetgen builds every file the game names from the sources in
# assets/ into ${WENDLOW_ASSET_DIR}. The generator is incremental (a stamp per output records the
# hash of its recipe and of the tools' versions), so this step is quick when little changed.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

file(GLOB_RECURSE WENDLOW_ASSET_SOURCES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/assets/*
  ${PROJECT_SOURCE_DIR}/tools/assetgen/*.py)
set(WENDLOW_ASSET_REVIEW_DIR ${CMAKE_BINARY_DIR}/assets-review)
set(WENDLOW_ASSET_STAMP ${WENDLOW_ASSET_DIR}/.generated)

add_custom_command(
  OUTPUT ${WENDLOW_ASSET_STAMP}
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/assetgen/generate.py
          --out ${WENDLOW_ASSET_DIR} --review ${WENDLOW_ASSET_REVIEW_DIR} --jobs 4
  COMMAND ${CMAKE_COMMAND} -E touch ${WENDLOW_ASSET_STAMP}
  DEPENDS ${WENDLOW_ASSET_SOURCES}
  COMMENT "Generating the default asset pack"
  VERBATIM)
add_custom_target(wendlow_assets ALL DEPENDS ${WENDLOW_ASSET_STAMP})
add_dependencies(wendlow wendlow_assets)
