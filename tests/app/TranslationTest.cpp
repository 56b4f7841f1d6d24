#include "app/Translation.h"
#include "app/MainFrm.h"
#include "model/Tr.h"
#include "sender/VNbrFrm.h"
#include "support/TestMainForm.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <tuple>

namespace lisvert {
namespace {

using test::Child;

// Leaves the program in Dutch whatever a test did.
class TranslationTest : public testing::Test {
protected:
    void TearDown() override { InstallTranslation("nl"); }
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
        {"lisvert::TMainForm", "Open VAT file"},
        {"lisvert::TMainForm", "TXT File (*.txt)"},
        {"lisvert::TMainForm", "SDF File (*.sdf)"},
        {"lisvert::TMainForm", "XML File (*.xml)"},
        {"lisvert::TVNbrForm", "Gegevens Verzender"},
        {"lisvert::TVNbrForm", "BTW-nummer:"},
        {"lisvert::TVNbrForm", "(b.v. BE 0123.456.789)"},
        {"lisvert::TVNbrForm", "(de adresgegevens worden opgehaald via internet, indien mogelijk)"},
        {"lisvert::TVNbrForm", "Naam:"},
        {"lisvert::TVNbrForm", "Straat en nummer:"},
        {"lisvert::TVNbrForm", "Postcode en plaatsnaam:"},
        {"lisvert::TVNbrForm", "E-mailadres:"},
        {"lisvert::TVNbrForm", "Telefoon:"},
        {"lisvert::TVNbrForm", "Ongeldig BTW-nummer"},
        {"lisvert::TVNbrForm", "Mag niet leeg zijn"},
        {"lisvert::TVatMaskEdit", "Invalid input value.  Use escape key to abandon changes"}};
    for (const auto& [context, text] : window)
        EXPECT_EQ(Qt(context, text), text) << context;
    const std::pair<const char*, const char*> core[] = {{"RunState", "%1 records ingelezen."},
                                                        {"RunState", "%1 aangiftes ingelezen."},
                                                        {"RunState", "Bestand reeds ingelezen: %1"},
                                                        {"RunState", "Ongeldig invoerbestand: %1"},
                                                        {"RunState", "%1 aangemaakt."},
                                                        {"RunState", "Save INTERVAT File"},
                                                        {"SaveNames", "LK File (*.lk)"},
                                                        {"SaveNames", "IC File (*.ic)"},
                                                        {"SaveNames", "All Files (*)"}};
    for (const auto& [context, text] : core)
        EXPECT_EQ(Tr(context, text), text) << context;
}

TEST_F(TranslationTest, FrenchAndEnglishReachTheWindowAndTheCore) {
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        // language, Open caption, dialog title, message
        {"fr", "Ouvrir", "Données de l'expéditeur", "Fichier d'entrée non valable : a.txt"},
        {"en", "Open", "Sender data", "Invalid input file: a.txt"}};
    for (const auto& [language, open, title, message] : cases) {
        InstallTranslation(language);
        EXPECT_EQ(CurrentLanguage(), language);
        TMainForm form;
        EXPECT_EQ(Child<QLabel>(form, "OpenLbl")->text().toStdString(), open) << language;
        TVNbrForm dialog(form);
        EXPECT_EQ(dialog.windowTitle().toStdString(), title) << language;
        EXPECT_EQ(FormatText(Tr("RunState", "Ongeldig invoerbestand: %1"), {"a.txt"}), message);
    }
    // Back in Dutch, every text is Dutch again.
    InstallTranslation("nl");
    TMainForm form;
    EXPECT_EQ(Child<QLabel>(form, "OpenLbl")->text(), QStringLiteral("Openen"));
    EXPECT_EQ(Tr("RunState", "Ongeldig invoerbestand: %1"), "Ongeldig invoerbestand: %1");
}

} // namespace
} // namespace lisvert
