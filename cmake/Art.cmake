# Rasterizes the game's own SVG art (art/<name>.svg) into ${GLOVEMONT_ASSET_DIR}/images/<name>.
# The list of images and their sizes is art/IMAGES.txt. rsvg-convert writes PNG only, so a
# .jpg image is rendered to an intermediate PNG and converted by the small png2jpg tool.

find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert not found: it rasterizes the game's images (Debian/Ubuntu: apt-get install librsvg2-bin)")
endif()

add_executable(png2jpg ${CMAKE_SOURCE_DIR}/tools/png2jpg/png2jpg.cpp)
target_link_libraries(png2jpg PRIVATE PkgConfig::SDL2)

set(ART_DIR ${CMAKE_SOURCE_DIR}/art)
set(ART_LIST ${ART_DIR}/IMAGES.txt)
set(ART_OUT ${GLOVEMONT_ASSET_DIR}/images)
set(ART_TMP ${CMAKE_BINARY_DIR}/art_png)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ART_LIST})

file(STRINGS ${ART_LIST} ART_LINES REGEX "^[^#]")
set(ART_OUTPUTS)
foreach(line IN LISTS ART_LINES)
  string(REGEX MATCH "^[^ \t]+" name "${line}")
  set(src ${ART_DIR}/${name}.svg)
  if(NOT EXISTS ${src})
    message(FATAL_ERROR "art/IMAGES.txt lists ${name} but ${src} does not exist")
  endif()
  set(out ${ART_OUT}/${name})
  get_filename_component(ext ${name} LAST_EXT)
  if(ext STREQUAL ".png")
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${ART_OUT}
      COMMAND ${RSVG_CONVERT} --format=png --output=${out} ${src}
      DEPENDS ${src}
      COMMENT "Rasterizing images/${name}"
      VERBATIM)
  elseif(ext STREQUAL ".jpg")
    set(tmp ${ART_TMP}/${name}.png)
    # A sanitized png2jpg would report SDL_image's process-lifetime allocations as leaks.
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${ART_OUT} ${ART_TMP}
      COMMAND ${RSVG_CONVERT} --format=png --background-color=black --output=${tmp} ${src}
      COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:png2jpg> ${tmp} ${out}
      DEPENDS ${src} png2jpg
      COMMENT "Rasterizing images/${name}"
      VERBATIM)
  else()
    message(FATAL_ERROR "art/IMAGES.txt: ${name} must end in .png or .jpg")
  endif()
  list(APPEND ART_OUTPUTS ${out})
endforeach()

add_custom_target(images ALL DEPENDS ${ART_OUTPUTS})
