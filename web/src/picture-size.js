// The picture's size, as the engine draws it: 700 × 700 pixels of 4 bytes (RGBA).
export const PICTURE_SIZE = 700;
export const PICTURE_BYTES = PICTURE_SIZE * PICTURE_SIZE * 4;
