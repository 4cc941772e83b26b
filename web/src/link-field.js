// A link the page has made, offered to copy: shown selected in its field, and put on the
// clipboard where the browser allows it.
export async function offerLink(field, link) {
  field.value = link;
  field.parentElement.hidden = false;
  field.select();
  try {
    await navigator.clipboard.writeText(link);
    return true;
  } catch {
    return false;
  }
}
