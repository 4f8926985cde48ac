# Where an installed copy keeps its files, the target `programs` (what `make run`, `make install`
# and `make package` need), the manual page and the documents, and the Debian package.
#
#   PREFIX/bin/vantiro                   the driver, the one command a person types
#   PREFIX/libexec/vantiro/              the programs the driver starts
#   PREFIX/share/man/man1/vantiro.1.gz   the manual page
#   PREFIX/share/doc/vantiro/            README.md, automation.md, files.md

# The driver finds its programs beside itself in the build tree, or at this path from its own
# folder in an installed copy; a relative path keeps `make install PREFIX=...` and the package
# free to choose the prefix.
file(RELATIVE_PATH VANTIRO_PROGRAMS_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_LIBEXECDIR}/vantiro)
target_compile_definitions(vantiro_driver PRIVATE
                           VANTIRO_PROGRAMS_FROM_BIN="${VANTIRO_PROGRAMS_FROM_BIN}")

# The manual page is installed compressed, as Debian keeps every manual page.
set(VANTIRO_MAN_PAGE ${CMAKE_SOURCE_DIR}/docs/vantiro.1)
set(VANTIRO_MAN_GZ ${CMAKE_BINARY_DIR}/man/vantiro.1.gz)
add_custom_command(OUTPUT ${VANTIRO_MAN_GZ}
  COMMAND ${CMAKE_COMMAND} -E copy ${VANTIRO_MAN_PAGE} ${CMAKE_BINARY_DIR}/man/vantiro.1
  COMMAND gzip -9nf ${CMAKE_BINARY_DIR}/man/vantiro.1
  DEPENDS ${VANTIRO_MAN_PAGE}
  COMMENT "Compressing the manual page"
  VERBATIM)
add_custom_target(vantiro_man ALL DEPENDS ${VANTIRO_MAN_GZ})
install(FILES ${VANTIRO_MAN_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/docs/automation.md
              ${CMAKE_SOURCE_DIR}/docs/files.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Everything an installation needs, and nothing of the tests.
add_custom_target(programs)
add_dependencies(programs ${VANTIRO_PROGRAMS} vantiro_man)

include(${CMAKE_CURRENT_LIST_DIR}/packaging.cmake)

if(BUILD_TESTING)
  # The tests run the programs from bin/, but do not wait for them to link: a change to a library
  # relinks the programs, the printing helper and the tests side by side, not one after another.
  # Instead ctest brings the programs up to date before any test that needs them (every test of
  # vantiro_test, and the package's), so a test never runs an old program; `make test` has built
  # them already, and this finds nothing to do.
  add_test(NAME BuildPrograms COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target programs)
  set_tests_properties(BuildPrograms PROPERTIES FIXTURES_SETUP programs)

  add_test(NAME ProgramsWithoutGoogleTest
           COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/check_without_gtest.sh ${CMAKE_COMMAND}
                   ${CMAKE_SOURCE_DIR} ${CMAKE_GENERATOR})

  # The manual page as mandoc reads it: any warning fails.
  find_program(MANDOC mandoc)
  if(MANDOC)
    add_test(NAME ManPage COMMAND ${MANDOC} -Tlint -Wwarning ${VANTIRO_MAN_PAGE})
  else()
    add_test(NAME ManPage COMMAND sh -c "echo 'mandoc is not installed'; exit 77")
    set_tests_properties(ManPage PROPERTIES SKIP_RETURN_CODE 77)
  endif()
endif()
