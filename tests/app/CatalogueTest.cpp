/*
 * Checks how translation catalogues are read and searched, first on a small French one written out
 * as XML here, then on those built into the program. The first three tests work on plain values
 * and leave nothing behind. The last one switches the installed translation, which is shared by
 * the whole process, so its fixture sets Dutch again afterwards.
 */
#include "app/Catalogue.h"
#include "app/CommandLine.h"
#include "model/Tr.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

namespace lisvert {
namespace {

// A catalogue in the form lupdate writes, with a case of each kind.
constexpr const char* kFrench = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_BE" sourcelanguage="nl">
<context>
    <name>Save</name>
    <message>
        <source>Opslaan &amp; sluiten</source>
        <translation>Enregistrer &amp; fermer</translation>
    </message>
    <message>
        <source>Twee
regels</source>
        <translation>Deux
lignes</translation>
    </message>
    <message>
        <source>Nog niet vertaald</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half af</source>
        <translation type="unfinished">À moitié</translation>
    </message>
    <message>
        <source>Verdwenen</source>
        <translation type="vanished">Disparu</translation>
    </message>
    <message numerus="yes">
        <source>%n aangiftes</source>
        <comment>%n aangifte</comment>
        <translation>
            <numerusform>%n déclaration</numerusform>
            <numerusform>%n déclarations</numerusform>
        </translation>
    </message>
    <message>
        <source>Bestand</source>
        <comment>menu</comment>
        <translation>Fichier (menu)</translation>
    </message>
    <message>
        <source>Naam</source>
        <translation>Nom</translation>
    </message>
</context>
<context>
    <name>Other</name>
    <message>
        <source>Naam</source>
        <translation>Dénomination</translation>
    </message>
</context>
</TS>
)";

// Each row is one lookup by context, text, comment and count. Entities and line breaks in the XML
// must come out as plain characters, and a text is only found under its own context.
TEST(CatalogueTest, FindsTextsAsTheWindowsCatalogueDoes) {
    const TCatalogue catalogue = TCatalogue::Read(kFrench);
    EXPECT_EQ(catalogue.Language(), "fr_BE");
    // An n of -1 means a text without a count. An unfinished translation is used when it has text
    // ("Half af"), but a vanished one is not. Find picks the plural form and leaves %n in it.
    const std::tuple<const char*, const char*, const char*, int, const char*> cases[] = {
        // context, text, comment, n -> translation ("" for none)
        {"Save", "Opslaan & sluiten", nullptr, -1, "Enregistrer & fermer"},
        {"Save", "Twee\nregels", nullptr, -1, "Deux\nlignes"},
        {"Save", "Nog niet vertaald", nullptr, -1, ""},
        {"Save", "Half af", nullptr, -1, "À moitié"},
        {"Save", "Verdwenen", nullptr, -1, ""},
        {"Save", "Naam", nullptr, -1, "Nom"},
        {"Other", "Naam", nullptr, -1, "Dénomination"},
        {"Nowhere", "Naam", nullptr, -1, ""},
        {"Save", "Bestand", "menu", -1, "Fichier (menu)"},
        {"Save", "Bestand", nullptr, -1, ""},
        // A comment the catalogue does not hold: the text is looked for without one.
        {"Save", "Naam", "kolom", -1, "Nom"},
        // French counts 0 and 1 as one.
        {"Save", "%n aangiftes", "%n aangifte", 0, "%n déclaration"},
        {"Save", "%n aangiftes", "%n aangifte", 1, "%n déclaration"},
        {"Save", "%n aangiftes", "%n aangifte", 2, "%n déclarations"},
        {"Save", "%n aangiftes", "%n aangifte", 48416, "%n déclarations"},
    };
    for (const auto& [context, text, comment, n, expected] : cases)
        EXPECT_EQ(catalogue.Find(context, text, comment, n), expected)
            << context << " / " << text << " / " << n;
}

// The result is the index of the numerusform to use: 0 for the first, 1 for the second. Zero is
// singular in French and plural in English and Dutch. 21 is plural too, so the last digit does not
// decide. A region such as _BE changes nothing.
TEST(CatalogueTest, PluralFormsOfTheThreeLanguages) {
    EXPECT_EQ(PluralForm("fr", 0), 0);
    EXPECT_EQ(PluralForm("fr_BE", 1), 0);
    EXPECT_EQ(PluralForm("fr", 2), 1);
    EXPECT_EQ(PluralForm("en", 0), 1);
    EXPECT_EQ(PluralForm("en_GB", 1), 0);
    EXPECT_EQ(PluralForm("nl", 0), 1);
    EXPECT_EQ(PluralForm("nl", 1), 0);
    EXPECT_EQ(PluralForm("nl", 21), 1);
}

// Three kinds of bad input give the same exception: XML that stops halfway, sound XML with another
// root element, and an empty text.
TEST(CatalogueTest, WhatIsNoCatalogueIsRefused) {
    EXPECT_THROW(TCatalogue::Read("<TS><context>"), std::runtime_error);
    EXPECT_THROW(TCatalogue::Read("<html/>"), std::runtime_error);
    EXPECT_THROW(TCatalogue::Read(""), std::runtime_error);
}

class BuiltInCatalogueTest : public testing::Test {
protected:
    // Runs after a failed assertion as well. Without it, tests later in the same process that
    // expect Dutch messages would get French ones.
    void TearDown() override { InstallBuiltInTranslation("nl"); }
};

TEST_F(BuiltInCatalogueTest, TheCommandLineSpeaksEachLanguage) {
    // A language without a catalogue gives a null pointer, so callers have to test the result
    // before using it.
    EXPECT_EQ(BuiltInCatalogue("de"), nullptr);
    const std::pair<const char*, const char*> cases[] = {
        {"nl", "lisvert: onbekende optie --bogus"},
        {"fr", "lisvert: option inconnue --bogus"},
        {"en", "lisvert: unknown option --bogus"},
    };
    for (const auto& [language, expected] : cases) {
        ASSERT_NE(BuiltInCatalogue(language), nullptr) << language;
        EXPECT_GT(BuiltInCatalogue(language)->Size(), 300u) << language;
        InstallBuiltInTranslation(language);
        std::ostringstream out, err;
        // No --lang is passed, so the language of the message can only come from the translation
        // installed just before.
        EXPECT_EQ(RunCommandLine(std::vector<std::string>{"--bogus"}, out, err), 2);
        // The usage text follows the error, so only the first line is compared.
        EXPECT_EQ(err.str().substr(0, err.str().find('\n')), expected) << language;
    }
    InstallBuiltInTranslation("en");
    // The separator between thousands follows the installed language: a comma in English, a dot in
    // French here.
    EXPECT_EQ(FormatCountForUser(48416), "48,416");
    EXPECT_EQ(Tr("RunState", "%n records ingelezen.", "%n record ingelezen.", 1), "1 record read.");
    InstallBuiltInTranslation("fr");
    EXPECT_EQ(FormatCountForUser(48416), "48.416");
}

} // namespace
} // namespace lisvert
