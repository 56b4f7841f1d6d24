#pragma once

// Qt first: moc, which reads this header, cannot parse the standard library's <compare> (under
// the model's headers) unless the library's configuration came in before.
#include <QKeySequence>
#include <QPointer>
#include <QWidget>

#include "app/GuiThreadUi.h"
#include "app/RunState.h"
#include "platform/UserInterface.h"

#include <QElapsedTimer>

#include <functional>
#include <memory>
#include <stop_token>

class QLabel;
class QMovie;
class QPushButton;
class QShortcut;

namespace lisvert {

// The maker's website, opened by a click on the banner.
inline constexpr const char* kMakerSite = "http://www.example.com/lisvert";

class TOverviewForm;

// The banner's size in points, and its picture for a language and a screen's pixels per point:
// ":/banner_fr.gif", or ":/banner_fr@2x.gif" above 100 %; Dutch is ":/banner.gif".
inline constexpr int kBannerWidth = 428;
inline constexpr int kBannerHeight = 93;
QString BannerFile(const std::string& language, qreal pixelRatio);

// The main window: three numbered steps (Open, Save, Exit), the status line and the banner.
// The state and flows live in TRunState; this class only lays out, captions and wires events,
// and answers the run state's questions with Qt dialogs. While the model holds declarations,
// a click on the status line or the overview key opens the overview window.
//
// Open and Save run on a thread beside the window, which keeps painting and can be moved;
// meanwhile it shows the wait cursor and, after a moment, how far the work is, and it takes no
// clicks or keys (they are dropped, not kept for later). Their questions and messages come to
// the window's thread and are answered there in order. Closing the window meanwhile stops the
// work at its next safe point and then closes it.
class TMainForm : public QWidget, public TUserInterface {
    Q_OBJECT

public:
    // settingsPath empty: the settings file beside the executable.
    explicit TMainForm(std::string settingsPath = {}, QWidget* parent = nullptr);
    ~TMainForm() override;

    TRunState& State() { return State_; }

    void SetStatus(const std::string& text) override;
    void ShowMessage(const std::string& text) override;
    void ShowError(const std::string& text) override;
    std::vector<std::string> AskOpenFileNames() override;
    std::optional<std::string> AskSaveFileName(const TSaveDialogSetup& setup) override;
    bool AskSenderData(TSenderProfile& profile) override;
    void SetWaitCursor(bool on) override;
    TRefusalAnswer AskSaveDespiteRefusal(const std::vector<std::string>& problems) override;
    void ShowOverview() override;
    void SetProgress(int percent) override;

    void OpenBtnClick();
    // The Open flow on these files, as if the Open button's dialog had given them.
    void OpenFiles(const std::vector<std::string>& files);
    // Shows the window and, once it has been painted on the screen, opens the files with
    // OpenFiles from the event loop (lisvert --window FILE...). No files: only shows it.
    void ShowAndOpen(std::vector<std::string> files);
    void SaveBtnClick();
    void ExitBtnClick();
    void GIFImageClick();
    // Opens the overview of the model (nothing when it holds no declaration); gives the window.
    TOverviewForm* OpenOverview();

    // The key that opens the overview.
    static QKeySequence OverviewKey();

    // True while an Open or Save runs.
    bool IsBusy() const { return Busy_; }
    // The status line's whole text (the line itself may show it shortened).
    QString StatusText() const { return StatusText_; }

    // Runs before each block of work beside the window, on its thread (for tests: a slow
    // reader).
    std::function<void()> BeforeWork;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormCreate();
    void ApplyCaptions();
    // Runs a user action; an error it raises is shown in the error box and ends only it.
    void Guarded(const std::function<void()>& action);
    // Runs an Open flow; when it read a declaration, Save is enabled and gets the focus.
    void Open(const std::function<bool()>& flow);
    // Runs work on a thread beside the window and returns when it has ended, the window's
    // events running meanwhile; an error it raised is raised again here.
    void RunBeside(const std::function<void()>& work);
    // Puts the status text on the line, shortened in the middle where it does not fit.
    void ShowStatus();
    // The parent of message boxes.
    QWidget* BoxParent();
    // Asks before a save replaces an existing file.
    bool ConfirmReplace(const QString& file);
    // Takes the percentage away while a message or dialog waits for the user.
    void HideProgressWhileAsking();
    // Makes the status line a link to the overview while the model holds declarations.
    void UpdateOverviewLink();

    // The run state reaches the window through this, from whichever thread it runs on.
    TGuiThreadUi UiBridge_{*this, *this};
    TRunState State_;
    bool Busy_ = false;
    bool CloseWhenDone_ = false;
    bool FocusFrameShown_ = false;
    bool OverviewLink_ = false; // the status line opens the overview
    std::stop_source Stop_;
    QElapsedTimer WorkClock_;
    QString StatusText_;
    // Files that ShowAndOpen opens after the window's first paint.
    std::vector<std::string> FilesToOpen_;
    QWidget* TopPnl = nullptr;
    QLabel* GIFImage = nullptr;
    QMovie* Banner = nullptr;
    QPushButton* OpenBtn = nullptr;
    QPushButton* SaveBtn = nullptr;
    QPushButton* ExitBtn = nullptr;
    QLabel* OpenNumLbl = nullptr;
    QLabel* OpenLbl = nullptr;
    QLabel* SaveNumLbl = nullptr;
    QLabel* SaveLbl = nullptr;
    QLabel* ExitNumLbl = nullptr;
    QLabel* ExitLbl = nullptr;
    QLabel* StatusLbl = nullptr;
    QLabel* StatusTxt = nullptr;
    QLabel* ProgressLbl = nullptr;
    QShortcut* OverviewShortcut = nullptr;
    QPointer<TOverviewForm> Overview;
};

} // namespace lisvert
