# Helpers shared by the folders' CMakeLists.

# A test's time limit in seconds, set from what the slowest test costs in each build with room
# for a machine kept busy by other work: under the sanitizers a window test runs about four
# times slower than in the normal build.
if(LUMBREL_SANITIZE)
  set(LUMBREL_TEST_TIMEOUT 1200)
else()
  set(LUMBREL_TEST_TIMEOUT 300)
endif()

# One static library per source folder, made of every source and resource file in it.
function(lumbrel_folder_library name)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
endfunction()

# One Qt Test program per tst_*.cpp file in the calling folder, each registered with CTest.
# SHARES name count: the test tst_<name> runs as count CTest entries side by side, entry k
# with LUMBREL_TEST_SHARE=k/count in its environment (the test does its k-th share of the work).
function(lumbrel_folder_tests)
  cmake_parse_arguments(ARG "" "" "LINKS;SHARES" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  # Qt Test's own watchdog ends a test function after QTEST_FUNCTION_TIMEOUT milliseconds (five
  # minutes unless told): it gets the test's whole time limit, so a slow function on a busy
  # machine meets the same limit as its test.
  math(EXPR function_timeout_ms "${LUMBREL_TEST_TIMEOUT} * 1000")
  set(environment "QT_QPA_PLATFORM=offscreen;LUMBREL_CONTENT=${LUMBREL_PROGRAM_DIR};QTEST_FUNCTION_TIMEOUT=${function_timeout_ms}")
  foreach(test_source ${tests})
    get_filename_component(test_name ${test_source} NAME_WE)
    set(target ${folder}_${test_name})
    add_executable(${target} ${test_source})
    target_link_libraries(${target} PRIVATE lumbrel_harness ${ARG_LINKS} Qt6::Test)
    add_dependencies(${target} lumbrel_content)
    set(shares 0)
    if(ARG_SHARES)
      list(GET ARG_SHARES 0 shared_name)
      list(GET ARG_SHARES 1 share_count)
      if(test_name STREQUAL "tst_${shared_name}")
        set(shares ${share_count})
      endif()
    endif()
    if(shares EQUAL 0)
      add_test(NAME ${folder}.${test_name} COMMAND ${target})
      set_tests_properties(${folder}.${test_name} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT ${LUMBREL_TEST_TIMEOUT})
    else()
      foreach(share RANGE 1 ${shares})
        add_test(NAME ${folder}.${test_name}.${share} COMMAND ${target})
        set_tests_properties(${folder}.${test_name}.${share} PROPERTIES
          ENVIRONMENT "${environment};LUMBREL_TEST_SHARE=${share}/${shares}" TIMEOUT ${LUMBREL_TEST_TIMEOUT})
      endforeach()
    endif()
  endforeach()
endfunction()
