# nlohmann/json, header-only, as the target json_header. The header is the same for every
# processor, but a cross build (ARM64, WebAssembly) searches only its own root: where that has
# none, the build machine's copy is used, copied into the build tree so that no other header of
# the build machine comes along with it. TURTLEDRAW_JSON_INCLUDE_DIR may name a folder holding
# nlohmann/json.hpp instead.
find_path(TURTLEDRAW_JSON_INCLUDE_DIR nlohmann/json.hpp DOC "Folder holding nlohmann/json.hpp")
if(NOT TURTLEDRAW_JSON_INCLUDE_DIR)
  # The platform of a cross build may not search the build machine's usual folders either.
  find_path(TURTLEDRAW_BUILD_MACHINE_JSON_DIR nlohmann/json.hpp NO_CMAKE_FIND_ROOT_PATH
            PATHS /usr/local/include /usr/include
            DOC "The build machine's folder holding nlohmann/json.hpp")
  if(NOT TURTLEDRAW_BUILD_MACHINE_JSON_DIR)
    message(FATAL_ERROR "nlohmann/json.hpp not found: install nlohmann-json3-dev "
                        "(scripts/install-deps) or set TURTLEDRAW_JSON_INCLUDE_DIR")
  endif()
  file(COPY ${TURTLEDRAW_BUILD_MACHINE_JSON_DIR}/nlohmann
       DESTINATION ${CMAKE_BINARY_DIR}/json-header)
  set(TURTLEDRAW_JSON_INCLUDE_DIR ${CMAKE_BINARY_DIR}/json-header CACHE PATH
      "Folder holding nlohmann/json.hpp" FORCE)
endif()
add_library(json_header INTERFACE)
target_include_directories(json_header SYSTEM INTERFACE ${TURTLEDRAW_JSON_INCLUDE_DIR})
