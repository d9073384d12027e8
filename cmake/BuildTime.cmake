# Run at every build: writes the build time into OUT (only when it changed).
string(TIMESTAMP now "%Y-%m-%d %H:%M")
set(text "// Generated at build time.\nconst char* buildTime() { return \"${now}\"; }\n")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
endif()
if(NOT "${old}" STREQUAL "${text}")
  file(WRITE "${OUT}" "${text}")
endif()
