# The default asset pack: the assetgen package (tools/assetgen) builds every file the game names
# from the sources in assets/ into ${WENDLOW_ASSET_DIR}. The generator is incremental (a stamp per
# output records the hash of its recipe and of the tools' versions), so this step is quick when
# little changed.
#
# Debian's own interpreter runs it: fontTools (python3-fonttools, for the Japanese caption font)
# is installed for that one alone, and a python3 earlier on PATH (pyenv) would not see it.
set(WENDLOW_PYTHON /usr/bin/python3 CACHE FILEPATH "The Python that runs the assetgen package")

file(GLOB_RECURSE WENDLOW_ASSET_SOURCES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/assets/*
  ${PROJECT_SOURCE_DIR}/tools/assetgen/*.py
  ${PROJECT_SOURCE_DIR}/tools/assetgen/*.praat)
set(WENDLOW_ASSET_REVIEW_DIR ${CMAKE_BINARY_DIR}/assets-review)
set(WENDLOW_ASSET_STAMP ${WENDLOW_ASSET_DIR}/.generated)

# From the package's parent, without writing __pycache__ folders into the source tree.
add_custom_command(
  OUTPUT ${WENDLOW_ASSET_STAMP}
  COMMAND ${WENDLOW_PYTHON} -B -m assetgen
          --out ${WENDLOW_ASSET_DIR} --review ${WENDLOW_ASSET_REVIEW_DIR} --jobs 4
  COMMAND ${CMAKE_COMMAND} -E touch ${WENDLOW_ASSET_STAMP}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/tools
  DEPENDS ${WENDLOW_ASSET_SOURCES}
  COMMENT "Generating the default asset pack"
  VERBATIM)
add_custom_target(wendlow_assets ALL DEPENDS ${WENDLOW_ASSET_STAMP})
add_dependencies(wendlow wendlow_assets)
