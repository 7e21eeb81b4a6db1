# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DSOURCE=file -DDESTINATION=folder -P copy_if_missing.cmake
# Leaves an existing copy alone: it may hold defaults the user saved.
get_filename_component(name "${SOURCE}" NAME)
if(NOT EXISTS "${DESTINATION}/${name}")
    file(COPY "${SOURCE}" DESTINATION "${DESTINATION}")
endif()
