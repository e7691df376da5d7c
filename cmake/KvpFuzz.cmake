# Fuzz targets of the readers of outside files.
#
# Every fuzz target is a file whose only entry is LLVMFuzzerTestOneInput. With
# -DKVP_FUZZ_LIBFUZZER=ON (Clang only) it is linked with libFuzzer, and the whole tree is
# compiled with coverage instrumentation (-fsanitize=fuzzer-no-link), so that libFuzzer sees
# the edges of every library a target links; add -DKVP_SANITIZE=ON for AddressSanitizer and
# UndefinedBehaviorSanitizer. Without it (the normal GCC build) the target is linked with the
# file driver of platform/fuzz/fuzz_driver.cpp. Either way CTest replays the target's seed
# corpus as the test "fuzz.<target>".
#
# kvp_add_fuzz_target(<name> SOURCES <files...> LIBS <libs...> [CORPUS <folder>])
#   CORPUS defaults to corpus/<name> beside the calling fuzz/ folder's CMakeLists.txt (or
#   fuzz/corpus/<name> when called from the reader's own folder); it must hold files.

option(KVP_FUZZ_LIBFUZZER "Build the fuzz targets with libFuzzer (Clang only)" OFF)

if(KVP_FUZZ_LIBFUZZER)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "KVP_FUZZ_LIBFUZZER needs Clang (CC=clang CXX=clang++)")
  endif()
  # The instrumentation calls the sanitizer runtime's coverage hooks; linking with the same
  # flag brings that runtime into programs and tests that are not fuzz targets.
  add_compile_options(-fsanitize=fuzzer-no-link)
  add_link_options(-fsanitize=fuzzer-no-link)
endif()

# Clang links a sanitizer runtime into executables only; a shared library built with
# instrumentation leaves the runtime's symbols for the executable that loads it.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND (KVP_SANITIZE OR KVP_FUZZ_LIBFUZZER))
  set(KVP_SHARED_LIBRARIES_RESOLVE_AT_LOAD ON)
else()
  set(KVP_SHARED_LIBRARIES_RESOLVE_AT_LOAD OFF)
endif()

set(KVP_FUZZ_DRIVER ${CMAKE_CURRENT_LIST_DIR}/../platform/fuzz/fuzz_driver.cpp)

function(kvp_add_fuzz_target name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "CORPUS" "SOURCES;LIBS")
  if(NOT ARG_CORPUS)
    get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    if(folder STREQUAL "fuzz")
      set(ARG_CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name})
    else()
      set(ARG_CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus/${name})
    endif()
  endif()
  file(GLOB seeds CONFIGURE_DEPENDS ${ARG_CORPUS}/*)
  if(NOT seeds)
    message(FATAL_ERROR "fuzz target ${name} has no seed corpus in ${ARG_CORPUS}")
  endif()

  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  if(KVP_FUZZ_LIBFUZZER)
    target_compile_definitions(${name} PRIVATE KVP_FUZZ_LIBFUZZER)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    # -runs=0: run the corpus once and stop, without fuzzing (or writing into the folder).
    set(replay -runs=0)
  else()
    target_sources(${name} PRIVATE ${KVP_FUZZ_DRIVER})
    set(replay)
  endif()
  add_test(NAME fuzz.${name} COMMAND ${name} ${replay} ${ARG_CORPUS})
  set_tests_properties(fuzz.${name} PROPERTIES
    TIMEOUT 120 LABELS fuzz
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C")
endfunction()
