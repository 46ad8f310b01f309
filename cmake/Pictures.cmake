# The program's pictures are the drawings of ui/images/, carried in the executable as their SVG
# text: generated/ui/images/Drawings.h holds each file as a string named after it. The header is
# rewritten when a drawing changes (which reruns CMake), and only then.

file(GLOB drawings CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/ui/images/*.svg)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${drawings})
set(header [[
// Written by cmake/Pictures.cmake: the drawings of ui/images/, each its file's SVG text.
#ifndef GRAVIK_UI_IMAGES_DRAWINGS_H
#define GRAVIK_UI_IMAGES_DRAWINGS_H
]])
foreach(drawing IN LISTS drawings)
    get_filename_component(name ${drawing} NAME_WE)
    file(READ ${drawing} svg)
    if(svg MATCHES "\\)svg\"")
        message(FATAL_ERROR "${drawing} holds )svg\", which ends the string it is written into")
    endif()
    string(APPEND header "\ninline constexpr char ${name}[] = R\"svg(${svg})svg\";\n")
endforeach()
string(APPEND header "\n#endif\n")
set(drawings_header ${PROJECT_BINARY_DIR}/generated/ui/images/Drawings.h)
file(WRITE ${drawings_header}.new "${header}")
file(COPY_FILE ${drawings_header}.new ${drawings_header} ONLY_IF_DIFFERENT)
file(REMOVE ${drawings_header}.new)
