# Build helpers shared by every area: libraries, test executables, benchmarks.

include(GoogleTest)

function(tess_find_dependencies)
  find_package(PkgConfig REQUIRED)
  find_package(glm REQUIRED)
  find_package(nlohmann_json 3 REQUIRED)
  find_package(GTest REQUIRED)
  find_package(benchmark REQUIRED)
  find_package(Threads REQUIRED)
  pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET GLOBAL bullet)
  pkg_check_modules(CURL REQUIRED IMPORTED_TARGET GLOBAL libcurl)
  pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET GLOBAL epoxy)
  pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET GLOBAL sdl2)
  pkg_check_modules(PNG REQUIRED IMPORTED_TARGET GLOBAL libpng)
  pkg_check_modules(JPEG REQUIRED IMPORTED_TARGET GLOBAL libjpeg)
  pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET GLOBAL sndfile)
  pkg_check_modules(FLUIDSYNTH REQUIRED IMPORTED_TARGET GLOBAL fluidsynth)
  pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET GLOBAL openal)
  pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET GLOBAL freetype2)
  pkg_check_modules(UNIBREAK REQUIRED IMPORTED_TARGET GLOBAL libunibreak)
endfunction()

# Every .cpp under `dir`, leaving out sub-folders that hold a CMakeLists.txt of their own
# (each of those is a target of its own).
function(tess_sources out dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
  file(GLOB_RECURSE nested CONFIGURE_DEPENDS ${dir}/*/CMakeLists.txt)
  foreach(list_file ${nested})
    get_filename_component(sub ${list_file} DIRECTORY)
    list(FILTER found EXCLUDE REGEX "^${sub}/")
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# tess_library(<name> [DEPS target...])
# A static library of the current folder's sources (header-only when there is none).
# Includes are written from the repository root.
function(tess_library name)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  tess_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${A_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${A_DEPS})
  endif()
endfunction()

# tess_test(<name> [WHOLE] [DEPS target...] [LAUNCHER command...])
# One GoogleTest executable of the current folder's sources, each test in a fresh world
# (tests/support); each test is a CTest entry of its own, "<name>.<Suite>.<Test>" with the
# label <name>, listed when CTest runs (run, and listed, through LAUNCHER when given, e.g.
# a virtual display). WHOLE makes the program one entry instead, for tests that share
# one costly computation of their process. Tests find the repository through TESS_SOURCE_DIR, its path
# relative to the folder CTest runs the test in (no absolute path is compiled in); what
# they read lies inside it.
function(tess_test name)
  cmake_parse_arguments(A "WHOLE" "" "DEPS;LAUNCHER" ${ARGN})
  tess_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${A_DEPS} tess_test_world GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  file(RELATIVE_PATH source ${CMAKE_CURRENT_BINARY_DIR} ${CMAKE_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE TESS_SOURCE_DIR="${source}")
  add_dependencies(${name} tess_resources)
  if(A_WHOLE)
    add_test(NAME ${name} COMMAND ${A_LAUNCHER} $<TARGET_FILE:${name}> WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${name} PROPERTIES TIMEOUT 600 LABELS ${name})
    return()
  endif()
  if(A_LAUNCHER)
    set_property(TARGET ${name} PROPERTY CROSSCOMPILING_EMULATOR ${A_LAUNCHER})
  endif()
  gtest_discover_tests(${name} TEST_PREFIX "${name}." WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 PROPERTIES TIMEOUT 600 LABELS ${name})
endfunction()

# tess_bench(<name> SOURCES file... [DEPS target...]): one Google Benchmark program.
function(tess_bench name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_DEPS} benchmark::benchmark)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  add_dependencies(${name} tess_resources)
endfunction()
