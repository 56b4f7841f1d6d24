#pragma once

#include "model/SenderProfile.h"

#include <optional>
#include <string>
#include <vector>

namespace lisvert {

// What the save dialog is set up with.
struct TSaveDialogSetup {
    std::string Title;
    std::string FileName;             // proposed name, without folder
    std::string DefaultExt;           // without the dot
    std::vector<std::string> Filters; // "LK File (*.lk)", "All Files (*)", ...
    std::string Folder;               // where the dialog starts; empty: where it likes
};

// What the user answers when INTERVAT would refuse the submission about to be saved.
enum class TRefusalAnswer { Cancel, Overview, SaveAnyway };

// The small interface through which the run state reaches the user. The Qt main window
// implements it; tests and the command line implement it with recorders.
class TUserInterface {
public:
    virtual ~TUserInterface() = default;

    // Sets the status line and repaints it at once.
    virtual void SetStatus(const std::string& text) = 0;
    // A modal message box with the text, an OK button and the title "Lisvert".
    virtual void ShowMessage(const std::string& text) = 0;
    // A modal error box (critical icon, OK, title "Lisvert") with an error's text.
    virtual void ShowError(const std::string& text) = 0;
    // The file-open dialog; an empty list when the user cancels.
    virtual std::vector<std::string> AskOpenFileNames() = 0;
    // The save dialog; nothing when the user cancels.
    virtual std::optional<std::string> AskSaveFileName(const TSaveDialogSetup& setup) = 0;
    // The Sender Data dialog filled with profile; true when confirmed with OK, and profile
    // then holds what the dialog gave back.
    virtual bool AskSenderData(TSenderProfile& profile) = 0;
    // The application-wide wait cursor.
    virtual void SetWaitCursor(bool on) = 0;
    // Before the save dialog, when INTERVAT would refuse the submission: the problems, one line
    // each (where, then what to fix), with "Annuleren" (the default), "Overzicht" and "Toch
    // opslaan".
    virtual TRefusalAnswer AskSaveDespiteRefusal(const std::vector<std::string>& problems) = 0;
    // True when AskSaveDespiteRefusal only reports the problems and always answers SaveAnyway.
    // The problems may then be found while the submission is written and be reported after it.
    virtual bool SavesDespiteRefusal() const { return false; }
    // The overview of what was read and of its problems.
    virtual void ShowOverview() = 0;
    // How far a long piece of work is, in percent (0 to 100); -1 when it has ended. Shown
    // only where there is a window to show it in.
    virtual void SetProgress(int /*percent*/) {}
};

// The wait cursor for the lifetime of the object.
class TWaitCursor {
public:
    explicit TWaitCursor(TUserInterface& ui) : Ui_(ui) { Ui_.SetWaitCursor(true); }
    ~TWaitCursor() { Ui_.SetWaitCursor(false); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;

private:
    TUserInterface& Ui_;
};

} // namespace lisvert
