/*
 * Serves translations from catalogue texts linked into the program. A lookup by language code
 * parses the matching text when first needed and keeps the result. Installing a language puts that
 * catalogue in one shared pointer and registers a plain function that searches it.
 */
#include "app/Catalogue.h"

#include "model/Tr.h"

#include <cstddef>
#include <memory>

// The catalogues' texts, put into the program by the build (cmake/EmbedFiles.cmake).
extern const unsigned char kCatalogueNl[];
extern const std::size_t kCatalogueNl_size;
extern const unsigned char kCatalogueFr[];
extern const std::size_t kCatalogueFr_size;
extern const unsigned char kCatalogueEn[];
extern const std::size_t kCatalogueEn_size;

namespace lisvert {

namespace {

struct TBuiltIn {
    const char* Language;
    const unsigned char* Text;
    // A reference, because the value is unknown when this file is compiled; copying it would leave
    // the table to be filled at run time.
    const std::size_t& Size;
};

const TBuiltIn kBuiltIn[] = {{"nl", kCatalogueNl, kCatalogueNl_size},
                             {"fr", kCatalogueFr, kCatalogueFr_size},
                             {"en", kCatalogueEn, kCatalogueEn_size}};

const TCatalogue*& Installed() {
    static const TCatalogue* catalogue = nullptr;
    return catalogue;
}

// Relies on Installed() being non-null, which InstallBuiltInTranslation ensures before registering
// it. A text without a translation comes back as it was given.
std::string TranslateBuiltIn(const char* context, const char* text, const char* comment, int n) {
    std::string translated = Installed()->Find(context, text, comment, n);
    return translated.empty() ? std::string(text) : translated;
}

} // namespace

const TCatalogue* BuiltInCatalogue(std::string_view language) {
    // Read on first use, each for the program's life; the command line reads one.
    static std::unique_ptr<TCatalogue> read[std::size(kBuiltIn)];
    for (std::size_t i = 0; i < std::size(kBuiltIn); ++i) {
        if (language != kBuiltIn[i].Language)
            continue;
        // If Read throws, the slot stays empty and the next call parses again.
        if (!read[i])
            read[i] = std::make_unique<TCatalogue>(TCatalogue::Read(std::string_view(
                reinterpret_cast<const char*>(kBuiltIn[i].Text), kBuiltIn[i].Size)));
        return read[i].get();
    }
    return nullptr;
}

void InstallBuiltInTranslation(const std::string& language) {
    const TCatalogue* catalogue = BuiltInCatalogue(language);
    Installed() = catalogue;
    // An unknown code or a catalogue without entries registers no function, so TranslateBuiltIn
    // never meets a null pointer.
    SetTranslator(catalogue && catalogue->Size() ? &TranslateBuiltIn : nullptr);
    SetNumberMarks(language == "en" ? TNumberMarks{',', '.'} : TNumberMarks{});
}

} // namespace lisvert
