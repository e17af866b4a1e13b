# What a release of the game has to fill in. Addresses have no slash at their end.

set(PLINKORO_HTTP_BASE "http://localhost:8080" CACHE STRING "The score server, for notation downloads")
set(PLINKORO_HTTPS_BASE "https://localhost:8443" CACHE STRING "The score server, for scores")
set(PLINKORO_CA_FILE "" CACHE STRING "The certificates that the game trusts; empty for the system's")
set(PLINKORO_SCORE_KEY "dev-marlo1" CACHE STRING "The 10 characters that game and server mix into a signature")

set(PLINKORO_TRACKING_ID "plinkoro-dev" CACHE STRING "The analytics property of the screen views")
set(PLINKORO_SECOND_TRACKING_ID "plinkoro-dev-2" CACHE STRING "The analytics property on the other platform")
set(PLINKORO_STORE_BASE "https://store.example.com" CACHE STRING "The app store")
set(PLINKORO_WEB_BASE "https://www.example.com" CACHE STRING "The maker's web site")

foreach(app corvane pitchwell tickorra plinkoro)
  string(TOUPPER ${app} name)
  set(PLINKORO_PACKAGE_${name} "com.example.${app}" CACHE STRING "The Android package of ${app}")
  set(PLINKORO_IOS_ID_${name} "id-${app}" CACHE STRING "The id of ${app} in the other store")
endforeach()

if(NOT PLINKORO_SCORE_KEY MATCHES "^[!#-~]+$" OR PLINKORO_SCORE_KEY MATCHES "[\\;]")
  message(FATAL_ERROR "PLINKORO_SCORE_KEY must be ASCII without blanks, quotes, backslashes or semicolons")
endif()
