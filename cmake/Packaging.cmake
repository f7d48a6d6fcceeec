# The Debian package, built by CPack (`make package`, or `cpack --preset package`).
find_program(DPKG dpkg)
if(DPKG)
    execute_process(COMMAND ${DPKG} --print-architecture OUTPUT_VARIABLE TREVALO_DEB_ARCH
                    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
else()
    set(TREVALO_DEB_ARCH unknown)
endif()
set(TREVALO_DEB_FILE trevalo_${TREVALO_PRODUCT_VERSION}_${TREVALO_DEB_ARCH}.deb)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME trevalo)
set(CPACK_PACKAGE_VERSION ${TREVALO_PRODUCT_VERSION})
set(CPACK_PACKAGE_VENDOR Valdorin-Software)
set(CPACK_PACKAGE_CONTACT "Valdorin-Software <info@valdorin-software.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "attachable part of a net income under the German garnishment tables")
set(CPACK_PACKAGE_DESCRIPTION
    "Trevalo shows which part of a debtor's net income may be attached under the
German garnishment tables of § 850c ZPO (Pfändungstabelle). Type the net
income, choose the pay period, the persons owed maintenance and the table
period, and read the attachable amount at once. The program is in German.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_OUTPUT_FILE_PREFIX ${PROJECT_BINARY_DIR})
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/_CPack_Packages)

set(CPACK_DEBIAN_FILE_NAME ${TREVALO_DEB_FILE})
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${TREVALO_DEB_ARCH})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
# The libraries come from the binary (dpkg-shlibdeps); the font that stands in for Arial and Qt's
# SQLite driver for the cases file are loaded at run time, so no library names them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, libqt6sql6-sqlite")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)

# The package as a user gets it: unpacked into a folder of its own, it must start from there.
option(TREVALO_PACKAGE_TESTS "Test the built package (after cpack)" OFF)
if(TREVALO_PACKAGE_TESTS)
    enable_testing()
    find_program(LINTIAN lintian REQUIRED)
    set(deb ${PROJECT_BINARY_DIR}/${TREVALO_DEB_FILE})
    add_test(NAME package_installs_and_starts
             COMMAND bash ${PROJECT_SOURCE_DIR}/tests/package/check_package.sh ${deb}
                     ${TREVALO_APP_ID} ${TREVALO_PRODUCT_VERSION})
    add_test(NAME package_lintian COMMAND ${LINTIAN} --fail-on error ${deb})
    set_tests_properties(package_installs_and_starts package_lintian PROPERTIES
                         ENVIRONMENT LC_ALL=C.UTF-8 TIMEOUT 300)
endif()
