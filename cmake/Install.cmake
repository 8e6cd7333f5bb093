# The game finds its data at ../share/pelmo from its program, so it runs from any prefix.
install(TARGETS pelmo RUNTIME DESTINATION bin)
install(DIRECTORY ${PELMO_DATA_DIR} DESTINATION share)
# The entry names the program by its place, as a prefix's bin folder need not be on the PATH.
install(CODE "set(pelmo_entry \"${CMAKE_SOURCE_DIR}/packaging/pelmo.desktop\")")
install(CODE [[
    set(installed "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/pelmo.desktop")
    message(STATUS "Installing: ${installed}")
    file(READ "${pelmo_entry}" entry)
    string(REPLACE "Exec=pelmo" "Exec=\"${CMAKE_INSTALL_PREFIX}/bin/pelmo\"" entry "${entry}")
    file(WRITE "${installed}" "${entry}")
]])
install(FILES packaging/pelmo.svg DESTINATION share/icons/hicolor/scalable/apps)

foreach(size 48 128 256)
    set(icon ${CMAKE_BINARY_DIR}/icons/${size}.png)
    add_custom_command(OUTPUT ${icon} DEPENDS packaging/pelmo.svg
        COMMAND rsvg-convert --width ${size} --output ${icon} ${CMAKE_SOURCE_DIR}/packaging/pelmo.svg VERBATIM)
    list(APPEND icons ${icon})
    install(FILES ${icon} DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME pelmo.png)
endforeach()
add_custom_target(icons ALL DEPENDS ${icons})

# The libraries that are compiled into the program or that it links, by the package that the build takes them from.
# The baker has put the fonts' licences in the same folder.
foreach(package libboost1.81-dev libcli11-dev libglm-dev nlohmann-json3-dev libstb-dev libfmt-dev libspdlog-dev
        libsdl2-dev libgles-dev libegl-dev libbox2d-dev libfreetype-dev libharfbuzz-dev libzip-dev zlib1g-dev libpng-dev
        libogg-dev libvorbis-dev)
    install(FILES /usr/share/doc/${package}/copyright DESTINATION share/pelmo/Licences RENAME ${package}.txt)
endforeach()
