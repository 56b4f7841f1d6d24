#pragma once

// Qt first: moc, which reads this header, cannot parse the standard library's <compare> (under
// the model's headers) unless the library's configuration came in before.
#include <QKeySequence>
#include <QPointer>
#include <QWidget>

#include "app/RunState.h"
#include "platform/UserInterface.h"

#include <functional>
#include <memory>

class QLabel;
class QMovie;
class QPushButton;
class QShortcut;

namespace lisvert {

// The maker's website, opened by a click on the banner.
inline constexpr const char* kMakerSite = "http://www.example.com/lisvert";

class TOverviewForm;

// The main window: three numbered steps (Open, Save, Exit), the status line and the banner.
// The state and flows live in TRunState; this class only lays out, captions and wires events,
// and answers the run state's questions with Qt dialogs. While the model holds declarations,
// a click on the status line or the overview key opens the overview window.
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void FormCreate();
    void ApplyCaptions();
    // Runs a user action; an error it raises is shown in the error box and ends only it.
    void Guarded(const std::function<void()>& action);
    // Runs an Open flow; when it read a declaration, Save is enabled and gets the focus.
    void Open(const std::function<bool()>& flow);
    // The parent of message boxes.
    QWidget* BoxParent();
    // Makes the status line a link to the overview while the model holds declarations.
    void UpdateOverviewLink();

    TRunState State_;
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
    QShortcut* OverviewShortcut = nullptr;
    QPointer<TOverviewForm> Overview;
};

} // namespace lisvert
