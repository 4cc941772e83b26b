# The core built to WebAssembly with emscripten: the flags every WebAssembly target shares, and
# those of the programs that run under node (turtle-render and the tests) reading and writing the
# real file system.

# emscripten's default turns every throw into an abort; the core reports errors as exceptions.
# WebAssembly's own exceptions (node 20 and Chromium have them) cost nothing until a throw;
# -fexceptions, emscripten's JavaScript-based ones, wraps calls that may throw.
set(TURTLEDRAW_WASM_EXCEPTIONS -fwasm-exceptions CACHE STRING
    "How exceptions are built: -fwasm-exceptions or -fexceptions")
add_compile_options(${TURTLEDRAW_WASM_EXCEPTIONS})
add_link_options(${TURTLEDRAW_WASM_EXCEPTIONS} -sALLOW_MEMORY_GROWTH=1)

# The link's optimiser by default inlines every function that has a single caller, however big:
# the run's loops and much of what they call grow into a few very large functions, which the
# engine starts in its quickly compiled build and replaces with its optimised one only from
# their next call. Kept to small functions, the walk and the dragon run about a fifth faster
# under node.
add_link_options(-sBINARYEN_EXTRA_PASSES=--one-caller-inline-max-function-size=40)

# emscripten's scripts that run at link time find Debian's JavaScript modules (acorn) there.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

set(TURTLEDRAW_NODE_PROGRAM_OPTIONS -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1)

# A program run under node as on the command line: the real files, arguments and exit status.
function(turtledraw_node_program target)
  target_link_options(${target} PRIVATE ${TURTLEDRAW_NODE_PROGRAM_OPTIONS})
endfunction()

# The native build whose renderer the WebAssembly one is compared with, picture by picture.
set(TURTLEDRAW_NATIVE_BUILD ${PROJECT_SOURCE_DIR}/build/default CACHE PATH
    "Native build with turtle-render and make-program, for the picture comparison")
