# Included by window/CMakeLists.txt, which sets QUILLOT_RESOURCES_DIR to this folder.
# The pictures are drawn as SVG and rendered to PNG at 1x and 2x while building, so the game
# shows sharp pictures at either scale without loading the SVG plugins at start-up.
find_package(Qt6 REQUIRED COMPONENTS Svg)

add_executable(render_picture ${QUILLOT_RESOURCES_DIR}/render_picture.cpp)
target_link_libraries(render_picture PRIVATE Qt6::Svg Qt6::Gui)
quillot_warnings(render_picture)

# quillot_pictures(target NAME...): renders NAME.svg to NAME.png and NAME@2x.png and compiles
# them into target under :/quillot/.
function(quillot_pictures target)
  set(pictures)
  foreach(name IN LISTS ARGN)
    foreach(scale 1 2)
      if(scale EQUAL 1)
        set(png ${CMAKE_CURRENT_BINARY_DIR}/pictures/${name}.png)
      else()
        set(png ${CMAKE_CURRENT_BINARY_DIR}/pictures/${name}@${scale}x.png)
      endif()
      # The sanitizer build runs the renderer too; its leaks at exit are Qt's, not the game's.
      add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/pictures
        COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
                $<TARGET_FILE:render_picture> ${QUILLOT_RESOURCES_DIR}/${name}.svg ${png} ${scale}
        DEPENDS render_picture ${QUILLOT_RESOURCES_DIR}/${name}.svg
        COMMENT "Rendering ${name}.svg at ${scale}x"
        VERBATIM)
      list(APPEND pictures ${png})
    endforeach()
  endforeach()
  qt_add_resources(${target} quillot_pictures
    PREFIX /quillot
    BASE ${CMAKE_CURRENT_BINARY_DIR}/pictures
    FILES ${pictures})
endfunction()
