# Every .cpp file directly inside the given folders.
function(sources_in result)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB files CONFIGURE_DEPENDS ${patterns})
  set(${result} ${files} PARENT_SCOPE)
endfunction()

# A library whose files are all linked, used or not: components register themselves from their
# own files, and a plain static library would drop those that only an asset names.
function(add_component_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
  sources_in(files ${ARG_FOLDERS})
  add_library(${name}_objects OBJECT ${files})
  target_link_libraries(${name}_objects PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  add_library(${name} INTERFACE)
  # CMake counts a precompiled header among the objects, which the linker cannot read.
  set(objects "$<FILTER:$<TARGET_OBJECTS:${name}_objects>,EXCLUDE,gch$>")
  target_link_libraries(${name} INTERFACE ${name}_objects ${objects} ${ARG_PUBLIC})
endfunction()

# Code in layers that only look down: a layer reaches its own headers through a root of its own,
# a link to its folder in the build tree, which its library hands on to the layers above it. A
# layer therefore finds no header of a layer above it, and an include against the direction fails
# to build.
function(layer_root result folder)
  set(root ${PROJECT_BINARY_DIR}/layers/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  set(${result} ${root} PARENT_SCOPE)
endfunction()

# A folder of game code as the library <folder>_code, on top of the library BELOW.
function(add_game_layer folder)
  cmake_parse_arguments(ARG "" "BELOW" "" ${ARGN})
  add_component_library(${folder}_code FOLDERS ${PROJECT_SOURCE_DIR}/${folder} PUBLIC ${ARG_BELOW})
  layer_root(root ${folder})
  target_include_directories(${folder}_code_objects PUBLIC ${root})
  target_precompile_headers(${folder}_code_objects PRIVATE <platform/core/Engine.h>)
endfunction()

# A GoogleTest program made of the given folders, each test known to CTest. SERIAL tests run alone.
function(add_test_suite name)
  cmake_parse_arguments(ARG "SERIAL" "" "FOLDERS;LINK" ${ARGN})
  find_package(GTest REQUIRED)
  include(GoogleTest)
  sources_in(files ${ARG_FOLDERS})
  add_executable(${name} ${files})
  target_link_libraries(${name} PRIVATE ${ARG_LINK} GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES TIMEOUT 600 RUN_SERIAL ${ARG_SERIAL})
endfunction()
