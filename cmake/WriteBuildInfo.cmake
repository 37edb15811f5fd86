# cmake -DOUT=<file> -DNUMBER=<n or empty> -DGIT=<git or empty> -DSOURCE=<repo> -P WriteBuildInfo.cmake
if(NUMBER STREQUAL "")
  set(NUMBER 0)
  if(GIT)
    execute_process(COMMAND ${GIT} rev-list --count HEAD
      WORKING_DIRECTORY ${SOURCE}
      OUTPUT_VARIABLE count RESULT_VARIABLE result
      OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(result EQUAL 0 AND count MATCHES "^[0-9]+$")
      set(NUMBER ${count})
    endif()
  endif()
endif()
if(NOT NUMBER MATCHES "^[+-]?[0-9]+$")
  message(FATAL_ERROR "TESS_BUILD_NUMBER must be a decimal integer, not '${NUMBER}'")
endif()
set(old "")
if(EXISTS ${OUT})
  file(READ ${OUT} old)
endif()
if(NOT old STREQUAL "${NUMBER}\n")
  file(WRITE ${OUT} "${NUMBER}\n")
endif()
