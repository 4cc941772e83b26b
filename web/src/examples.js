// The examples that come with the program, as their bytes.
import soubor from "../../examples/soubor.txt";
import flower from "../../examples/flower.txt";
import spiral from "../../examples/spiral.txt";
import star from "../../examples/star.txt";

export const examples = { soubor, flower, spiral, star };
