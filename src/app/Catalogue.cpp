/*
 * Parses a Qt Linguist XML text into a hash map and answers lookups from it. Reading and finding
 * build their keys with the same helper, so both must agree on context, source text and comment.
 * The stored language name then decides which form of a counted text is returned.
 */
#include "app/Catalogue.h"

#include "model/Tr.h"

#include <pugixml.hpp>

#include <stdexcept>

namespace lisvert {

namespace {

// The NUL separators keep the parts apart: "ab" with "c" and "a" with "bc" would otherwise share a
// key.
std::string Key(std::string_view context, std::string_view text, std::string_view comment) {
    std::string key;
    key.reserve(context.size() + text.size() + comment.size() + 2);
    key.append(context).push_back('\0');
    key.append(text).push_back('\0');
    key.append(comment);
    return key;
}

bool Dropped(const pugi::xml_node& translation) {
    const std::string_view type = translation.attribute("type").value();
    return type == "vanished" || type == "obsolete";
}

} // namespace

TCatalogue TCatalogue::Read(std::string_view tsText) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(
        tsText.data(), tsText.size(), pugi::parse_default, pugi::encoding_utf8);
    const pugi::xml_node ts = document.child("TS");
    if (!parsed || !ts)
        throw std::runtime_error(std::string("not a catalogue: ") + parsed.description());
    TCatalogue catalogue;
    catalogue.Language_ = ts.attribute("language").value();
    for (const pugi::xml_node context : ts.children("context")) {
        const std::string_view contextName = context.child_value("name");
        for (const pugi::xml_node message : context.children("message")) {
            const pugi::xml_node translation = message.child("translation");
            if (!translation || Dropped(translation))
                continue;
            std::vector<std::string> forms;
            if (std::string_view(message.attribute("numerus").value()) == "yes") {
                for (const pugi::xml_node form : translation.children("numerusform"))
                    forms.emplace_back(form.text().get());
            } else {
                forms.emplace_back(translation.text().get());
            }
            // One empty form drops the whole message, so every stored list has at least one form;
            // Find counts on that when it takes the last one.
            bool empty = forms.empty();
            for (const std::string& form : forms)
                empty = empty || form.empty();
            if (empty)
                continue;
            // A later message with the same key replaces the earlier one. A message without a
            // comment gets an empty third part, the key Find falls back to.
            catalogue.Forms_[Key(contextName, message.child_value("source"),
                                 message.child_value("comment"))] = std::move(forms);
        }
    }
    return catalogue;
}

std::string TCatalogue::Find(const char* context, const char* text, const char* comment,
                             int n) const {
    auto found = Forms_.find(Key(context, text, comment ? comment : ""));
    if (found == Forms_.end() && comment && *comment)
        found = Forms_.find(Key(context, text, ""));
    if (found == Forms_.end())
        return {};
    const std::vector<std::string>& forms = found->second;
    // A negative n means the text is not counted and takes the first form.
    const std::size_t form = n < 0 ? 0 : static_cast<std::size_t>(PluralForm(Language_, n));
    // Falls back to the last form when there are too few: with one form stored and n = 5 in
    // English, index 1 becomes 0.
    return forms[form < forms.size() ? form : forms.size() - 1];
}

int PluralForm(std::string_view language, int n) {
    // Only the first two letters count, so "fr_BE" follows the French rule; an empty name takes
    // the other one.
    if (language.substr(0, 2) == "fr")
        return n <= 1 ? 0 : 1;
    return n == 1 ? 0 : 1;
}

} // namespace lisvert
