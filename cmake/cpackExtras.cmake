# Run by cpack after it installed the game into its staging folder, before it packs that: adds what
# only the Debian package carries (lintian's note on the command link in /usr/bin).
file(COPY "${CPACK_ZEMBRA_LINTIAN_OVERRIDES}"
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
  DESTINATION "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/share/lintian/overrides")
