#pragma once

#include "app/SettingsLocation.h"
#include "input/FileReadBuffer.h"
#include "model/DeclModel.h"
#include "model/SenderProfile.h"
#include "platform/UserInterface.h"
#include "sender/ClientVatCheck.h"

#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>
#include <unordered_set>
#include <vector>

namespace lisvert {

// The state of the main window for a whole run, and its flows, without any widget: the listing
// type, the control reference, the settings path, the sender profile, the declarations and the
// files taken. It reaches the user only through TUserInterface. Nothing is reset during a run.
class TRunState {
public:
    // settingsPath empty: the default settings file (DefaultSettingsLocation: beside the
    // executable, or in the user's configuration folder for an installed program), computed at
    // every Open.
    explicit TRunState(TUserInterface& ui, std::string settingsPath = {});
    // The settings file at a location chosen by the caller.
    TRunState(TUserInterface& ui, TSettingsLocation settings);

    // The Open flow: file dialog, settings, the batch, the counts. True when the model holds a
    // declaration afterwards (Save is then enabled and focused); false on cancel or an empty
    // model. Errors (files that cannot be opened or written) propagate to the caller.
    bool OpenBtnClick();
    // The Open flow from the point where the file dialog was confirmed with these files.
    bool OpenFiles(const std::vector<std::string>& fileNames);

    // Loads the settings, then reads every file in order, reporting duplicates, invalid files
    // and files not read because the sender data were not confirmed (those may be chosen
    // again).
    void LoadInputFiles(const std::vector<std::string>& fileNames);

    // Sets IniFileName, the sender profile and CtrlRef from the settings file.
    void LoadSettings();

    // True when the file (its canonical path and last-write time) was taken before in this run;
    // otherwise records it and gives false.
    bool IsFileAlreadyRead(const std::string& fileName);

    // Reads one input file into the model; false when the sender data were not confirmed. A
    // file that is not a valid listing throws EInvalidListing and leaves the model as it was.
    bool ReadListingFile(const std::string& fileName);

    // The file read before in this run whose bytes equal those of fileName, or empty.
    std::string SameContentReadAs(const std::string& fileName);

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
    // When INTERVAT would refuse the model, asks the user whether to save all the same; true
    // when the save goes on.
    bool AcceptRefusals();
    // What INTERVAT would refuse in the model, one line each.
    std::vector<std::string> RefusalLines() const;
    // Writes the submission to the container at target. The model is only read: the clients a
    // client listing leaves out stay in it.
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
    // The files of the last batch that were not read: refused, not to be opened, or left
    // because the sender data were not confirmed.
    std::vector<std::string> NotReadFiles;
    // The container the last Save of this run wrote, and the control reference it used; empty
    // and 0 before the first Save.
    std::string LastSavedTarget;
    std::int32_t LastSavedCtrlRef = 0;
    // The folder of LastSavedTarget, where the save and export dialogs start; empty before the
    // first Save.
    std::string LastSaveFolder() const;
    // The folder of the overview's last export in this run: where the next export starts.
    std::string LastExportFolder;
    // VIES's answers about clients' VAT numbers in this run, whatever files were read since:
    // a later check asks only about the numbers without an answer.
    TViesAnswerCache ClientVatAnswers;
    // Reading and writing stop at their next safe point (EOperationStopped) once a stop is
    // requested here: the window's Open and Save run beside it, and a closed window stops them.
    std::stop_token Stop;

private:
    // Sets IniFileName, and whether its folder is to be made, from the settings location.
    void LocateSettings();
    // Takes the last file of FileList out again: it was not read and may be chosen again.
    void ForgetLastFile();
    // Writes keys into the settings file, making its folder first when it is to be made.
    void WriteSettings(const std::vector<std::pair<std::string, std::string>>& keys);

    TUserInterface& Ui_;
    // The location given to the constructor; Path "" for the default location.
    TSettingsLocation SettingsOverride_;
    bool MakeSettingsFolder_ = false;
    // The keys of FileList in the form they are compared in (platform::PathCompareKey).
    std::unordered_set<std::string> FileKeys_;
    // The last ConfirmSenderData was declined.
    bool SenderDeclined_ = false;
    // The fingerprint of each file read in this run, with its name.
    std::vector<std::pair<TFileFingerprint, std::string>> ReadContents_;
};

// The key of a file for the duplicate check: its canonical path followed by its last-write
// time as text (30-12-1899 when it is not an ordinary file that exists).
std::string GetFileStamp(const std::string& fileName);

} // namespace lisvert
