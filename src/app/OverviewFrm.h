#pragma once

// Qt first: moc, which reads this header, needs the library's configuration before the
// model's headers (see MainFrm.h).
#include <QDialog>
#include <QString>

#include "app/Overview.h"
#include "app/RunState.h"
#include "model/WorkBeside.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QSplitter;
class QTableView;
class QTimer;
class QTreeView;

namespace lisvert {

class TOverviewModel;
class TProblemsModel;

// The overview window: the declarations of the run with their figures and, under each, its
// clients (those the threshold leaves out greyed), the review's problems under them (a
// problem chosen leads to its declaration and client), a search by VAT number or name,
// sorting by any column; the CSV export, the PDF summary and the Sender Data dialog. It is
// modal for the main window, so the model does not change while it is open. The review runs on
// a worker thread, so the window shows at once and the problems follow. Questions and errors
// go through the run state's user interface.
class TOverviewForm : public QDialog {
    Q_OBJECT

public:
    // Reviews the model of state and lays out the window (not shown yet).
    explicit TOverviewForm(TRunState& state, QWidget* parent = nullptr);
    ~TOverviewForm() override;

    const TOverview& Overview() const { return *Overview_; }

    // Waits until the review (which runs beside the window) has given its problems and
    // whatever else the worker made.
    void WaitForReview();

    // Applies the search field's text at once (typing applies it after a short pause).
    void SearchNow();
    // Shows the declaration and client of the problem at row of the problem list.
    void GoToProblem(int row);
    // The Sender Data dialog with the current profile; OK stores it and reviews again.
    void SenderBtnClick();
    // Asks VIES about the clients' VAT numbers that the session has no answer for (those of a
    // client listing are Belgian), with a progress dialog; the answers show in the VIES column.
    // Many numbers take long at the check's pause: above a few hundred the user is asked first.
    void ViesBtnClick();
    // Ask for a file name and export to it.
    void CsvBtnClick();
    void PdfBtnClick();

    // The exports; EFileError when the file cannot be written (an existing file then stays).
    void WriteCsv(const std::string& path) const;
    void WritePdf(const std::string& path) const;
    // The PDF summary as HTML: sender, last save, declarations with their figures, problems.
    QString SummaryHtml() const;

    // How the VIES check asks (the service's address and limits, the pauses).
    TClientVatCheckOptions ClientVatCheckOptions;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void LayOut();
    void SizeColumns();
    // Reviews the model on a worker thread; its problems come to TakeReview. A review started
    // later makes the result of an earlier one go unused. The first also collects the search
    // texts.
    void StartReview();
    void TakeReview(int generation, std::vector<TProblem> problems, const std::string& error);
    void ShowFigures();
    // Opens the declarations when their clients are few enough to scroll through, or when
    // there is only one.
    void ExpandShown();
    void Guarded(const std::function<void()>& action);
    // The proposed name of an export: the container's name with the ending.
    std::string ExportName(const char* ending) const;
    // Asks for the export's file (starting beside the last saved container) and writes it.
    void Export(const QString& title, const char* ending, const char* extension,
                const QString& filter, void (TOverviewForm::*write)(const std::string&) const);
    // "1 wordt geweigerd, 2 nakijken", and the problem list's title.
    QString ProblemCounts() const;
    QString ProblemCountText() const;
    // Shows the VIES column once the session holds an answer about a client of the model.
    void ShowViesColumn();

    TRunState& State_;
    std::unique_ptr<TOverview> Overview_;
    TOverviewModel* Model_ = nullptr;
    TProblemsModel* ProblemsModel_ = nullptr;
    QTimer* SearchTimer = nullptr;
    TTaskBeside Reviewer_;
    int ReviewGeneration_ = 0;
    bool Reviewing_ = false;

    QLabel* SearchLbl = nullptr;
    QLineEdit* SearchEdt = nullptr;
    QLabel* FoundLbl = nullptr;
    QSplitter* Splitter = nullptr;
    QTreeView* DeclTree = nullptr;
    QLabel* ProblemsLbl = nullptr;
    QTableView* ProblemsGrid = nullptr;
    QLabel* TotalsLbl = nullptr;
    QLabel* MessageLbl = nullptr;
    QPushButton* SenderBtn = nullptr;
    QPushButton* ViesBtn = nullptr;
    QPushButton* CsvBtn = nullptr;
    QPushButton* PdfBtn = nullptr;
    QPushButton* CloseBtn = nullptr;
};

} // namespace lisvert
