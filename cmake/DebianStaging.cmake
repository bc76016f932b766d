# Run by CPack on the files staged for the Debian package, before it makes the package: what
# Debian's policy asks of a package beyond the layout of `cmake --install`. The manual pages
# are compressed with gzip -9n (helpview's page, a link to readview's, stays a link to the
# compressed page), and /usr/share/doc/corvella gets the copyright file and the compressed
# changelog.Debian.
set(root ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
find_program(GZIP gzip REQUIRED)

file(GLOB pages ${root}/share/man/man1/*.1)
foreach(page ${pages})
  if(IS_SYMLINK ${page})
    file(READ_SYMLINK ${page} target)
    file(REMOVE ${page})
    file(CREATE_LINK ${target}.gz ${page}.gz SYMBOLIC)
  else()
    execute_process(COMMAND ${GZIP} -9n ${page} COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()

set(doc ${root}/share/doc/${CPACK_PACKAGE_NAME})
file(MAKE_DIRECTORY ${doc})
file(COPY_FILE ${CPACK_CORVELLA_COPYRIGHT} ${doc}/copyright)
file(COPY_FILE ${CPACK_CORVELLA_CHANGELOG} ${doc}/changelog.Debian)
execute_process(COMMAND ${GZIP} -9n ${doc}/changelog.Debian COMMAND_ERROR_IS_FATAL ANY)
file(CHMOD ${doc} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
  GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
file(CHMOD ${doc}/copyright ${doc}/changelog.Debian.gz
  PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
