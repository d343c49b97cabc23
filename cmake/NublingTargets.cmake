# Shared compile settings and the helpers every folder uses to declare its targets.

add_library(nubling_options INTERFACE)
target_compile_options(nubling_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
  -Wno-missing-field-initializers)
if(NUBLING_WERROR)
  target_compile_options(nubling_options INTERFACE -Werror)
endif()
if(NUBLING_SANITIZE OR NUBLING_FUZZ)
  target_compile_options(nubling_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  target_link_options(nubling_options INTERFACE -fsanitize=address,undefined)
  # GCC's flow analysis gives false "maybe uninitialized" reports inside the standard library
  # (std::regex, std::function) once sanitizers instrument it; plain builds keep the warning.
  target_compile_options(nubling_options INTERFACE $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
endif()
if(NUBLING_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "NUBLING_FUZZ needs clang (libFuzzer): configure with the fuzz preset")
  endif()
  # Every layer a fuzz target links records its coverage, so the fuzzer can steer into the readers'
  # branches; only the fuzz targets themselves link libFuzzer's main.
  # Clang 14 cannot emit the function-type checks of the undefined-behaviour sanitizer beside the
  # coverage tables in some objects ("cannot represent a difference across sections"); that one
  # check, which only guards calls through mistyped function pointers, is left out.
  target_compile_options(nubling_options INTERFACE -fsanitize=fuzzer-no-link -fno-sanitize=function)
endif()
if(CMAKE_UNITY_BUILD)
  # A unity build compiles .cpp files as included files, which GCC then takes for headers and warns
  # about their anonymous-namespace types; in a normal build the same code is clean.
  target_compile_options(nubling_options INTERFACE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endif()
if(NUBLING_ASSERTS)
  # Optimised builds drop NDEBUG so assert() stays live in CI.
  target_compile_options(nubling_options INTERFACE -UNDEBUG)
endif()

# nubling_layer(NAME DIRS dir... DEPS target...)
# A layer is every .cpp of its folders compiled into one static library named nubling_NAME.
function(nubling_layer name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB dir_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND sources ${dir_sources})
  endforeach()
  if(sources)
    add_library(nubling_${name} STATIC ${sources})
    target_include_directories(nubling_${name} PUBLIC "${CMAKE_SOURCE_DIR}")
    target_link_libraries(nubling_${name} PUBLIC nubling_options ${ARG_DEPS})
  else()
    add_library(nubling_${name} INTERFACE)
    target_include_directories(nubling_${name} INTERFACE "${CMAKE_SOURCE_DIR}")
    target_link_libraries(nubling_${name} INTERFACE nubling_options ${ARG_DEPS})
  endif()
endfunction()

# The environment every test runs in: no display, no sound card, its own save folder, the
# resources of this tree. Tests never depend on the developer's machine state.
function(nubling_test_environment out_var test_name)
  set(home "${CMAKE_BINARY_DIR}/test-home/${test_name}")
  set(${out_var}
    "SDL_VIDEODRIVER=dummy"
    "SDL_AUDIODRIVER=dummy"
    "XDG_DATA_HOME=${home}/data"
    "HOME=${home}"
    "NUBLING_RESOURCES=${NUBLING_RESOURCES_DIR}"
    "NUBLING_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
    "NUBLING_BINARY_DIR=${CMAKE_BINARY_DIR}"
    "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0"
    PARENT_SCOPE)
endfunction()

# nubling_unit_tests(NAME DIR dir DEPS target...)
# Every .cpp in tests/DIR becomes one GoogleTest executable whose cases CTest lists one by one.
function(nubling_unit_tests name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/${ARG_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} nubling_test_support GTest::gtest GTest::gmock)
  nubling_discover_tests(${name})
endfunction()

# Lists the GoogleTest cases of an executable to CTest, each run in the test environment. The
# environment goes in front of the command through `env`: gtest_discover_tests cannot carry a list
# of variables in its test properties.
#
# Test drivers also take NUBLING_TEST_CXX_FLAGS: the code under test is built with the layers, so
# the drivers themselves need no optimising.
function(nubling_discover_tests target)
  separate_arguments(test_flags UNIX_COMMAND "${NUBLING_TEST_CXX_FLAGS}")
  target_compile_options(${target} PRIVATE ${test_flags})
  nubling_test_environment(env ${target})
  set_property(TARGET ${target} PROPERTY CROSSCOMPILING_EMULATOR env ${env})
  gtest_discover_tests(${target}
    WORKING_DIRECTORY "${CMAKE_BINARY_DIR}"
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 300)
endfunction()
