# The packaged content staged beside the build's programs: ${CMAKE_BINARY_DIR}/resources is
# a copy of resources/ with the generated BuildInfo (the build number as a decimal integer)
# added. The game, the tests and the benchmarks find it by looking beside their executable
# and then beside each folder above it, as an installed game finds resources/ beside itself.
set(TESS_BUILD_NUMBER "" CACHE STRING "Build number written to BuildInfo (empty: the git commit count, 0 without git)")
set(TESS_STAGED_RESOURCES ${CMAKE_BINARY_DIR}/resources)

file(GLOB_RECURSE packaged CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/resources ${CMAKE_SOURCE_DIR}/resources/*)
# A file taken out of resources/ leaves the staged copy too (a new glob reconfigures).
file(GLOB_RECURSE staged_before RELATIVE ${TESS_STAGED_RESOURCES} ${TESS_STAGED_RESOURCES}/*)
foreach(rel ${staged_before})
  if(NOT rel IN_LIST packaged AND NOT rel STREQUAL "BuildInfo")
    file(REMOVE ${TESS_STAGED_RESOURCES}/${rel})
  endif()
endforeach()

set(staged)
foreach(rel ${packaged})
  add_custom_command(OUTPUT ${TESS_STAGED_RESOURCES}/${rel}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/resources/${rel} ${TESS_STAGED_RESOURCES}/${rel}
    DEPENDS ${CMAKE_SOURCE_DIR}/resources/${rel}
    VERBATIM)
  list(APPEND staged ${TESS_STAGED_RESOURCES}/${rel})
endforeach()

find_package(Git QUIET)
# Runs at every build, so a new commit gives a new number; the file is rewritten only
# when the number changes.
add_custom_target(tess_resources ALL
  COMMAND ${CMAKE_COMMAND}
    -DOUT=${TESS_STAGED_RESOURCES}/BuildInfo
    -DNUMBER=${TESS_BUILD_NUMBER}
    -DGIT=${GIT_EXECUTABLE}
    -DSOURCE=${CMAKE_SOURCE_DIR}
    -P ${CMAKE_SOURCE_DIR}/cmake/WriteBuildInfo.cmake
  DEPENDS ${staged}
  BYPRODUCTS ${TESS_STAGED_RESOURCES}/BuildInfo
  COMMENT "Staging resources and writing BuildInfo"
  VERBATIM)
