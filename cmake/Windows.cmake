# What a Windows build of Gravik carries: one executable that runs from wherever it is copied,
# with its icon, version and manifest, and the zip a lab copies to its PC.

enable_language(RC)
find_program(GRAVIK_CONVERT convert REQUIRED)

# The icon: the desktop icon's drawings, gathered into one .ico.
set(GRAVIK_ICO ${CMAKE_BINARY_DIR}/windows/gravik.ico)
set(GRAVIK_MANIFEST ${PROJECT_SOURCE_DIR}/app/gravik.exe.manifest)
set(ico_sizes 16 32 48 256)
set(ico_pngs)
foreach(size IN LISTS ico_sizes)
    list(APPEND ico_pngs ${CMAKE_BINARY_DIR}/windows/icons/${size}.png)
endforeach()
add_custom_command(OUTPUT ${GRAVIK_ICO}
                   COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/make-images.sh --icons ${CMAKE_BINARY_DIR}/windows/icons
                   COMMAND ${GRAVIK_CONVERT} ${ico_pngs} ${GRAVIK_ICO}
                   DEPENDS ${PROJECT_SOURCE_DIR}/ui/images/Self_MainFrm_XPM.svg
                           ${PROJECT_SOURCE_DIR}/scripts/make-images.sh
                   COMMENT "Gathering the Windows icon")
# Debian's catalogue of the toolkit's texts (wx3.2-i18n) goes into the executable.
find_file(GRAVIK_WXSTD_PL wxstd-3.2.mo PATHS /usr/share/locale/pl/LC_MESSAGES NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH REQUIRED)
configure_file(${PROJECT_SOURCE_DIR}/app/gravik.rc.in ${CMAKE_BINARY_DIR}/windows/gravik.rc @ONLY)

# The resources compiled once, by windres itself: the compiler flags of the C++ sources mean
# nothing to it. The toolkit's resource script comes from its headers.
set(GRAVIK_RES ${CMAKE_BINARY_DIR}/windows/gravik_res.o)
set(rc_includes)
foreach(dir IN LISTS wxWidgets_INCLUDE_DIRS)
    list(APPEND rc_includes -I${dir})
endforeach()
add_custom_command(OUTPUT ${GRAVIK_RES}
                   COMMAND ${CMAKE_RC_COMPILER} ${rc_includes} -O coff
                           -i ${CMAKE_BINARY_DIR}/windows/gravik.rc -o ${GRAVIK_RES}
                   DEPENDS ${CMAKE_BINARY_DIR}/windows/gravik.rc ${GRAVIK_ICO} ${GRAVIK_MANIFEST}
                           ${GRAVIK_WXSTD_PL}
                   COMMENT "Compiling the Windows resources")
add_custom_target(gravik_res DEPENDS ${GRAVIK_RES})

# Gives `target` the program's icon, version and manifest.
function(gravik_windows_resources target)
    add_dependencies(${target} gravik_res)
    target_link_libraries(${target} PRIVATE ${GRAVIK_RES})
endfunction()

# gravik-<version>-win64.zip beside the build: the executable, the README and the licence.
function(gravik_windows_zip target)
    set(zip ${CMAKE_BINARY_DIR}/gravik-${PROJECT_VERSION}-win64.zip)
    set(stage ${CMAKE_BINARY_DIR}/windows/zip)
    file(MAKE_DIRECTORY ${stage})
    add_custom_command(OUTPUT ${zip}
                       COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${target}>
                               ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE ${stage}
                       COMMAND ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip
                               $<TARGET_FILE_NAME:${target}> README.md LICENSE
                       WORKING_DIRECTORY ${stage}
                       DEPENDS ${target} ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE
                       COMMENT "Packing ${zip}")
    add_custom_target(${target}_zip ALL DEPENDS ${zip})
endfunction()
