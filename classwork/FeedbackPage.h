// The short page in a pupil's feedback: the verdict, the diagnosis and the check's findings,
// beside the picture with its difference, standing alone (no scripts, no outside files).
#pragma once

#include <string>
#include <vector>

// Worded by the front end in the output's language; every text is escaped on the page.
struct FeedbackPageText {
  std::string Language;  // "cs", for the page's lang
  std::string Title;     // "Jan Novák, domecek.txt"
  std::string Verdict;
  std::string Diagnosis;  // empty: none
  std::string Note;       // what followed from the diagnosis; empty: none
  std::string Picture;    // the picture's file beside the page
  std::string PictureText;
  std::string FindingsTitle;  // above the findings; the list is left out where there are none
  std::vector<std::string> Findings;
};

std::string FeedbackPage(const FeedbackPageText& text);

// The text with "&", "<", ">", '"' and "'" as HTML's entities.
std::string EscapedHtml(const std::string& text);
