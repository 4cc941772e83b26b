// The engine module as both workers load it, and the moves of bytes in and out of its memory.
const PICTURE_BYTES = 700 * 700 * 4;

export function loadEngine() {
  importScripts("turtle-engine.js");
  return createTurtleEngine();
}

// The picture as RGBA bytes, copied out of the engine's memory.
export function readPicture(module) {
  const pointer = module._turtle_frame();
  return module.HEAPU8.slice(pointer, pointer + PICTURE_BYTES);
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
