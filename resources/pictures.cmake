# Included by window/CMakeLists.txt, which sets QUILLOT_RESOURCES_DIR to this folder.
# The pictures are drawn as SVG and rendered to PNG at 1x and 2x while building, so the game
# shows sharp pictures at either scale without loading the SVG plugins at start-up.
find_package(Qt6 REQUIRED COMPONENTS Svg)

qt_add_executable(render_picture ${QUILLOT_RESOURCES_DIR}/render_picture.cpp)
target_link_libraries(render_picture PRIVATE Qt6::Svg Qt6::Gui)
quillot_warnings(render_picture)

# quillot_pictures(target NAME...): renders NAME.svg at 1x and 2x, as raw pixels compiled into
# target under :/quillot/ (NAME.argb, NAME@2x.argb) and as PNGs beside them for installing.
function(quillot_pictures target)
  set(pictures)
  set(installed)
  foreach(name IN LISTS ARGN)
    foreach(scale 1 2)
      foreach(kind argb png)
        if(scale EQUAL 1)
          set(file ${CMAKE_CURRENT_BINARY_DIR}/pictures/${name}.${kind})
        else()
          set(file ${CMAKE_CURRENT_BINARY_DIR}/pictures/${name}@${scale}x.${kind})
        endif()
        # The sanitizer build runs the renderer too; its leaks at exit are Qt's, not the game's.
        add_custom_command(OUTPUT ${file}
          COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/pictures
          COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
                  $<TARGET_FILE:render_picture> ${QUILLOT_RESOURCES_DIR}/${name}.svg ${file} ${scale}
          DEPENDS render_picture ${QUILLOT_RESOURCES_DIR}/${name}.svg
          COMMENT "Rendering ${name}.svg at ${scale}x as ${kind}"
          VERBATIM)
        if(kind STREQUAL argb)
          list(APPEND pictures ${file})
        else()
          list(APPEND installed ${file})
        endif()
      endforeach()
    endforeach()
  endforeach()
  qt_add_resources(${target} quillot_pictures
    PREFIX /quillot
    BASE ${CMAKE_CURRENT_BINARY_DIR}/pictures
    FILES ${pictures})
  add_custom_target(${target}_installed_pictures ALL DEPENDS ${installed})
endfunction()
