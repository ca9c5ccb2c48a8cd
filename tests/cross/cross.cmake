# SPDX-License-Identifier: GPL-3.0-or-later
# The tests of the rules cross-built for other architectures and run under qemu-user
# (cross_test.sh; label cross, skipped when the cross compilers or qemu are missing). They are
# this directory's GoogleTest programs, listed for the cross build once the directory is done.
set(QUILLOT_CROSS_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/cross/tests.cmake)

# Writes one quillot_cross_test() line for each GoogleTest program of this directory.
function(quillot_cross_manifest)
  get_property(targets DIRECTORY PROPERTY BUILDSYSTEM_TARGETS)
  set(manifest "")
  foreach(target IN LISTS targets)
    get_target_property(libraries ${target} LINK_LIBRARIES)
    if(NOT libraries OR NOT "GTest::gtest_main" IN_LIST libraries)
      continue()
    endif()
    list(REMOVE_ITEM libraries GTest::gtest_main quillot_sanitize)
    get_target_property(sources ${target} SOURCES)
    list(TRANSFORM sources PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ REGEX "^[^/]")
    get_target_property(definitions ${target} COMPILE_DEFINITIONS)
    if(NOT definitions)
      set(definitions "")
    endif()
    string(REGEX REPLACE "_tests$" "" name ${target})
    foreach(list sources libraries definitions)
      list(TRANSFORM ${list} REPLACE "^(.+)$" "[==[\\1]==]")
      list(JOIN ${list} " " ${list})
    endforeach()
    string(APPEND manifest "quillot_cross_test(${name}\n  SOURCES ${sources}\n"
      "  LIBRARIES ${libraries}\n  DEFINITIONS ${definitions})\n")
  endforeach()
  file(CONFIGURE OUTPUT ${QUILLOT_CROSS_MANIFEST} CONTENT "${manifest}" @ONLY)
endfunction()
cmake_language(DEFER CALL quillot_cross_manifest)

# The four builds share this many jobs, and ctest counts them as the test's processors.
set(jobs 4)
add_test(NAME cross
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/cross_test.sh ${PROJECT_SOURCE_DIR}
          ${CMAKE_CURRENT_BINARY_DIR}/cross ${QUILLOT_CROSS_MANIFEST} ${jobs})
set_tests_properties(cross PROPERTIES
  LABELS cross SKIP_RETURN_CODE 77 TIMEOUT 600 PROCESSORS ${jobs})
