# Helpers shared by every area of the tree.
#
# kvp_add_library(<name> [NO_WIDGETS] LIBS <libs...>)
#   One static library from every *.cpp in the calling folder (the folder's units).
#   NO_WIDGETS marks a core library: configuring fails if it links Qt6::Widgets.
#
# kvp_add_tests(<prefix> LIBS <libs...>)
#   One GoogleTest executable per tests/*_test.cpp of the calling folder; CTest names
#   its tests "<prefix>.<suite>.<test>".

function(kvp_add_library name)
  cmake_parse_arguments(ARG "NO_WIDGETS" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(sources)
    add_library(${name} STATIC ${sources} ${headers})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_LIBS})
  endif()
  if(ARG_NO_WIDGETS)
    foreach(lib IN LISTS ARG_LIBS)
      if(lib STREQUAL "Qt6::Widgets")
        message(FATAL_ERROR "${name} is a core library and must not link Qt6::Widgets")
      endif()
    endforeach()
  endif()
endfunction()

# Each test program links the libraries statically; with their debug information the
# test programs alone fill gigabytes. Turn this off to debug a test in gdb.
option(KVP_STRIP_TEST_DEBUG "Link test programs without debug information" ON)

function(kvp_add_tests prefix)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*_test.cpp)
  foreach(src IN LISTS tests)
    get_filename_component(stem ${src} NAME_WE)
    set(exe ${prefix}_${stem})
    add_executable(${exe} ${src})
    target_link_libraries(${exe} PRIVATE ${ARG_LIBS} kvptestmain)
    if(KVP_STRIP_TEST_DEBUG)
      target_link_options(${exe} PRIVATE -Wl,--strip-debug)
    endif()
    target_compile_definitions(${exe} PRIVATE KVP_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests/data"
                                              KVP_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    # The test main (kvptestmain) sets the offscreen platform, the C locale and a private
    # settings folder for each run.
    gtest_discover_tests(${exe}
      TEST_PREFIX "${prefix}."
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60
      PROPERTIES TIMEOUT 300)
  endforeach()
endfunction()
