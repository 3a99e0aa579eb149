# SPDX-FileCopyrightText: 2026 lumo maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Common compile settings for every target of the project.
function(lumo_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_KEYWORDS)
endfunction()

# lumo_library(NAME SOURCES ... LINKS ...): the static library of one folder.
# A folder without sources yet gives an interface library of the same name.
function(lumo_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  if(ARG_SOURCES)
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
    lumo_target_defaults(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_LINKS})
  endif()
endfunction()

# lumo_folder_library(NAME LINKS ...): a library of every .cpp in the
# current folder (new files need no edit here).
function(lumo_folder_library name)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  lumo_library(${name} SOURCES ${sources} LINKS ${ARG_LINKS})
endfunction()

# lumo_late_library(NAME SOURCES ... LINKS ...): a shared library that the
# program loads when one of its parts is first used (host/core/late_library.h),
# built beside the program and installed beside it in libexec/lumo.
function(lumo_late_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${name} SHARED ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  # Every library it links named, the C library too: under the toolchain's
  # --as-needed a library that calls none of libc directly would not name
  # it, and Debian's lintian refuses such a shared library. What else this
  # names, its links load anyway.
  target_link_options(${name} PRIVATE LINKER:--no-as-needed)
  set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY $<TARGET_FILE_DIR:lumo>)
  lumo_target_defaults(${name})
  install(TARGETS ${name} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/lumo)
endfunction()

# lumo_finds_late_libraries(TARGET): a program of the build tree that does
# not lie beside lumo (a test, a benchmark) finds the libraries lumo loads
# when they are first needed (host/core/late_library.h) by its run path, as
# lumo finds them beside itself.
function(lumo_finds_late_libraries target)
  set_property(TARGET ${target} APPEND PROPERTY BUILD_RPATH $<TARGET_FILE_DIR:lumo>)
endfunction()
