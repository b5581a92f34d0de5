# Helpers shared by the folders' CMakeLists.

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
function(lumbrel_folder_tests)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  foreach(test_source ${tests})
    get_filename_component(test_name ${test_source} NAME_WE)
    set(target ${folder}_${test_name})
    add_executable(${target} ${test_source})
    target_link_libraries(${target} PRIVATE lumbrel_harness ${ARG_LINKS} Qt6::Test)
    add_dependencies(${target} lumbrel_content)
    add_test(NAME ${folder}.${test_name} COMMAND ${target})
    set_tests_properties(${folder}.${test_name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LUMBREL_CONTENT=${LUMBREL_PROGRAM_DIR}"
      TIMEOUT 300)
  endforeach()
endfunction()
