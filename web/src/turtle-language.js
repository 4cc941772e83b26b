// Highlighting for the turtle language. The interpreter knows a command by its first letters
// (the same order as its dispatch: "if", "l", "ri", "{", "}", "p", "f", "c"), so "forward",
// "fd", "lt", "color" and "pero" are commands too; any other word does nothing.
import { StreamLanguage } from "@codemirror/language";

const COMMANDS = [
  ["if", "controlKeyword"],
  ["l", "keyword"],
  ["ri", "keyword"],
  ["p", "keyword"],
  ["f", "keyword"],
  ["c", "keyword"],
];

function wordStyle(word) {
  const command = COMMANDS.find(([start]) => word.startsWith(start));
  return command ? command[1] : null;
}

export const turtleLanguage = StreamLanguage.define({
  name: "turtle",
  token(stream) {
    if (stream.eatSpace()) return null;
    if (stream.match(/^[+-]?(0[xX][0-9a-fA-F]+|\d+)/)) return "number";
    if (stream.match(/^[a-zA-Z]+/)) return wordStyle(stream.current());
    const next = stream.next();
    if (next === "{" || next === "}") return "brace";
    if (next === "(" || next === ")") return "paren";
    return null;
  },
});
