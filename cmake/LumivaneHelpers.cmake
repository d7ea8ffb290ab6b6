# Adds every direct subfolder of the current source folder that has a CMakeLists.txt.
function(lumivane_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# The clock's first place and zone come from the system's zone: unit tests run in a zone of
# their own, an hour east of Greenwich without daylight saving, under a name that no database
# zone has (tests/e2e/lib.sh sets the same for the end-to-end tests).
set(LUMIVANE_TEST_ZONE "TZ=<+01>-1")

# lumivane_add_test(NAME name LABEL label SOURCES ... LIBS ...)
# One GoogleTest program; each of its tests becomes a CTest test with the label.
function(lumivane_add_test)
  cmake_parse_arguments(T "" "NAME;LABEL" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${T_NAME}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES LABELS ${T_LABEL} ENVIRONMENT ${LUMIVANE_TEST_ZONE}
    DISCOVERY_TIMEOUT 60)
endfunction()

# lumivane_add_benchmark(NAME name SOURCES ... LIBS ...)
function(lumivane_add_benchmark)
  cmake_parse_arguments(B "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${B_NAME} ${B_SOURCES})
  target_link_libraries(${B_NAME} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# lumivane_add_fuzz(NAME name RUNS n SOURCES ... LIBS ...)
# One libFuzzer program, fuzz_<name>, seeded from corpus/<name>; the suite runs it for a fixed
# number of short inputs. The build also makes large seeds, up to 1 MB, in large/<name>
# (target fuzz_large_seeds), which scripts/fuzz adds for its long runs: one pass over them
# would cost the suite more than all its short inputs. Inputs it finds go to the build
# folder, never into the committed seeds.
function(lumivane_add_fuzz)
  cmake_parse_arguments(F "" "NAME;RUNS" "SOURCES;LIBS" ${ARGN})
  set(target fuzz_${F_NAME})
  add_executable(${target} ${F_SOURCES})
  target_link_libraries(${target} PRIVATE ${F_LIBS})
  target_link_options(${target} PRIVATE -fsanitize=fuzzer)
  add_dependencies(${target} fuzz_large_seeds)
  set(found ${CMAKE_CURRENT_BINARY_DIR}/found/${F_NAME})
  add_test(NAME fuzz.${F_NAME}.found COMMAND ${CMAKE_COMMAND} -E make_directory ${found})
  set_tests_properties(fuzz.${F_NAME}.found PROPERTIES FIXTURES_SETUP fuzz_${F_NAME} LABELS fuzz)
  add_test(NAME fuzz.${F_NAME}
    COMMAND ${target} -runs=${F_RUNS} -seed=1 -max_len=4096 -artifact_prefix=${CMAKE_CURRENT_BINARY_DIR}/
            ${found} ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${F_NAME}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(fuzz.${F_NAME} PROPERTIES LABELS fuzz FIXTURES_REQUIRED fuzz_${F_NAME})
endfunction()
