/*
 * Drives the main window through saving with real Qt events. A fixture reads a small listing
 * through the open button, and its tests then click the save button or call a question box
 * directly, and check the status, the recorded errors, the focus and the files on disk. In the
 * fixture, file dialogs and error messages are answered or recorded by overrides. The
 * SaveDialogTest cases take the plain window and operate its own dialogs from zero-delay timers,
 * which have to be queued before the blocking call that opens the dialog.
 */
#include "app/MainFrm.h"
#include "support/TestMainForm.h"

#include "output/ZipCheck.h"
#include "support/RecordBuilder.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

namespace lisvert {
namespace {

using test::Child;
using test::JoinRecords;
using test::TRecord;

// The real window with its file dialogs answered by the test.
class TSaveTestForm : public TMainForm {
public:
    using TMainForm::TMainForm;
    std::vector<std::string> OpenAnswer;
    // Left unset, it reaches the window as a cancelled dialog.
    std::optional<std::string> SaveAnswer;
    // One entry per request, so a test can check both how often the window asked and which name it
    // proposed.
    std::vector<TSaveDialogSetup> SaveDialogs;
    std::vector<std::string> Errors;

    std::vector<std::string> AskOpenFileNames() override { return OpenAnswer; }
    std::optional<std::string> AskSaveFileName(const TSaveDialogSetup& setup) override {
        SaveDialogs.push_back(setup);
        return SaveAnswer;
    }
    void ShowError(const std::string& text) override { Errors.push_back(text); }
};

class SaveGuiTest : public testing::Test {
protected:
    // The order of these three members matters: Ini's initialiser writes into Dir, and Form is
    // built from Ini. Destruction runs in reverse, so the window is gone before its folder.
    test::TTempDir Dir;
    // The stored 6 makes the next save number 7, hence the LST0007 names in the tests.
    std::string Ini = Dir.Write("lisvert.INI", "[Lisvert]\r\nSenderVatNumber=0123456749\r\n"
                                               "SenderMail=a@b.be\r\nSenderPhon=09 123 45 67\r\n"
                                               "LastControlRef=6\r\n");
    TSaveTestForm Form{Ini};

    void SetUp() override {
        Form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
        // Has to be set before the click, which asks for the file names at once. Of the three
        // records only the middle one counts as read, so the status becomes "1 record ingelezen."
        Form.OpenAnswer = {Dir.Write(
            "a.txt",
            JoinRecords({TRecord("000000").At(91, "0403002237").At(121, "E").At(122, "2012"),
                         TRecord("1").At(91, "0123456749").At(101, "0000030000"),
                         TRecord("999999")}))};
        QTest::mouseClick(Child<QPushButton>(Form, "OpenBtn"), Qt::LeftButton);
        // A click on a disabled button does nothing, so a failed read is caught here and not as a
        // puzzling failure in a test body.
        ASSERT_TRUE(Child<QPushButton>(Form, "SaveBtn")->isEnabled());
    }
    void ClickSave() { QTest::mouseClick(Child<QPushButton>(Form, "SaveBtn"), Qt::LeftButton); }
    QString Status() { return Child<QLabel>(Form, "StatusTxt")->text(); }
};

TEST_F(SaveGuiTest, SaveWritesTheContainerShowsItAndFocusesExit) {
    std::string target = Dir.File("LST0007.LK");
    Form.SaveAnswer = target;
    ClickSave();
    EXPECT_TRUE(Form.Errors.empty());
    ASSERT_EQ(Form.SaveDialogs.size(), 1u);
    EXPECT_EQ(Form.SaveDialogs[0].FileName, "LST0007.LK");
    EXPECT_EQ(Form.StatusText(), QString::fromStdString(target + " aangemaakt."));
    EXPECT_TRUE(Child<QPushButton>(Form, "ExitBtn")->hasFocus());
    // The container is a zip archive with the XML as its single entry; no loose copy of that XML
    // may stay beside it.
    std::vector<test::TZipEntry> entries = test::ReadZip(target);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].Name, "LST0007.XML");
    EXPECT_FALSE(std::filesystem::exists(Dir.File("LST0007.XML")));
}

TEST_F(SaveGuiTest, CancelledSaveKeepsTheStatusOfWhatWasRead) {
    // SaveAnswer is still unset here, so this click is a cancelled save.
    ClickSave();
    EXPECT_EQ(Status(), "1 record ingelezen.");
    EXPECT_TRUE(Child<QPushButton>(Form, "SaveBtn")->hasFocus());
    EXPECT_TRUE(Form.Errors.empty());
}

TEST_F(SaveGuiTest, FailedSaveShowsTheErrorAndTheWindowGoesOn) {
    // The folder no/such does not exist, so the target cannot be created.
    Form.SaveAnswer = Dir.File("no/such/LST0007.LK");
    ClickSave();
    ASSERT_EQ(Form.Errors.size(), 1u);
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. The reason that follows the sentence is left unchecked.
    EXPECT_EQ(Form.Errors[0].rfind(
                  "Het bestand \"" + *Form.SaveAnswer + "\" kan niet aangemaakt worden. ", 0),
              0u);
    // A failed save clears the status, whereas a cancelled one keeps it.
    EXPECT_EQ(Status(), "");
    // The number is used up although no container was made: the settings file went from 6 to 7.
    EXPECT_NE(test::ReadFile(Ini).find("LastControlRef=7\r\n"), std::string::npos);
    EXPECT_TRUE(Child<QPushButton>(Form, "SaveBtn")->isEnabled());
}

// The window's own save dialog: its setup, and a name typed without extension.
TEST(SaveDialogTest, AsksWithTheSetupAndAddsTheDefaultExtension) {
    test::TTempDir dir;
    TMainForm form;
    QString title, suffix;
    QStringList filters;
    QString folder;
    bool resizable = false, saves = false;
    // Runs inside the dialog's own event loop, once AskSaveFileName below has opened it. The
    // values are copied out because the dialog is to be checked after it has closed.
    QTimer::singleShot(0, &form, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        folder = dialog->directory().absolutePath();
        suffix = dialog->defaultSuffix();
        filters = dialog->nameFilters();
        resizable = dialog->isSizeGripEnabled();
        saves = dialog->acceptMode() == QFileDialog::AcceptSave;
        dialog->selectFile(QString::fromStdString(dir.File("LST0007")));
        // QFileDialog makes accept() protected, so it is called through QDialog, where it is
        // public. The call is virtual and still runs the file dialog's version.
        static_cast<QDialog*>(dialog)->accept();
    });
    std::optional<std::string> answer = form.AskSaveFileName({"Save INTERVAT File",
                                                              "LST0007.LK",
                                                              "LK",
                                                              {"LK File (*.lk)", "All Files (*)"},
                                                              dir.Path()});
    EXPECT_EQ(title, "Save INTERVAT File");
    // It starts in the folder it was given (the folder of the run's last save).
    EXPECT_EQ(QDir::toNativeSeparators(folder).toStdString(), dir.Path());
    EXPECT_EQ(suffix, "LK");
    EXPECT_EQ(filters, (QStringList{"LK File (*.lk)", "All Files (*)"}));
    EXPECT_TRUE(resizable);
    EXPECT_TRUE(saves);
    // The name was chosen as LST0007; the default suffix LK completes it.
    EXPECT_EQ(answer, dir.File("LST0007.LK"));
}

// A target that exists is replaced only when the user says so: No shows the dialog again, with
// the name chosen; the question's title is the program's, short enough to be read whole.
TEST(SaveDialogTest, ReplacingAFileIsAskedFirst) {
    test::TTempDir dir;
    const std::string target = dir.Write("LST0007.LK", "the old container");
    TMainForm form;
    std::vector<QString> questions, titles;
    int dialogs = 0;
    // A std::function, because the lambda has to call itself by name to arrange the second round.
    std::function<void(QMessageBox::StandardButton)> chooseAndAnswer;
    chooseAndAnswer = [&](QMessageBox::StandardButton answer) {
        // The answer is captured by value since the timer fires after this call has returned; the
        // other captures are locals of the test body, which outlive the dialogs.
        QTimer::singleShot(0, &form, [&, answer] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            ++dialogs;
            // In the second round this shows that the dialog came back with the chosen name still
            // selected.
            EXPECT_EQ(QDir::toNativeSeparators(dialog->selectedFiles().value(0)).toStdString(),
                      target);
            // Queued ahead of accept(), which leads to the question, so that the question's event
            // loop delivers it.
            QTimer::singleShot(0, dialog, [&, answer] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                ASSERT_NE(box, nullptr);
                questions.push_back(box->text());
                titles.push_back(box->windowTitle());
                // Pressing Enter without reading must not replace the file.
                EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
                box->button(answer)->click();
                // After No the dialog comes again.
                if (answer == QMessageBox::No)
                    chooseAndAnswer(QMessageBox::Yes);
            });
            static_cast<QDialog*>(dialog)->accept();
        });
    };
    const TSaveDialogSetup setup{
        "Save INTERVAT File", "LST0007.LK", "LK", {"All Files (*)"}, dir.Path()};
    // Round one answers No, which arranges round two with Yes. That gives two dialogs and two
    // identical questions before the target is returned.
    chooseAndAnswer(QMessageBox::No);
    EXPECT_EQ(form.AskSaveFileName(setup), target);
    EXPECT_EQ(dialogs, 2);
    EXPECT_EQ(questions, (std::vector<QString>(2, QStringLiteral("LST0007.LK bestaat al.\n"
                                                                 "Wilt u het vervangen?"))));
    EXPECT_EQ(titles, (std::vector<QString>(2, QStringLiteral("Lisvert"))));
    // Yes only settles the name: asking for it leaves the old contents untouched.
    EXPECT_EQ(test::ReadFile(target), "the old container");
}

// The question before saving what INTERVAT would refuse: the problems, Annuleren as default.
TEST_F(SaveGuiTest, RefusalBoxListsTheProblemsAndAnswersWithItsButtons) {
    // The angle brackets check that problem texts are escaped; unescaped, a rich text box would
    // take <probleem> for a tag.
    const std::vector<std::string> problems = {"Wordt geweigerd: eerste <probleem>",
                                               "Wordt geweigerd: tweede"};
    const std::pair<const char*, TRefusalAnswer> presses[] = {
        {"", TRefusalAnswer::Cancel}, // Enter: the default button
        {"OverviewBtn", TRefusalAnswer::Overview},
        {"SaveAnywayBtn", TRefusalAnswer::SaveAnyway}};
    for (const auto& [button, answer] : presses) {
        QString text;
        bool cancelIsDefault = false;
        // The button name is copied with an initialiser because a structured binding cannot be
        // captured directly before C++20.
        QTimer::singleShot(0, [&, name = button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            text = box->text();
            cancelIsDefault = box->defaultButton() == Child<QPushButton>(*box, "CancelBtn");
            if (*name)
                Child<QPushButton>(*box, name)->click();
            else
                QTest::keyClick(box, Qt::Key_Return);
        });
        EXPECT_EQ(Form.AskSaveDespiteRefusal(problems), answer) << button;
        EXPECT_TRUE(cancelIsDefault);
        EXPECT_TRUE(text.contains(QStringLiteral("eerste &lt;probleem&gt;"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("tweede")));
    }
}

} // namespace
} // namespace lisvert
