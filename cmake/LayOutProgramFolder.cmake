# cmake -DCONTENT_DIR=... -DPROGRAM_DIR=... -DSOURCE_DIR=... -P LayOutProgramFolder.cmake
file(MAKE_DIRECTORY ${PROGRAM_DIR})

file(GLOB entries RELATIVE ${CONTENT_DIR} ${CONTENT_DIR}/*)
foreach(entry ${entries})
  if(entry STREQUAL "CMakeLists.txt" OR entry STREQUAL "lumb52.ini")
    continue()
  endif()
  file(COPY ${CONTENT_DIR}/${entry} DESTINATION ${PROGRAM_DIR})
endforeach()

# The picture list: the SHA-1 of every picture of content/, in the form sha1sum writes, so that
# an activity can take the pictures its questions need as shipped without decoding them all; a
# picture changed since is decoded whole instead.
file(GLOB pictures RELATIVE ${CONTENT_DIR}
     ${CONTENT_DIR}/*.png ${CONTENT_DIR}/*.gif ${CONTENT_DIR}/*.svg ${CONTENT_DIR}/*.bmp ${CONTENT_DIR}/*.jpg)
list(SORT pictures)
set(picture_list "")
foreach(picture ${pictures})
  file(SHA1 ${CONTENT_DIR}/${picture} sha1)
  string(APPEND picture_list "${sha1}  ${picture}\n")
endforeach()
file(WRITE ${PROGRAM_DIR}/pictures.sha1.new "${picture_list}")
file(COPY_FILE ${PROGRAM_DIR}/pictures.sha1.new ${PROGRAM_DIR}/pictures.sha1 ONLY_IF_DIFFERENT)
file(REMOVE ${PROGRAM_DIR}/pictures.sha1.new)

if(NOT EXISTS ${PROGRAM_DIR}/lumb52.ini)
  file(COPY ${CONTENT_DIR}/lumb52.ini DESTINATION ${PROGRAM_DIR})
endif()

# The help file: the contents page first, then every window's topic in folder order, and the
# line that ends it, by which the help window tells a file cut short.
file(GLOB topics ${SOURCE_DIR}/*/*.help.html)
list(SORT topics)
set(help "")
foreach(topic ${SOURCE_DIR}/shell/contents.help.html ${topics})
  if(topic STREQUAL "${SOURCE_DIR}/shell/contents.help.html" AND help)
    continue()
  endif()
  file(READ ${topic} text)
  string(APPEND help "${text}\n")
endforeach()
string(APPEND help "<!-- help-end -->\n")
file(WRITE ${PROGRAM_DIR}/lumbrel.hlp.new "${help}")
file(COPY_FILE ${PROGRAM_DIR}/lumbrel.hlp.new ${PROGRAM_DIR}/lumbrel.hlp ONLY_IF_DIFFERENT)
file(REMOVE ${PROGRAM_DIR}/lumbrel.hlp.new)
