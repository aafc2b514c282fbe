# The book on a desktop. `cmake --install <build> --prefix <dir>` lays the whole disc
# folder (both programs beside the content tree) into <dir>, and adds a freedesktop menu
# entry "Зорелия" that starts the launcher, with the program's icon:
#   <dir>/share/applications/lumora-zorelia.desktop
#   <dir>/share/icons/hicolor/32x32/apps/lumora-zorelia.png

add_executable(lumora_icon_export ${CMAKE_CURRENT_LIST_DIR}/iconexport.cpp)
target_link_libraries(lumora_icon_export PRIVATE lumora_assets Qt6::Gui)

set(LUMORA_DESKTOP_ICON_FILE ${CMAKE_BINARY_DIR}/packaging/lumora-zorelia.png)
add_custom_command(
  OUTPUT ${LUMORA_DESKTOP_ICON_FILE}
  COMMAND lumora_icon_export ${LUMORA_DESKTOP_ICON_FILE}
  DEPENDS lumora_icon_export
  COMMENT "Writing the menu icon"
  VERBATIM)
add_custom_target(lumora_desktop_icon ALL DEPENDS ${LUMORA_DESKTOP_ICON_FILE})

# The disc folder as it stands after the build; the launcher goes in as a target so that
# an install with --strip strips it too.
install(DIRECTORY ${LUMORA_DISC_DIR}/ DESTINATION . USE_SOURCE_PERMISSIONS PATTERN Porchlet EXCLUDE)
install(TARGETS Porchlet RUNTIME DESTINATION .)
install(FILES ${LUMORA_DESKTOP_ICON_FILE} DESTINATION share/icons/hicolor/32x32/apps)
# The entry names installed files by their absolute paths, known only at install time.
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/writedesktopentry.cmake)
