#pragma once

#include <string_view>

// The forms in which INTERVAT accepts the sender's e-mail address and phone number: the
// patterns of the published schemas, applied to what the document writes of a typed text.
namespace lisvert {

// The e-mail pattern of the schema: letters, digits, "_", "-" and "." on both sides of one "@",
// then a last "." and two to five letters.
bool IsSchemaEMail(std::string_view mail);

// The phone pattern of the schema: an optional "+", then up to twenty digits, blanks and
// hyphens.
bool IsSchemaPhone(std::string_view phone);

// Whether INTERVAT accepts an e-mail address or phone number as the user typed it, once the
// document has written it (the phone number cleaned by CleanPhone). A blank text is accepted
// here: whether one may be blank is the caller's rule.
bool IsAcceptedEMail(std::string_view typed);
bool IsAcceptedPhone(std::string_view typed);

} // namespace lisvert
