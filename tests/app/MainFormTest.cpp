/*
 * Checks the main window from the outside, by clicking its buttons and reading its labels, and
 * then the boxes and file dialog it opens. The tests built on the fixture use a form that takes
 * the chosen files from OpenAnswers and collects messages in Shown, so no dialog has to be
 * answered there. The MainFormBoxTest cases that open a box or dialog use the real form instead,
 * where the call blocks until it is closed. They therefore queue a timer first, whose callback
 * finds the active modal widget, copies what is to be checked and closes it; the expectations on
 * the copies follow once the call has returned.
 */
#include "app/MainFrm.h"
#include "support/TestMainForm.h"

#include "support/RecordBuilder.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QMovie>
#include <QPushButton>
#include <QSplitter>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

namespace lisvert {
namespace {

using test::Child;
using test::JoinRecords;
using test::TRecord;
using test::TTestMainForm;

// The members depend on their order: Dir must exist before Ini is written into it, and Form is
// built from the path in Ini. Destruction runs the other way, so the form goes before its
// directory.
class MainFormTest : public testing::Test {
protected:
    test::TTempDir Dir;
    // The sender profile here is complete (a number of ten characters, an e-mail and a phone), so
    // an Open reads its files without first asking for the sender data.
    std::string Ini = Dir.Write("lisvert.INI", "[Lisvert]\r\nSenderVatNumber=0123456749\r\n"
                                               "SenderMail=a@b.be\r\nSenderPhon=09 123 45 67\r\n");
    TTestMainForm Form{Ini};

    void SetUp() override {
        Form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
    }
    // The click is delivered synchronously, so a test can check the status and the messages right
    // after this returns.
    void ClickOpen() { QTest::mouseClick(Child<QPushButton>(Form, "OpenBtn"), Qt::LeftButton); }
    QString Status() { return Child<QLabel>(Form, "StatusTxt")->text(); }
};

TEST_F(MainFormTest, LayoutCaptionsAndStartState) {
    EXPECT_EQ(Form.windowTitle(), "Ferrow Lisvert");
    EXPECT_EQ(Form.size(), QSize(428, 275));
    // Rectangles are x, y, width, height within the parent. The three buttons stand 124 pixels
    // apart (48, 172, 296), and their number labels keep the same step (54, 178, 302).
    const std::tuple<const char*, QRect> geometry[] = {
        {"TopPnl", {0, 0, 428, 10}},        {"GIFImage", {0, 10, 428, 93}},
        {"OpenBtn", {48, 109, 75, 69}},     {"SaveBtn", {172, 109, 75, 69}},
        {"ExitBtn", {296, 109, 75, 69}},    {"OpenNumLbl", {54, 181, 17, 21}},
        {"SaveNumLbl", {178, 181, 17, 21}}, {"ExitNumLbl", {302, 181, 17, 21}},
        {"StatusTxt", {48, 232, 323, 21}}};
    for (const auto& [name, rect] : geometry)
        EXPECT_EQ(Child<QWidget>(Form, name)->geometry(), rect) << name;
    // Only text and position are compared here, not the size.
    const std::tuple<const char*, const char*, QPoint> labels[] = {
        {"OpenLbl", "Openen", {77, 184}},    {"SaveLbl", "Opslaan", {201, 184}},
        {"ExitLbl", "Verlaten", {325, 184}}, {"StatusLbl", "Status:", {48, 217}},
        {"OpenNumLbl", "\u2776", {54, 181}}, {"SaveNumLbl", "\u2777", {178, 181}},
        {"ExitNumLbl", "\u2778", {302, 181}}};
    for (const auto& [name, text, pos] : labels) {
        auto* label = Child<QLabel>(Form, name);
        EXPECT_EQ(label->text(), QString::fromUtf8(text)) << name;
        EXPECT_EQ(label->pos(), pos) << name;
    }
    EXPECT_FALSE(Child<QPushButton>(Form, "SaveBtn")->isEnabled());
    EXPECT_TRUE(Child<QPushButton>(Form, "OpenBtn")->hasFocus());
    EXPECT_EQ(Status(), "");
    QMovie* banner = Child<QLabel>(Form, "GIFImage")->movie();
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->isValid());
    EXPECT_EQ(banner->state(), QMovie::Running);
    EXPECT_GT(banner->frameCount(), 1);
}

TEST_F(MainFormTest, OpenReadsFilesShowsCountsAndEnablesSave) {
    std::string a = Dir.Write("a.txt", test::OneClientListing("1"));
    // The same path twice in one batch: the first is read, the second is reported as already read
    // and adds nothing, hence a count of 1.
    Form.OpenAnswers.push_back({a, a});
    ClickOpen();
    EXPECT_EQ(Form.Shown, std::vector<std::string>{"Bestand reeds ingelezen: " + a});
    EXPECT_EQ(Status(), "1 record ingelezen.");
    auto* save = Child<QPushButton>(Form, "SaveBtn");
    EXPECT_TRUE(save->isEnabled());
    EXPECT_TRUE(save->hasFocus());

    // A later Open whose files are all rejected keeps Save and shows the whole model's counts.
    std::string b = Dir.Write("b.txt", test::OneClientListing("2"));
    std::string bad = Dir.Write("bad.txt", "x");
    // The refused file does not stop the batch: b.txt after it is still read. With a.txt from the
    // first Open that makes 2, so the status counts the model and not this batch.
    Form.OpenAnswers.push_back({bad, b});
    ClickOpen();
    EXPECT_EQ(Form.Shown.back(), "Ongeldig invoerbestand: " + bad +
                                     "\nrecord 1, kolommen 1-6 (recordcode): \"x\" gevonden; "
                                     "verwacht: 555555 (afzender) of 000000 (aangever)");
    EXPECT_EQ(Status(), "2 aangiftes ingelezen.");
    EXPECT_TRUE(save->isEnabled());
}

TEST_F(MainFormTest, CancelledOpenLeavesStatusEmptyAndSaveDisabled) {
    // No answer is queued in OpenAnswers, so this Open ends without any file.
    ClickOpen();
    EXPECT_EQ(Status(), "");
    EXPECT_FALSE(Child<QPushButton>(Form, "SaveBtn")->isEnabled());
    EXPECT_TRUE(Form.Shown.empty());
}

TEST_F(MainFormTest, ErrorInTheBatchIsShownAndTheBatchGoesOn) {
    std::string a = Dir.Write("a.txt", test::OneClientListing("1"));
    // Only the path is made, no file is written, so opening it fails between two files that can be
    // read.
    std::string missing = Dir.File("missing.txt");
    std::string c = Dir.Write("c.txt", test::OneClientListing("3"));
    Form.OpenAnswers.push_back({a, missing, c});
    ClickOpen();
    EXPECT_EQ(Form.Shown,
              std::vector<std::string>{"error: Het bestand \"" + missing +
                                       "\" kan niet geopend worden. No such file or directory"});
    EXPECT_EQ(Form.State().DeclList.Count(), 2);
    EXPECT_TRUE(Child<QPushButton>(Form, "SaveBtn")->isEnabled());
    EXPECT_EQ(Status(), "2 aangiftes ingelezen.");
}

TEST_F(MainFormTest, ExitClosesAtOnce) {
    // Puts an entry in the model, so that leaving is tried with data that has not been saved; the
    // window must close without a question.
    Form.State().DeclList.FindOrAddCode("x");
    QTest::mouseClick(Child<QPushButton>(Form, "ExitBtn"), Qt::LeftButton);
    EXPECT_FALSE(Form.isVisible());
}

TEST(MainFormBoxTest, MessagesAreModalBoxesTitledLisvert) {
    TMainForm form;
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // A failed ASSERT leaves only this lambda, not the test, and the box would then stay open. The
    // results go into the outer variables because the box is gone when they are checked.
    auto answer = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        box->accept();
    };
    // Must be queued before the call: ShowMessage blocks in the box's own event loop, and that
    // loop is what fires the timer. It fires once, so the second box needs its own.
    QTimer::singleShot(0, &form, answer);
    form.ShowMessage("Ongeldig invoerbestand: /x.txt");
    EXPECT_EQ(title, "Lisvert");
    EXPECT_EQ(text, "Ongeldig invoerbestand: /x.txt");
    QTimer::singleShot(0, &form, answer);
    form.ShowError("Cannot open file");
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(title, "Lisvert");
}

TEST(MainFormBoxTest, OpenDialogOffersSeveralExistingFilesEveryListingFirst) {
    TMainForm form;
    QString title;
    QStringList filters;
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    QTimer::singleShot(0, &form, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        mode = dialog->fileMode();
        // The places on the left and the files' details are shown whole.
        auto* places = dialog->findChild<QListView*>(QStringLiteral("sidebar"));
        // These object names belong to the file dialog drawn by Qt itself; a native dialog of the
        // platform has no such children to find.
        auto* split = dialog->findChild<QSplitter*>(QStringLiteral("splitter"));
        ASSERT_TRUE(places && split);
        for (int row = 0; row < places->model()->rowCount(); ++row)
            EXPECT_GE(split->sizes()[0],
                      places->sizeHintForIndex(places->model()->index(row, 0)).width());
        auto* details = dialog->findChild<QTreeView*>();
        ASSERT_NE(details, nullptr);
        // Column 1 of Qt's file system model is the file size.
        EXPECT_EQ(details->header()->sectionResizeMode(1), QHeaderView::ResizeToContents);
        dialog->reject();
    });
    EXPECT_TRUE(form.AskOpenFileNames().empty());
    EXPECT_EQ(title, "Open VAT file");
    EXPECT_EQ(filters, QStringList({"Listings (*.txt *.sdf *.xml)", "TXT File (*.txt)",
                                    "SDF File (*.sdf)", "XML File (*.xml)", "All Files (*)"}));
    EXPECT_EQ(mode, QFileDialog::ExistingFiles);
}

// A screen above 100 % gets the banner drawn at twice the size, with the same frames; a language
// without its own banner gets the Dutch one.
TEST(MainFormBoxTest, BannerHasAPictureForEachScale) {
    for (const char* language : {"nl", "fr", "en"})
        for (qreal ratio : {1.0, 1.5, 2.0}) {
            // Any ratio above 1 takes the double-size picture: 1.5 and 2.0 both expect the @2x
            // file and scale 2, while 1.0 expects the plain file and scale 1.
            const QString file = BannerFile(language, ratio);
            EXPECT_EQ(file.endsWith(QStringLiteral("@2x.gif")), ratio > 1) << file.toStdString();
            QMovie movie(file);
            ASSERT_TRUE(movie.isValid()) << file.toStdString();
            // The movie is never started, so a frame has to be decoded before currentImage has a
            // size to compare.
            movie.jumpToFrame(0);
            const int scale = ratio > 1 ? 2 : 1;
            EXPECT_EQ(movie.currentImage().size(),
                      QSize(kBannerWidth * scale, kBannerHeight * scale))
                << file.toStdString();
            EXPECT_EQ(movie.frameCount(), QMovie(BannerFile(language, 1)).frameCount());
        }
    EXPECT_EQ(BannerFile("de", 2), QStringLiteral(":/banner@2x.gif"));
}

// A name typed into the name field is read even where the chosen filter hides its kind; a name
// of no file is said, not dropped.
TEST(MainFormBoxTest, ANameTypedIntoTheOpenDialogIsReadWhateverTheFilter) {
    test::TTempDir dir;
    const std::string xml = dir.Write("listing.xml", "<VatList/>");
    // The chosen filter does show this file, so the result also proves that the typed name decides
    // and not the list.
    dir.Write("other.txt", "x");
    TMainForm form;
    QString warned;
    QTimer::singleShot(0, &form, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // The names typed below have no path, so they are looked up in this directory.
        dialog->setDirectory(QString::fromStdString(dir.Path()));
        dialog->selectNameFilter(QStringLiteral("TXT File (*.txt)"));
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        // First a name of no file: the dialog says so and stays.
        QTimer::singleShot(0, dialog, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            warned = box->text();
            box->accept();
        });
        name->setText(QStringLiteral("missing.xml"));
        QTest::keyClick(name, Qt::Key_Return);
        ASSERT_TRUE(dialog->isVisible());
        name->setText(QStringLiteral("listing.xml"));
        // This name exists, so the dialog accepts it and AskOpenFileNames returns its full path.
        QTest::keyClick(name, Qt::Key_Return);
    });
    const std::vector<std::string> files = form.AskOpenFileNames();
    EXPECT_EQ(files, std::vector<std::string>{xml});
    EXPECT_TRUE(warned.contains(QStringLiteral("missing.xml"))) << warned.toStdString();
}

} // namespace
} // namespace lisvert
