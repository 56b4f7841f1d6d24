#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The program's catalogues (translations/lisvert_LANG.ts) read without Qt, for the command line
// that has no window: the same texts as the window's catalogues, found the way Qt finds them.
namespace lisvert {

class TCatalogue {
public:
    // Reads a catalogue in Qt Linguist's form. A translation that is empty, vanished or obsolete
    // is left out, as the window's catalogue leaves it out. Throws std::runtime_error when the
    // text is not such a catalogue.
    static TCatalogue Read(std::string_view tsText);

    // The translation of text in context, or "" when the catalogue has none. comment is the
    // singular of a counted text (n not negative): its form for n is given, "%n" still in it.
    // As in Qt, a text not found with its comment is looked for without one.
    std::string Find(const char* context, const char* text, const char* comment, int n) const;

    // The catalogue's language as it names it ("fr", "en_GB"); "" when it names none.
    const std::string& Language() const { return Language_; }
    std::size_t Size() const { return Forms_.size(); }

private:
    std::string Language_;
    std::unordered_map<std::string, std::vector<std::string>> Forms_;
};

// The form of a counted text that language (a catalogue's language name) uses for n: 0 for the
// singular, 1 for the plural. French counts 0 and 1 as singular, Dutch and English only 1.
int PluralForm(std::string_view language, int n);

// The catalogue built into the program for language (nl, fr or en); nullptr for another code.
// Read once, on first use.
const TCatalogue* BuiltInCatalogue(std::string_view language);

// Makes language (nl, fr or en) the language of the core's texts and numbers, from the
// catalogues built into the program: the command line's own way, without Qt.
void InstallBuiltInTranslation(const std::string& language);

} // namespace lisvert
