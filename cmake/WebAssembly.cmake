# The core built to WebAssembly with emscripten: the flags every WebAssembly target shares, and
# those of the programs that run under node (turtle-render and the tests) reading and writing the
# real file system.

# emscripten's default turns every throw into an abort; the core reports errors as exceptions.
set(TURTLEDRAW_WASM_EXCEPTIONS -fwasm-exceptions)
add_compile_options(${TURTLEDRAW_WASM_EXCEPTIONS})
add_link_options(${TURTLEDRAW_WASM_EXCEPTIONS} -sALLOW_MEMORY_GROWTH=1)

# emscripten's scripts that run at link time find Debian's JavaScript modules (acorn) there.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

set(TURTLEDRAW_NODE_PROGRAM_OPTIONS -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1)

# A program run under node as on the command line: the real files, arguments and exit status.
function(turtledraw_node_program target)
  target_link_options(${target} PRIVATE ${TURTLEDRAW_NODE_PROGRAM_OPTIONS})
endfunction()
