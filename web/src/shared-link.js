// Share links on the page. A link's program is opened once: the fragment leaves the address bar
// as soon as the program is opened and kept, so that a reload shows the pupil's own edits, and
// where the editor has a program of the pupil's, the page asks before replacing it (a reload
// while it asks asks again). A link made here goes on the clipboard and into a field, never into
// the address bar.
import { offerLink } from "./link-field.js";
import { makeLink, readLink } from "./share.js";

const forgetLink = () => history.replaceState(history.state, "", location.href.split("#")[0]);

function sameBytes(a, b) {
  return a.length === b.length && a.every((byte, index) => byte === b[index]);
}

export class SharedLinks {
  // currentBytes() resolves with the editor's program; replaceable() tells whether it is no
  // work of the pupil's (the starting example, untouched); open(shared) shows a link's program
  // and resolves once it is kept.
  constructor({ status, question, linkField, currentBytes, replaceable, open }) {
    Object.assign(this, { status, question, linkField, currentBytes, replaceable, open });
  }

  // Reads the address bar's fragment, if it holds a link.
  async openFromAddress() {
    const fragment = location.hash;
    if (!fragment || fragment === "#") return;
    const shared = await readLink(fragment);
    if (shared.broken) {
      this.status.show("shareBroken");
      forgetLink();
    } else if (this.replaceable() || sameBytes(await this.currentBytes(), shared.bytes)) {
      await this.open(shared);
      forgetLink();
    } else {
      this.ask(shared);
    }
  }

  // Shows the question over the editor; the pupil's program stays until they choose the link's.
  ask(shared) {
    const [openButton, keepButton] = this.question.querySelectorAll("button");
    const answer = async (opening) => {
      this.question.hidden = true;
      if (opening) await this.open(shared);
      forgetLink();
    };
    openButton.onclick = () => answer(true);
    keepButton.onclick = () => answer(false);
    this.question.hidden = false;
    keepButton.focus();
  }

  async share(base, bytes, moveLimit) {
    const result = await makeLink(base, bytes, moveLimit);
    if (result.tooLong) {
      this.linkField.parentElement.hidden = true;
      this.status.show("shareTooLong", { kb: Math.ceil(result.tooLong / 1024) });
      return;
    }
    const copied = await offerLink(this.linkField, result.link);
    this.status.show(copied ? "shareMade" : "shareMadeNoClipboard");
  }
}
