# SPDX-FileCopyrightText: 2026 The Lumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# lumora_add_test(<name> SOURCES <files...> LIBS <targets...> [ENV <VAR=value...>] [LABELS <labels...>])
# One Qt Test executable per unit, run headless on the offscreen platform. Its labels
# default to "unit"; a test that reads the sample book from the disc folder says "book".
function(lumora_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;ENV;LABELS" ${ARGN})
  if(NOT T_LABELS)
    set(T_LABELS unit)
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LUMORA_TEST_SOURCE_DIR=${PROJECT_SOURCE_DIR};LUMORA_DISC_DIR=${LUMORA_DISC_DIR};${T_ENV}"
    LABELS "${T_LABELS}"
    TIMEOUT 300)
endfunction()

# lumora_require_tools(<what> <names...>)
# For tests that need programs from the system: a missing one is an error under CI=true,
# where a test quietly left out would pass unnoticed, and a warning elsewhere. Sets
# LUMORA_TOOLS_FOUND in the caller to TRUE when all of them are there.
function(lumora_require_tools what)
  set(missing)
  foreach(tool IN LISTS ARGN)
    string(MAKE_C_IDENTIFIER "LUMORA_TOOL_${tool}" variable)
    find_program(${variable} ${tool})
    if(NOT ${variable})
      list(APPEND missing ${tool})
    endif()
  endforeach()
  if(NOT missing)
    set(LUMORA_TOOLS_FOUND TRUE PARENT_SCOPE)
    return()
  endif()
  list(JOIN missing ", " missing_text)
  set(message "Not found on this machine: ${missing_text}, needed by ${what}; scripts/install-deps.sh installs it")
  if("$ENV{CI}" STREQUAL "true")
    message(FATAL_ERROR "${message}. Under CI=true these tests must run, not be left out.")
  endif()
  message(WARNING "${message}. These tests are left out.")
  set(LUMORA_TOOLS_FOUND FALSE PARENT_SCOPE)
endfunction()

# A library compiled against but opened only while the program runs (dynamiclibrary.h), by
# its soname: target gets the package's headers and compile options but not its libraries,
# and the soname as LUMORA_<name>_SONAME, name the package's unless given. The soname is
# also kept as the cache variable of that name, for the tests.
function(lumora_open_at_run_time target package)
  set(name ${package})
  if(ARGC GREATER 2)
    set(name ${ARGV2})
  endif()
  set(soname "")
  foreach(library IN LISTS ${package}_LINK_LIBRARIES)
    execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${library} OUTPUT_VARIABLE dump ERROR_QUIET)
    if(dump MATCHES "SONAME +([^ \n]+)")
      set(soname ${CMAKE_MATCH_1})
      break()
    endif()
  endforeach()
  if(NOT soname)
    message(FATAL_ERROR "No soname found for ${package} (${${package}_LINK_LIBRARIES})")
  endif()
  target_include_directories(${target} SYSTEM PRIVATE
    $<TARGET_PROPERTY:PkgConfig::${package},INTERFACE_INCLUDE_DIRECTORIES>)
  target_compile_options(${target} PRIVATE $<TARGET_PROPERTY:PkgConfig::${package},INTERFACE_COMPILE_OPTIONS>)
  target_compile_definitions(${target} PRIVATE LUMORA_${name}_SONAME="${soname}")
  set(LUMORA_${name}_SONAME ${soname} CACHE INTERNAL "The soname ${package} is opened by")
  message(STATUS "${package} is opened at run time as ${soname}")
endfunction()
