# What a desktop distribution ships beside the programs: the menu entry, the
# icons drawn by mkdata at the usual sizes, the AppStream metainfo, the manual
# page, the package's copyright and changelog, and `royale-odds` beside the
# start script in games/ (Debian's /usr/games).
# `cpack -G DEB` turns the installation under /usr into a Debian package.

set(CASINO_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
add_custom_command(OUTPUT ${CASINO_ICON_DIR}/.icons-stamp
  COMMAND mkdata --icons ${CASINO_ICON_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${CASINO_ICON_DIR}/.icons-stamp
  DEPENDS mkdata
  COMMENT "Drawing the desktop icons")
add_custom_target(casino_icons ALL DEPENDS ${CASINO_ICON_DIR}/.icons-stamp)
install(DIRECTORY ${CASINO_ICON_DIR}/ DESTINATION share/icons/hicolor
        FILES_MATCHING PATTERN "*.png")

install(FILES ${CMAKE_SOURCE_DIR}/desktop/royale-casino.desktop DESTINATION share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/org.example.RoyaleCasino.metainfo.xml DESTINATION share/metainfo)

# Debian keeps manual pages and changelogs compressed.
find_program(GZIP gzip REQUIRED)
set(CASINO_DOC_DIR ${CMAKE_BINARY_DIR}/doc)
add_custom_command(OUTPUT ${CASINO_DOC_DIR}/royale-casino.6.gz ${CASINO_DOC_DIR}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CASINO_DOC_DIR}
  COMMAND ${GZIP} -9nc ${CMAKE_SOURCE_DIR}/desktop/royale-casino.6 > ${CASINO_DOC_DIR}/royale-casino.6.gz
  COMMAND ${GZIP} -9nc ${CMAKE_SOURCE_DIR}/desktop/changelog > ${CASINO_DOC_DIR}/changelog.gz
  DEPENDS ${CMAKE_SOURCE_DIR}/desktop/royale-casino.6 ${CMAKE_SOURCE_DIR}/desktop/changelog
  COMMENT "Compressing the manual page and the changelog")
add_custom_target(casino_docs ALL DEPENDS ${CASINO_DOC_DIR}/royale-casino.6.gz ${CASINO_DOC_DIR}/changelog.gz)
install(FILES ${CASINO_DOC_DIR}/royale-casino.6.gz DESTINATION share/man/man6)
# royale-odds is described on the same page.
install(CODE "file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/man/man6\")
  execute_process(COMMAND ${CMAKE_COMMAND} -E create_symlink royale-casino.6.gz
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/man/man6/royale-odds.6.gz\")")
install(FILES ${CMAKE_SOURCE_DIR}/desktop/copyright ${CASINO_DOC_DIR}/changelog.gz
        DESTINATION share/doc/royale-casino)
install(CODE "file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/games\")
  execute_process(COMMAND ${CMAKE_COMMAND} -E create_symlink ../${CASINO_INSTALL_PROGRAMS}/royale-odds
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/games/royale-odds\")")

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME royale-casino)
set(CPACK_PACKAGE_VERSION 1.01)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "The Royale Casino developers <maintainers@users.noreply.c-seed-b04833ff.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "twelve casino games for one to four players at one computer")
set(CPACK_PACKAGE_DESCRIPTION "A suite of casino games played by one to four people who take turns at one
 keyboard and mouse: video blackjack, video keno and video poker; baccarat,
 craps and roulette; blackjack, Red Dog and Super Pan 9; and three slot
 machines. The players' money goes with them from game to game, and an odds
 book prints what every bet returns under the installation's house rules.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The runtime libraries the programs link, found by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
