/*
 * Counts each source's findings and hands them to the form's own methods; BeginSource must come
 * first, since it resets the count.
 */
#include "FindingsReport.h"

void FindingsReport::BeginSource(const std::string& name, SourceLineLookup lines) {
  findings_ = 0;
  Begin(name, std::move(lines));
}

void FindingsReport::Add(const Finding& finding) {
  anythingReported_ = true;
  // Counts before comparing, so findings past the limit still reach the totals.
  if (++findings_ <= kShownPerSource) Show(finding);
}

void FindingsReport::EndSource(const RunOutcome& outcome) {
  End(outcome, findings_, NotShown());
}

void FindingsReport::SourceFailed(const std::string& message) {
  Failed(message, findings_, NotShown());
}
