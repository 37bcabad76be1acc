# The game finds its data in share/larkspin beside its own bin/, wherever that is.
install(TARGETS larkspin DESTINATION bin)
install(DIRECTORY ${CMAKE_BINARY_DIR}/data/ DESTINATION share/larkspin PATTERN ".*" EXCLUDE)
install(FILES ${CMAKE_BINARY_DIR}/data/resources/app_icon.png DESTINATION share/pixmaps RENAME larkspin.png)
install(FILES content/larkspin.desktop DESTINATION share/applications)
