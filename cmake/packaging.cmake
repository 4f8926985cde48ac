# `make package`: a Debian package of the installed layout, built by CPack.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantiro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The VANTIRO developers")
set(CPACK_PACKAGE_CONTACT "The VANTIRO developers")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The VANTIRO developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "nutrition-deficiency questionnaire and analysis suite for the text terminal")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "A symptom questionnaire and a food intake of up to seven days, with advisory statements "
    "about likely vitamin and mineral deficiencies, daily supplement recommendations and the "
    "intake set beside the recommended daily allowances, on the screen or printed. It gives "
    "information, not medical advice.")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The shared libraries the programs link (libharu, SQLite) become the package's dependencies;
# dpkg-shlibdeps comes with dpkg-dev.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)

if(BUILD_TESTING)
  # Builds the package into a folder of its own, reads its file list and runs the extracted
  # driver. It takes a few seconds, so it starts first and runs beside the rest.
  set(started ${VANTIRO_PROGRAMS})
  list(REMOVE_ITEM started vantiro)
  add_test(NAME DebianPackage
           COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/check_package.sh ${CMAKE_CPACK_COMMAND}
                   ${CMAKE_BINARY_DIR} ${PROJECT_VERSION} ${started})
  set_tests_properties(DebianPackage PROPERTIES LABELS package COST 1000 TIMEOUT 300
                                                FIXTURES_REQUIRED programs)
endif()
