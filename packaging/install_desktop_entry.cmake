# Runs at install time: writes the menu entry with the prefix actually used for this install,
# which CPack sets to /usr while a plain build defaults to /usr/local.
# Expects CORVANE_DESKTOP_TEMPLATE, CORVANE_DESKTOP_NAME, CORVANE_WORK_DIR and the relative (or
# absolute) CORVANE_BINDIR, CORVANE_DATADIR.
foreach(kind BINDIR DATADIR)
  if(IS_ABSOLUTE "${CORVANE_${kind}}")
    set(full_${kind} "${CORVANE_${kind}}")
  else()
    set(full_${kind} "${CMAKE_INSTALL_PREFIX}/${CORVANE_${kind}}")
  endif()
endforeach()
set(CORVANE_PROGRAM "${full_BINDIR}/corvane-vx")
set(CORVANE_DATA_DIR "${full_DATADIR}/corvane-vx")
set(generated "${CORVANE_WORK_DIR}/${CORVANE_DESKTOP_NAME}")
configure_file("${CORVANE_DESKTOP_TEMPLATE}" "${generated}" @ONLY)
file(INSTALL DESTINATION "${full_DATADIR}/applications" TYPE FILE FILES "${generated}")
