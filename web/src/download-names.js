// The names downloads get: the program's own name where it was opened from a file or an example
// (star.txt gives star.png, star.bmp and star.txt), otherwise the day and time, since a
// program's first line is code such as c(255,0,0) and names nothing.

// The name of an opened file, without its extension; null when nothing is left of it.
export function nameOfFile(fileName) {
  const name = fileName.replace(/\.[^.]*$/, "").trim();
  return name === "" ? null : name;
}

const twoDigits = (number) => String(number).padStart(2, "0");

// A downloaded file's name without its extension, for a program named name (or null) at a time.
export function downloadName(name, now = new Date()) {
  if (name) return name;
  const day = [now.getFullYear(), twoDigits(now.getMonth() + 1), twoDigits(now.getDate())];
  const time = twoDigits(now.getHours()) + twoDigits(now.getMinutes());
  return `turtledraw-${day.join("-")}-${time}`;
}
