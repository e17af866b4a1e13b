# The few kinds of target that the project has. Sources are found by folder.

# Adds those of the named folders that have a CMakeLists.txt, in the order given.
function(plinkoro_add_folders)
  foreach(folder IN LISTS ARGN)
    file(GLOB list_file CONFIGURE_DEPENDS "${folder}/CMakeLists.txt")
    if(list_file)
      add_subdirectory("${folder}")
    endif()
  endforeach()
endfunction()

# Adds every folder directly below the current one that has a CMakeLists.txt.
function(plinkoro_add_all_folders)
  file(GLOB list_files CONFIGURE_DEPENDS "*/CMakeLists.txt")
  foreach(list_file IN LISTS list_files)
    cmake_path(GET list_file PARENT_PATH folder)
    add_subdirectory("${folder}")
  endforeach()
endfunction()

# plinkoro_library(<name> <libraries>...): every .cpp in and below the current folder.
function(plinkoro_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "*.cpp")
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# plinkoro_tests(<name> [LABEL <label>] LIBRARIES <libraries>...): one test program from the .cpp
# files of the current folder. Tests labelled "threads" also run under ThreadSanitizer.
function(plinkoro_tests name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "LABEL" "LIBRARIES")
  file(GLOB sources CONFIGURE_DEPENDS "*.cpp")
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} GTest::gmock GTest::gtest_main)
  # Optimising the assertion macros takes far longer than running them.
  target_compile_options(${name} PRIVATE -O0)
  set(properties TIMEOUT 600)
  if(arg_LABEL)
    list(APPEND properties LABELS ${arg_LABEL})
  endif()
  if(arg_LABEL STREQUAL "threads")
    add_dependencies(thread_tests ${name})
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES ${properties})
endfunction()

# plinkoro_benchmark(<name> <libraries>...): a Google Benchmark program from <name>.cpp.
function(plinkoro_benchmark name)
  add_executable(${name} ${name}.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN} benchmark::benchmark_main)
endfunction()

include(GoogleTest)
add_custom_target(thread_tests)
