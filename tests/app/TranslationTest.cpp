/*
 * Checks the program's texts in Dutch, French and English. InstallTranslation switches the
 * language for the whole process, after which the windows, through Qt, and the core, through Tr,
 * must both give the texts expected. Plural forms and number marks change with it. The last test
 * sets the catalogues built into the program against those Qt loads, text by text.
 */
#include "app/Translation.h"
#include "app/Catalogue.h"
#include "app/MainFrm.h"
#include "app/Overview.h"
#include "model/Errors.h"
#include "model/Tr.h"
#include "sender/VNbrFrm.h"
#include "support/TestMainForm.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <fstream>
#include <sstream>
#include <tuple>

namespace lisvert {
namespace {

using test::Child;

// Leaves the program in Dutch whatever a test did.
class TranslationTest : public testing::Test {
protected:
    // Runs after a failed ASSERT too, which leaves the test body early, so the next test does not
    // inherit French or English.
    void TearDown() override { InstallTranslation("nl"); }
    // Asks Qt itself, as the windows do, by the class name as context and the source text.
    static std::string Qt(const char* context, const char* text) {
        return QCoreApplication::translate(context, text).toStdString();
    }
};

TEST_F(TranslationTest, DutchCatalogueKeepsTheProgramsOwnTextsExactly) {
    InstallTranslation("nl");
    // Texts the windows and messages must show word for word, English ones included.
    const std::pair<const char*, const char*> window[] = {
        {"lisvert::TMainForm", "Status:"},
        {"lisvert::TMainForm", "Openen"},
        {"lisvert::TMainForm", "Opslaan"},
        {"lisvert::TMainForm", "Verlaten"},
        {"lisvert::TMainForm", "Listings (*.txt *.sdf *.xml)"},
        {"lisvert::TVNbrForm", "Gegevens Verzender"},
        {"lisvert::TVNbrForm", "BTW-nummer:"},
        {"lisvert::TVNbrForm", "(b.v. BE 0123.456.749)"},
        {"lisvert::TVNbrForm", "(de adresgegevens worden opgehaald via internet, indien mogelijk)"},
        {"lisvert::TVNbrForm", "Naam:"},
        {"lisvert::TVNbrForm", "Straat en nummer:"},
        {"lisvert::TVNbrForm", "Postcode en plaatsnaam:"},
        {"lisvert::TVNbrForm", "E-mailadres:"},
        {"lisvert::TVNbrForm", "Telefoon:"},
        {"lisvert::TVNbrForm", "Ongeldig BTW-nummer"},
        {"lisvert::TVNbrForm", "Het e-mailadres mag niet leeg zijn."},
        {"lisvert::TVNbrForm", "Annuleren"},
        {"lisvert::TVatMaskEdit", "Invalid input value.  Use escape key to abandon changes"}};
    // Qt returns the source text where a catalogue has no entry, so this shows that the Dutch one
    // alters none of these, not that it lists them.
    for (const auto& [context, text] : window)
        EXPECT_EQ(Qt(context, text), text) << context;
    const std::pair<const char*, const char*> core[] = {
        {"RunState", "%1 aangiftes ingelezen."},
        {"RunState", "Bestand reeds ingelezen: %1"},
        {"RunState", "Ongeldig invoerbestand: %1"},
        {"RunState", "%1 aangemaakt."},
        {"VatNumber", "''%1'' is not a valid integer value"},
        {"DeclModel", "List index out of bounds (%1)"},
        {"DeclModel", "String list does not allow duplicates"}};
    // Tr only looks the text up: a %1 is still there afterwards and is filled in later by
    // FormatText.
    for (const auto& [context, text] : core)
        EXPECT_EQ(Tr(context, text), text) << context;
    // The file dialogs, written in English in the code, are Dutch in the Dutch window.
    const std::tuple<const char*, const char*, const char*> dialogs[] = {
        {"lisvert::TMainForm", "Open VAT file", "Btw-bestand openen"},
        {"lisvert::TMainForm", "TXT File (*.txt)", "TXT-bestand (*.txt)"},
        {"lisvert::TMainForm", "SDF File (*.sdf)", "SDF-bestand (*.sdf)"},
        {"lisvert::TMainForm", "XML File (*.xml)", "XML-bestand (*.xml)"},
        {"lisvert::TMainForm", "All Files (*)", "Alle bestanden (*)"},
        {"RunState", "Save INTERVAT File", "INTERVAT-bestand opslaan"},
        {"SaveNames", "LK File (*.lk)", "LK-bestand (*.lk)"},
        {"SaveNames", "IC File (*.ic)", "IC-bestand (*.ic)"},
        {"SaveNames", "All Files (*)", "Alle bestanden (*)"}};
    // Source and Dutch differ here, so an entry missing from the catalogue would show. Tr is asked
    // for a window's context as well as for the core's.
    for (const auto& [context, text, dutch] : dialogs)
        EXPECT_EQ(Tr(context, text), dutch) << context;
    // One record is one record, and a count is grouped as the tree groups it.
    EXPECT_EQ(Tr("RunState", "%n records ingelezen.", "%n record ingelezen.", 1),
              "1 record ingelezen.");
    // The count chooses between the two forms given and then takes the place of %n, with the Dutch
    // group mark: 48416 becomes 48.416.
    EXPECT_EQ(Tr("RunState", "%n records ingelezen.", "%n record ingelezen.", 48416),
              "48.416 records ingelezen.");
}

TEST_F(TranslationTest, FrenchAndEnglishReachTheWindowAndTheCore) {
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        // language, Open caption, dialog title, message
        {"fr", "Ouvrir", "Données de l'expéditeur", "Fichier d'entrée non valable : a.txt"},
        {"en", "Open", "Sender data", "Invalid input file: a.txt"}};
    for (const auto& [language, open, title, message] : cases) {
        // The switch comes before the window is made, and each language gets a new window, so the
        // captions read are those of the language in force.
        InstallTranslation(language);
        EXPECT_EQ(CurrentLanguage(), language);
        TMainForm form;
        EXPECT_EQ(Child<QLabel>(form, "OpenLbl")->text().toStdString(), open) << language;
        // The lines below use the pointer, so the test must stop here if there is no banner.
        ASSERT_NE(form.findChild<QMovie*>(), nullptr);
        EXPECT_EQ(form.findChild<QMovie*>()->fileName().toStdString(),
                  std::string(":/banner_") + language + ".gif");
        // The name alone would also be right for a picture left out of the resources; this asks
        // whether it can be played.
        EXPECT_TRUE(form.findChild<QMovie*>()->isValid());
        TVNbrForm dialog(form);
        EXPECT_EQ(dialog.windowTitle().toStdString(), title) << language;
        // The file name is filled in after the lookup, so the catalogue needs just the one text
        // with %1.
        EXPECT_EQ(FormatText(Tr("RunState", "Ongeldig invoerbestand: %1"), {"a.txt"}), message);
    }
    // The core's file errors, counted texts and numbers follow the language too; the system's
    // own text stays as the detail.
    const std::tuple<const char*, const char*, const char*, const char*, const char*> core[] = {
        // language, file error, one record, 48416 records, amount
        {"nl", "Het bestand \"a.txt\" kan niet geopend worden. No such file or directory",
         "1 record ingelezen.", "48.416 records ingelezen.", "1.234,50"},
        {"fr", "Le fichier \"a.txt\" ne peut pas être ouvert. No such file or directory",
         "1 enregistrement lu.", "48.416 enregistrements lus.", "1.234,50"},
        {"en", "Cannot open file \"a.txt\". No such file or directory", "1 record read.",
         "48,416 records read.", "1,234.50"}};
    // The system's reason is handed in as English text and must come out unchanged in all three
    // languages.
    for (const auto& [language, fileError, one, many, amount] : core) {
        InstallTranslation(language);
        EXPECT_EQ(CannotOpenText("a.txt", "No such file or directory"), fileError);
        EXPECT_EQ(Tr("RunState", "%n records ingelezen.", "%n record ingelezen.", 1), one);
        EXPECT_EQ(Tr("RunState", "%n records ingelezen.", "%n record ingelezen.", 48416), many);
        // 123450 cents are 1234 euro and 50 cents. English swaps the two marks that Dutch and
        // French share here.
        EXPECT_EQ(FormatCentsForUser(TMoney::FromCents(123450)), amount) << language;
    }
    // Back in Dutch, every text is Dutch again.
    InstallTranslation("nl");
    TMainForm form;
    EXPECT_EQ(Child<QLabel>(form, "OpenLbl")->text(), QStringLiteral("Openen"));
    // The Dutch banner carries no language in its name, unlike banner_fr.gif and banner_en.gif.
    EXPECT_EQ(form.findChild<QMovie*>()->fileName(), QStringLiteral(":/banner.gif"));
    EXPECT_EQ(Tr("RunState", "Ongeldig invoerbestand: %1"), "Ongeldig invoerbestand: %1");
}

// The command line without Qt reads the same catalogues itself: for every text of each, in
// each form, it finds what the window's translator finds.
TEST_F(TranslationTest, TheCommandLinesCataloguesAgreeWithTheWindowsOnEveryText) {
    for (const char* language : {"nl", "fr", "en"}) {
        // This translator is only asked, not installed, so the program's language stays as it is
        // during the comparison.
        QTranslator window;
        ASSERT_TRUE(window.load(QStringLiteral(":/i18n/lisvert_") + QString::fromUtf8(language)));
        const TCatalogue* builtIn = BuiltInCatalogue(language);
        ASSERT_NE(builtIn, nullptr);
        // The source file supplies the list of texts to ask for. The expected answers come from
        // the translator, not from this file.
        std::ifstream file(std::string(LISVERT_TRANSLATIONS_DIR) + "/lisvert_" + language + ".ts");
        std::stringstream text;
        text << file.rdbuf();
        pugi::xml_document ts;
        ASSERT_TRUE(ts.load_string(text.str().c_str())) << language;
        int compared = 0;
        for (const pugi::xml_node context : ts.child("TS").children("context")) {
            const char* name = context.child_value("name");
            for (const pugi::xml_node message : context.children("message")) {
                const char* source = message.child_value("source");
                const char* comment = message.child_value("comment");
                // Only a message marked this way has forms that depend on a count.
                const bool counted =
                    std::string_view(message.attribute("numerus").value()) == "yes";
                // The counts reach both forms, and 0 is among them because French puts it with the
                // singular while Dutch and English do not. For Qt, -1 means that there is no
                // count.
                for (int n : counted ? std::vector<int>{0, 1, 2, 1000} : std::vector<int>{-1}) {
                    // The context, source and comment together are the key. Where the translator
                    // knows no translation it gives an empty text, and the built-in catalogue must
                    // do the same.
                    EXPECT_EQ(builtIn->Find(name, source, comment, n),
                              window.translate(name, source, comment, n).toStdString())
                        << language << " / " << name << " / " << source << " / " << n;
                    ++compared;
                }
            }
        }
        // A file without the expected elements would give loops that run zero times and a test
        // that passes; the lower bound rules that out.
        EXPECT_GT(compared, 300) << language;
    }
}

} // namespace
} // namespace lisvert
