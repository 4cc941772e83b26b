// The name of the drawing worker that compiles the engine as it starts, unasked: the first one.
export const COMPILING_WORKER = "compiling";
