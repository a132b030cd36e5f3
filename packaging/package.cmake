# The packages that `scripts/package` makes with CPack, and the install rules
# they are made from.
set(CPACK_PACKAGE_NAME yarvo)
set(CPACK_PACKAGE_VENDOR "Yarvo Studio")
set(CPACK_PACKAGE_CONTACT "Yarvo Studio <feedback@yarvo.example>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://yarvo.example/)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "career personality test in 91 questions")
set(CPACK_PACKAGE_DESCRIPTION
    "Yarvo asks 91 questions with two answers each, one at a time, along four
axes of personality, and closes with a report: the type or the few types
that fit the answers, the temperament groups they belong to, and for each
type a profile with occupations that suit it. All its text is in Simplified
Chinese. It needs no network, writes no files and keeps nothing between
runs.")
set(CPACK_STRIP_FILES ON)

if(LINUX)
  include(${CMAKE_CURRENT_LIST_DIR}/linux/install.cmake)
endif()

include(CPack)
