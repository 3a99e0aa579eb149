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
