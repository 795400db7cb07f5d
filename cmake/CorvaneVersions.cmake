# The program's three version texts, in one place because they are not the same on purpose.
#
# - The release, as the Debian package, the installer's file name, the AppStream release and the
#   manual pages give it (with its date). It moves with every release; packaging/debian/changelog's first entry must
#   name it (the configure step checks).
# - The text the About window shows. Users quote it when they report a fault, so it stays the
#   four-part text they know; it is not derived from the release.
# - The version record that Windows shows in the program file's properties (FILEVERSION and
#   PRODUCTVERSION, four numbers). It is the record's own number, kept as it was first issued so
#   that installed copies compare as before; raising it is a release decision, not a build detail.
set(CORVANE_RELEASE_VERSION 1.1.0)
set(CORVANE_RELEASE_DATE "2026-12-15")
set(CORVANE_ABOUT_VERSION_TEXT "1.1.0.0")
set(CORVANE_WINDOWS_FILE_VERSION 1.0.1.0)
