# SPDX-License-Identifier: GPL-3.0-or-later
# Included by window/CMakeLists.txt, which sets QUILLOT_RESOURCES_DIR to this folder.
# The pictures are drawn as SVG and rendered to PNG at 1x and 2x while building, so the game
# shows sharp pictures at either scale without loading the SVG plugins at start-up.
find_package(Qt6 REQUIRED COMPONENTS Svg)
add_subdirectory(${QUILLOT_RESOURCES_DIR}/render_picture ${PROJECT_BINARY_DIR}/render_picture)

# quillot_render_picture(NAME FILE SCALE): the command that renders NAME.svg to FILE at SCALE.
# The sanitizer build runs the renderer too; its leaks at exit are Qt's, not the game's.
function(quillot_render_picture name file scale)
  get_filename_component(dir ${file} DIRECTORY)
  set(svg ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${name}.svg)
  add_custom_command(OUTPUT ${file}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:render_picture> ${svg} ${file} ${scale}
    DEPENDS render_picture ${svg}
    COMMENT "Rendering ${name}.svg at ${scale}x"
    VERBATIM)
endfunction()

# quillot_pictures(target NAME...): renders NAME.svg at 1x and 2x to NAME.png and NAME@2x.png in
# pictures/ of this build folder, whence the icon theme installs them, and compiles them into
# target under :/quillot/. They are stored as they are: PNG is compressed already.
function(quillot_pictures target)
  set(pictures)
  foreach(name IN LISTS ARGN)
    foreach(scale 1 2)
      if(scale EQUAL 1)
        set(file ${CMAKE_CURRENT_BINARY_DIR}/pictures/${name}.png)
      else()
        set(file ${CMAKE_CURRENT_BINARY_DIR}/pictures/${name}@${scale}x.png)
      endif()
      quillot_render_picture(${name} ${file} ${scale})
      list(APPEND pictures ${file})
    endforeach()
  endforeach()
  qt_add_resources(${target} quillot_pictures
    PREFIX /quillot
    BASE ${CMAKE_CURRENT_BINARY_DIR}/pictures
    FILES ${pictures}
    OPTIONS --no-compress)
endfunction()
