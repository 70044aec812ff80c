# SPDX-FileCopyrightText: 2026 Tajnovka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack between the install and the package: in a .deb the game goes
# where Debian puts games, /usr/games, which a Debian PATH holds.
if(CPACK_GENERATOR STREQUAL "DEB")
    set(usr ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
    file(MAKE_DIRECTORY ${usr}/games)
    file(RENAME ${usr}/bin/tajnovka ${usr}/games/tajnovka)
    file(GLOB left ${usr}/bin/*)
    if(NOT left)
        file(REMOVE_RECURSE ${usr}/bin)
    endif()
endif()
