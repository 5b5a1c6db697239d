# The Liberation fonts come from the system (Debian's fonts-liberation), for
# the artwork's lettering at build time and the windows' labels at run time.
# The artwork generator takes a folder of faces: these four, linked into the
# build folder.
find_path(QUILLBAY_LIBERATION_DIR LiberationSerif-Bold.ttf
  PATH_SUFFIXES share/fonts/truetype/liberation share/fonts/liberation share/fonts/liberation-fonts
                share/fonts/TTF
  DOC "The folder of the Liberation fonts (Debian: fonts-liberation)")
if(NOT QUILLBAY_LIBERATION_DIR)
  message(FATAL_ERROR "The Liberation fonts are missing: install fonts-liberation "
                      "(scripts/quillbay.sh does), or name their folder in QUILLBAY_LIBERATION_DIR")
endif()
set(QUILLBAY_FONT_DIR ${PROJECT_BINARY_DIR}/fonts)
set(QUILLBAY_FONTS)
foreach(face LiberationSans-Bold LiberationSans-Regular LiberationSerif-Bold LiberationSerif-Regular)
  if(NOT EXISTS ${QUILLBAY_LIBERATION_DIR}/${face}.ttf)
    message(FATAL_ERROR "${face}.ttf is not in ${QUILLBAY_LIBERATION_DIR}")
  endif()
  file(MAKE_DIRECTORY ${QUILLBAY_FONT_DIR})
  file(CREATE_LINK ${QUILLBAY_LIBERATION_DIR}/${face}.ttf ${QUILLBAY_FONT_DIR}/${face}.ttf SYMBOLIC)
  list(APPEND QUILLBAY_FONTS ${QUILLBAY_LIBERATION_DIR}/${face}.ttf)
endforeach()
