/*
 * Holds the fixed wording of the form and hands it out as a page of numbered lines. The table
 * carries only the lines between the margins, and formLines lays them into a vector of empty
 * strings, so the margins come from entries left untouched. The screen pages and the printed page
 * both take their lines from that one vector by number.
 */
#include "dealform/form.h"

namespace vt::dealform {

namespace {

// Lines 6 to 54: title, conditions and how to apply, the applicant's fields, the terms, the
// statement of agreement and the lines both parties sign.
const char* const kFormText[] = {
    "             VANTIRO DISTRIBUTOR AGREEMENT APPLICATION FORM",
    "",
    "     A software library or distributor may pass VANTIRO on for a fee",
    "only under a signed distributor agreement.  To apply, fill in this",
    "form, sign it and send it to the VANTIRO developers through the issue",
    "tracker of the repository from which you obtained the suite.  We sign",
    "and return the form with your control number; the agreement holds from",
    "the date of our signature.",
    "",
    "Name of organisation:  _____________________________________________",
    "",
    "Name of applicant:     _____________________________________________",
    "",
    "Address:               _____________________________________________",
    "",
    "                       _____________________________________________",
    "",
    "Terms of distribution:",
    "",
    "  1. The suite is passed on complete and unchanged, with its",
    "     documentation, this form and its disclaimer.",
    "  2. The fee pays for copying, media and handling only; it is stated",
    "     to the buyer before the sale and buys no rights in the suite.",
    "  3. The distributor tells every buyer that the suite gives",
    "     information, not medical advice.",
    "  4. The distributor makes no promise about the suite beyond its own",
    "     disclaimer, and answers alone for its own sales.",
    "  5. Either party may end the agreement by written notice; copies",
    "     sold before the notice stay with their buyers.",
    "",
    "     I have read the terms above.  On behalf of the organisation named",
    "above I apply to distribute VANTIRO and agree to keep these terms.",
    "",
    "FOR THE APPLICANT",
    "",
    "Signature:  ________________________________     Date:  ____________",
    "",
    "Control number:  ___________________________",
    "",
    "FOR VANTIRO",
    "",
    "Signature:  ________________________________     Date:  ____________",
    "",
    "Control number:  ___________________________",
    "",
    "",
    "",
    "Keep the copy we return with both signatures: it is your proof of the",
    "agreement, and its control number is the one to quote when you write.",
};

}  // namespace

// Each call builds a fresh vector that belongs to the caller.
std::vector<std::string> formLines() {
  // One entry more than the form has lines, so that a line's number is its index: 67 strings, all
  // empty at first.
  std::vector<std::string> lines(kFormLines + 1);
  size_t n = 6;
  // The 49 table entries land on 6 to 54. The index is not checked against the size, so the table
  // has room for at most 61 entries (6 to 66), and a line added or removed shifts every line after
  // it.
  for (const char* text : kFormText) lines[n++] = text;
  return lines;
}

}  // namespace vt::dealform
