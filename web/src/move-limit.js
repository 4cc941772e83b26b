// The move-limit field's reading of its text, as the window reads it: leading spaces, then a
// decimal number with an optional sign within the signed 32-bit range, or one of the prefixes
// "$", "x", "X", "0x", "0X" and up to 32 bits of hexadecimal digits (two's complement).
export function readMoveLimit(text) {
  const trimmed = text.replace(/^ +/, "");
  const hex = /^(?:\$|0?[xX])([0-9a-fA-F]{1,8})$/.exec(trimmed);
  if (hex) return parseInt(hex[1], 16) | 0;
  if (!/^[+-]?\d+$/.test(trimmed)) return null;
  const value = Number(trimmed);
  return value >= -2147483648 && value <= 2147483647 ? value : null;
}
