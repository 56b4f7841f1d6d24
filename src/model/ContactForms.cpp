/*
 * Judges e-mail addresses and phone numbers by their characters and layout. The IsAccepted
 * functions clean a typed text and pass it through WrittenText, then leave the verdict to the
 * schema checks, which see that form and not the typing.
 */
#include "model/ContactForms.h"

#include "model/Submission.h"
#include "model/Text.h"
#include "model/TextForms.h"

#include <algorithm>
#include <string>

namespace lisvert {

namespace {

constexpr std::size_t kMaxPhoneCharacters = 20;

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

bool IsSchemaEMail(std::string_view mail) {
    auto isPart = [](char c) {
        return IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
    };
    std::size_t at = mail.find('@');
    if (at == std::string_view::npos || at == 0)
        return false;
    std::string_view local = mail.substr(0, at);
    std::string_view domain = mail.substr(at + 1);
    // A second "@" ends up in domain and fails here, as isPart does not allow it.
    if (!std::all_of(local.begin(), local.end(), isPart) ||
        !std::all_of(domain.begin(), domain.end(), isPart))
        return false;
    // The second part is greedy, so the last dot with two to five letters after it and at
    // least one character before it decides.
    for (std::size_t dot = domain.rfind('.'); dot != std::string_view::npos && dot > 0;
         dot = domain.rfind('.', dot - 1)) {
        // In "firma.co.be" the dot before "be" is tried first. The rest behind an earlier dot
        // contains a dot itself and fails the letter test.
        std::string_view top = domain.substr(dot + 1);
        if (top.size() >= 2 && top.size() <= 5 &&
            std::all_of(top.begin(), top.end(), IsAsciiLetter))
            return true;
    }
    return false;
}

bool IsSchemaPhone(std::string_view phone) {
    if (!phone.empty() && phone.front() == '+')
        phone.remove_prefix(1);
    // The "+" is not counted, and an empty text passes, which lets a blank number through in
    // IsAcceptedPhone.
    return phone.size() <= kMaxPhoneCharacters &&
           std::all_of(phone.begin(), phone.end(),
                       [](char c) { return (c >= '0' && c <= '9') || c == ' ' || c == '-'; });
}

bool IsAcceptedEMail(std::string_view typed) {
    const std::string written = WrittenText(TrimControl(typed));
    // Blank text needs its own test, since IsSchemaEMail refuses a text without "@".
    return written.empty() || IsSchemaEMail(written);
}

bool IsAcceptedPhone(std::string_view typed) {
    return IsSchemaPhone(WrittenText(CleanPhone(typed)));
}

} // namespace lisvert
