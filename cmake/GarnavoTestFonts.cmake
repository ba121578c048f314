# The fonts the tests lay out with: a fontconfig file in the build folder that
# names only the font files of fonts-dejavu-core, the fonts the install list
# brings to a fresh machine. A developer's machine holds more families (and
# the system's aliases then pick another face for "Sans Serif" or Arial), so
# without it a window measured on one machine is another size on the next;
# with it, the developers' machines, CI and a fresh machine lay out alike.
# The system's own rules (aliases, hinting) still apply; every font outside
# the list is refused. Each test gets it as FONTCONFIG_FILE
# (GARNAVO_TEST_FONTS_ENV), so a plain ctest run uses it too.
set(_fonts_dir ${PROJECT_BINARY_DIR}/test-fonts)
set(_font_files)
find_program(GARNAVO_DPKG_QUERY dpkg-query)
if(GARNAVO_DPKG_QUERY)
  execute_process(COMMAND ${GARNAVO_DPKG_QUERY} -L fonts-dejavu-core
                  OUTPUT_VARIABLE _owned ERROR_QUIET RESULT_VARIABLE _rc)
  if(_rc EQUAL 0)
    string(REGEX MATCHALL "[^\n]+\\.ttf" _font_files "${_owned}")
  endif()
endif()
if(NOT _font_files)
  foreach(_f DejaVuSans DejaVuSans-Bold DejaVuSansMono DejaVuSansMono-Bold DejaVuSerif DejaVuSerif-Bold)
    if(EXISTS /usr/share/fonts/truetype/dejavu/${_f}.ttf)
      list(APPEND _font_files /usr/share/fonts/truetype/dejavu/${_f}.ttf)
    endif()
  endforeach()
endif()
if(NOT _font_files)
  message(WARNING "fonts-dejavu-core is not installed: the tests lay out with this machine's fonts")
  set(GARNAVO_TEST_FONTS_ENV "")
  return()
endif()
set(_dirs)
set(_accept)
foreach(_f ${_font_files})
  get_filename_component(_d ${_f} DIRECTORY)
  list(APPEND _dirs ${_d})
  string(APPEND _accept "      <glob>${_f}</glob>\n")
endforeach()
list(REMOVE_DUPLICATES _dirs)
set(_dir_lines "")
foreach(_d ${_dirs})
  string(APPEND _dir_lines "  <dir>${_d}</dir>\n")
endforeach()
file(CONFIGURE OUTPUT ${_fonts_dir}/fonts.conf CONTENT [=[<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<!-- Made by the build (cmake/GarnavoTestFonts.cmake): the fonts of fonts-dejavu-core alone. -->
<fontconfig>
@_dir_lines@  <cachedir>@_fonts_dir@/cache</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
  <selectfont>
    <rejectfont>
      <glob>*</glob>
    </rejectfont>
    <acceptfont>
@_accept@    </acceptfont>
  </selectfont>
</fontconfig>
]=] @ONLY)
set(GARNAVO_TEST_FONTS_ENV "FONTCONFIG_FILE=${_fonts_dir}/fonts.conf")
