# What a Windows build of Gravik carries: one executable that runs from wherever it is copied,
# with its icon, version and manifest, the zip a lab copies to its PC and the installer.

enable_language(RC)
find_program(GRAVIK_CONVERT convert REQUIRED)
find_program(GRAVIK_WIXL wixl REQUIRED)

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
                   DEPENDS ${PROJECT_SOURCE_DIR}/ui/images/Self_MainFrm.svg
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

# Gravik's identity for Windows Installer across all its versions. Never change it: a version
# with another one would install beside the older instead of replacing it.
set(GRAVIK_MSI_UPGRADE_CODE 298A9A70-5695-4658-A2B8-15D67899C8A0)

# The installer of `target` as `version` of the product, written to `msi`. Windows Installer
# compares a version's fields as numbers: 1.01 reads as 1.1, below 1.02 (1.2) and 1.10 (1.10).
function(gravik_windows_msi target version msi)
    # One product code per version, derived from the upgrade code: a rebuild of a version is the
    # same product, and each new version a new product that replaces the older.
    string(UUID product_code NAMESPACE ${GRAVIK_MSI_UPGRADE_CODE} NAME ${version} TYPE SHA1 UPPER)
    set(wxs ${PROJECT_SOURCE_DIR}/packaging/windows/gravik.wxs)
    # wixl finds the files it packs by paths relative to where it runs, not absolute ones: they
    # are gathered in a folder of this installer's own.
    set(stage ${msi}.files)
    file(MAKE_DIRECTORY ${stage})
    add_custom_command(OUTPUT ${msi}
                       COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${target}> ${stage}/gravik.exe
                       COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/LICENSE ${GRAVIK_ICO}
                               ${stage}
                       COMMAND ${GRAVIK_WIXL} --arch x64 --output ${msi} -D Version=${version}
                               -D ProductCode=${product_code}
                               -D UpgradeCode=${GRAVIK_MSI_UPGRADE_CODE}
                               -D Homepage=${GRAVIK_HOMEPAGE} ${wxs}
                       WORKING_DIRECTORY ${stage}
                       DEPENDS ${target} ${wxs} ${GRAVIK_ICO} ${PROJECT_SOURCE_DIR}/LICENSE
                       COMMENT "Building the installer ${msi}")
    get_filename_component(name ${msi} NAME)
    string(MAKE_C_IDENTIFIER ${name} name)
    add_custom_target(${name} ALL DEPENDS ${msi})
endfunction()
