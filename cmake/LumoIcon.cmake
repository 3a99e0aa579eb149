# SPDX-FileCopyrightText: 2026 lumo maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# lumo_draw_icon(SIZE OUTPUT): OUTPUT is the program's icon, packaging/lumo.svg,
# drawn as a SIZE x SIZE PNG at build time. The desktop's icon sizes and the
# window icon are drawn from the one picture.
find_program(RSVG_CONVERT_EXECUTABLE rsvg-convert REQUIRED)

function(lumo_draw_icon size output)
  get_filename_component(folder ${output} DIRECTORY)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${RSVG_CONVERT_EXECUTABLE} --width=${size} --height=${size}
      --output=${output} ${PROJECT_SOURCE_DIR}/packaging/lumo.svg
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/lumo.svg
    COMMENT "Drawing the ${size}x${size} icon"
    VERBATIM)
endfunction()
