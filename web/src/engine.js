// The engine module as both workers load it, and the moves of bytes in and out of its memory.
// The engine's script is bundled into each worker's own, so a worker starts with one fetch.
import createTurtleEngine from "turtle-engine";
import { PICTURE_BYTES } from "./picture-size.js";

// The engine is compiled as it streams in only where the server says it is WebAssembly; an LMS
// serves a package's files by types of its own (Moodle sends .wasm as document/unknown), and
// then it is compiled from its bytes, fetched once either way.
async function instantiate(compiled, imports) {
  if (compiled) return { instance: await WebAssembly.instantiate(compiled, imports), module: compiled };
  const response = await fetch("turtle-engine.wasm");
  if (!response.ok) {
    throw new Error(`turtle-engine.wasm: ${response.status} ${response.statusText}`);
  }
  if (response.headers.get("Content-Type")?.split(";")[0].trim() === "application/wasm") {
    return WebAssembly.instantiateStreaming(response, imports);
  }
  return WebAssembly.instantiate(await response.arrayBuffer(), imports);
}

// Loads the engine, from a module already compiled when one is given: the page hands the
// drawing worker's module to the checking worker, so that it is compiled once. Resolves with
// the engine and its compiled module.
export function loadEngine(compiled = null) {
  return new Promise((resolve, reject) => {
    let module = null;
    const instantiateWasm = (imports, receive) => {
      instantiate(compiled, imports).then((result) => {
        module = result.module;
        receive(result.instance, result.module);
      }, reject);
      return {};
    };
    createTurtleEngine({ instantiateWasm }).then((engine) => resolve({ engine, module }), reject);
  });
}

// The picture as RGBA bytes, a view into the engine's memory that its next call may move.
export function viewPicture(module) {
  const pointer = module._turtle_frame();
  return module.HEAPU8.subarray(pointer, pointer + PICTURE_BYTES);
}

// Copies bytes into the engine's memory for the length of one call.
export function writeBytes(module, bytes, call) {
  const pointer = module._malloc(Math.max(bytes.length, 1));
  try {
    module.HEAPU8.set(bytes, pointer);
    return call(pointer, bytes.length);
  } finally {
    module._free(pointer);
  }
}
