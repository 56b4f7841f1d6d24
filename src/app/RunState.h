#pragma once

#include "model/DeclModel.h"
#include "model/SenderProfile.h"
#include "platform/UserInterface.h"

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

namespace lisvert {

// The state of the main window for a whole run, and its flows, without any widget: the listing
// type, the control reference, the settings path, the sender profile, the declarations and the
// files taken. It reaches the user only through TUserInterface. Nothing is reset during a run.
class TRunState {
public:
    // settingsPath empty: the settings file beside the executable, computed at every Open.
    explicit TRunState(TUserInterface& ui, std::string settingsPath = {});

    // The Open flow: file dialog, settings, the batch, the counts. True when the model holds a
    // declaration afterwards (Save is then enabled and focused); false on cancel or an empty
    // model. Errors (files that cannot be opened or written) propagate to the caller.
    bool OpenBtnClick();

    // Loads the settings, then reads every file in order, reporting duplicates and invalid files.
    void LoadInputFiles(const std::vector<std::string>& fileNames);

    // Sets IniFileName, the sender profile and CtrlRef from the settings file.
    void LoadSettings();

    // True when the file (its canonical path and last-write time) was taken before in this run;
    // otherwise records it and gives false.
    bool IsFileAlreadyRead(const std::string& fileName);

    // Reads one input file into the model; false when it is not a valid input file or the
    // sender data were not confirmed.
    bool ReadListingFile(const std::string& fileName);

    // Makes sure the sender profile is complete, asking the user with the Sender Data dialog
    // when it is not; stores a confirmed profile in the settings file. False when declined.
    bool ConfirmSenderData();

    // Stores CtrlRef as LastControlRef in the settings file.
    void WriteControlRef();
    // Stores the six sender keys in the settings file.
    void WriteSenderProfile();
    // Takes a profile the user confirmed outside the Open flow (the overview's Sender Data
    // dialog) and stores it in the settings file, which Save would take when none was loaded.
    void UpdateSenderProfile(const TSenderProfile& profile);

    // The Save flow: save dialog, control reference, document and container, status line.
    // True when a container was written (the focus then goes to Exit).
    bool SaveBtnClick();
    // Writes the submission to the container at target.
    void WriteIntervatFile(const std::string& target);

    // The status line text for the whole model, or empty when it holds no declaration.
    std::string CountText() const;

    TUserInterface& Ui() { return Ui_; }

    TDeclType DeclType = dtUnknown;
    std::int32_t CtrlRef = 0;
    std::string IniFileName;
    TSenderProfile Profile;
    TDeclList DeclList;
    // One key per file taken, in the order taken.
    std::vector<std::string> FileList;
    // The container the last Save of this run wrote, and the control reference it used; empty
    // and 0 before the first Save.
    std::string LastSavedTarget;
    std::int32_t LastSavedCtrlRef = 0;

private:
    std::string SettingsPath() const;

    TUserInterface& Ui_;
    std::string SettingsOverride_;
    std::unordered_set<std::string> FileKeys_;
};

// The key of a file for the duplicate check: its canonical path followed by its last-write
// time as text (30-12-1899 when it is not an ordinary file that exists).
std::string GetFileStamp(const std::string& fileName);

} // namespace lisvert
