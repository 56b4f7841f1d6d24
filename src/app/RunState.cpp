/*
 * Runs the opening of input files for the main window, without any widget. OpenFiles passes a
 * batch to LoadInputFiles, which reloads the settings, drops files taken before or equal in
 * content to one read, and hands the rest to the listing reader through a context of callbacks.
 * FileList and FileKeys_ hold the files taken and must change together, while ReadContents_ grows
 * only after a successful read. The settings path has to be located before anything is written to
 * it, which LoadSettings and UpdateSenderProfile see to.
 */
#include "app/RunState.h"

#include "app/Settings.h"
#include "input/ListingFile.h"
#include "model/Errors.h"
#include "model/Text.h"
#include "model/Tr.h"
#include "platform/Platform.h"

#include <algorithm>

namespace lisvert {

TRunState::TRunState(TUserInterface& ui, std::string settingsPath)
    : TRunState(ui, TSettingsLocation{std::move(settingsPath)}) {}

TRunState::TRunState(TUserInterface& ui, TSettingsLocation settings)
    : Ui_(ui), SettingsOverride_(std::move(settings)) {}

void TRunState::LocateSettings() {
    TSettingsLocation location =
        SettingsOverride_.Path.empty() ? DefaultSettingsLocation() : SettingsOverride_;
    IniFileName = std::move(location.Path);
    // Kept beside the path because WriteSettings needs both: they must come from the same
    // location.
    MakeSettingsFolder_ = location.MakeFolder;
}

void TRunState::WriteSettings(const std::vector<std::pair<std::string, std::string>>& keys) {
    if (MakeSettingsFolder_)
        platform::CreateFolderOf(IniFileName);
    WriteSettingsKeys(IniFileName, kSettingsSection, keys);
}

bool TRunState::OpenBtnClick() {
    // Cancelled, the status line keeps what was read before.
    std::vector<std::string> files = Ui_.AskOpenFileNames();
    if (files.empty())
        return false;
    // Cleared only after the dialog was confirmed, so texts of the new batch do not mix with the
    // old count.
    Ui_.SetStatus("");
    return OpenFiles(files);
}

bool TRunState::OpenFiles(const std::vector<std::string>& fileNames) {
    LoadInputFiles(fileNames);
    // Also when nothing is held: the last declarant a refused file named does not stay.
    std::string counts = CountText();
    Ui_.SetStatus(counts);
    return !counts.empty();
}

std::string TRunState::CountText() const {
    if (DeclList.Count() == 0)
        return {};
    // One declaration is counted by its records, several by the number of declarations.
    if (DeclList.Count() == 1) {
        const int records = DeclList.GetDeclaration(0).Declaration.Count();
        return Tr("RunState", "%n records ingelezen.", "%n record ingelezen.", records);
    }
    return FormatText(Tr("RunState", "%1 aangiftes ingelezen."),
                      {FormatCountForUser(DeclList.Count())});
}

void TRunState::LoadInputFiles(const std::vector<std::string>& fileNames) {
    // Runs for every batch and overwrites Profile and CtrlRef, so a profile that was not written
    // to the settings file is lost here.
    LoadSettings();
    NotReadFiles.clear();
    for (const std::string& fileName : fileNames) {
        // A false answer has already recorded the file as taken. The branches below that let the
        // user choose it again must therefore call ForgetLastFile.
        if (IsFileAlreadyRead(fileName)) {
            Ui_.ShowMessage(
                FormatText(Tr("RunState", "Bestand reeds ingelezen: %1"), {VisibleText(fileName)}));
            continue;
        }
        // Reset for each file, so that a false from ReadListingFile can be told apart below:
        // declined for this file, or not valid.
        SenderDeclined_ = false;
        try {
            // A copy of a file read before (a second download, say) would add every amount
            // again.
            if (std::string earlier = SameContentReadAs(fileName); !earlier.empty()) {
                Ui_.ShowMessage(FormatText(Tr("RunState", "Bestand reeds ingelezen: %1"),
                                           {VisibleText(fileName)}) +
                                '\n' +
                                FormatText(Tr("RunState", "met dezelfde inhoud als %1"),
                                           {VisibleText(earlier)}));
                continue;
            }
            if (ReadListingFile(fileName))
                continue;
        } catch (const EInvalidListing& refusal) {
            // The reason on a line of its own, under the file.
            NotReadFiles.push_back(fileName);
            Ui_.ShowMessage(
                FormatText(Tr("RunState", "Ongeldig invoerbestand: %1"), {VisibleText(fileName)}) +
                '\n' + refusal.what());
            continue;
        } catch (const EFileError& error) {
            // The batch goes on with the next file; this one may be chosen again.
            NotReadFiles.push_back(fileName);
            ForgetLastFile();
            Ui_.ShowError(error.what());
            continue;
        }
        NotReadFiles.push_back(fileName);
        if (!SenderDeclined_) {
            Ui_.ShowMessage(
                FormatText(Tr("RunState", "Ongeldig invoerbestand: %1"), {VisibleText(fileName)}));
            continue;
        }
        // A good file that was left unread: the user may choose it again.
        ForgetLastFile();
        Ui_.ShowMessage(FormatText(
            Tr("RunState", "Niet ingelezen omdat de afzendergegevens niet bevestigd zijn: %1"),
            {VisibleText(fileName)}));
    }
}

void TRunState::ForgetLastFile() {
    // The set entry goes first, since its key is computed from the last element of FileList. This
    // is right only while the file being handled is still the last one recorded.
    FileKeys_.erase(platform::PathCompareKey(FileList.back()));
    FileList.pop_back();
}

std::string TRunState::SameContentReadAs(const std::string& fileName) {
    const std::optional<std::uint64_t> size = platform::FileSize(fileName);
    // The size is a cheap first test: the file is read for its fingerprint only when a file of
    // equal size was read before.
    if (!size || std::none_of(ReadContents_.begin(), ReadContents_.end(),
                              [&](const auto& read) { return read.first.Size == *size; }))
        return {};
    const TFileFingerprint fingerprint = FingerprintOfFile(fileName);
    for (const auto& [read, name] : ReadContents_)
        if (read == fingerprint)
            return name;
    return {};
}

void TRunState::LoadSettings() {
    LocateSettings();
    TSettingsFile settings = TSettingsFile::Load(IniFileName);
    for (const TSenderSettingKey& key : kSenderSettingKeys)
        Profile.*key.Field = settings.ReadString(kSettingsSection, key.Key, "");
    // A stored value at the top of the range would wrap; it then starts again from 1.
    std::int32_t last = settings.ReadInteger(kSettingsSection, kLastControlRefKey, 0);
    // With nothing stored the default 0 gives 1; a stored 41 gives 42.
    CtrlRef = last == INT32_MAX ? 1 : last + 1;
}

std::string GetFileStamp(const std::string& fileName) {
    std::string key = platform::CanonicalPath(fileName);
    // Rounds the time down to an even number, also below zero, where % gives a negative remainder:
    // 7 becomes 6 and -3 becomes -4.
    if (auto time = platform::SearchedLastWriteTime(fileName))
        key += platform::FormatLocalDateTime(*time - (*time % 2 + 2) % 2);
    else
        key += "30-12-1899";
    return key;
}

bool TRunState::IsFileAlreadyRead(const std::string& fileName) {
    std::string key = GetFileStamp(fileName);
    // Two spellings of one file's path are one key (on Windows: letter case aside).
    if (!FileKeys_.insert(platform::PathCompareKey(key)).second)
        return true;
    FileList.push_back(std::move(key));
    return false;
}

bool TRunState::ReadListingFile(const std::string& fileName) {
    TReaderContext ctx{DeclType, Profile, DeclList,
                       [this](const std::string& text) { Ui_.SetStatus(text); },
                       [this] { return ConfirmSenderData(); }};
    ctx.FileName = fileName;
    // Lets the reader learn whether ConfirmSenderData would return at once, without a dialog.
    ctx.ConfirmsWithoutAsking = [this] { return IsSenderDataComplete(Profile); };
    const std::uint64_t size = platform::FileSize(fileName).value_or(0);
    int shown = -1;
    int pass = 0, passes = 1;
    ctx.OnFilePass = [&pass, &passes](int which, int count) {
        pass = which;
        passes = count;
    };
    ctx.OnFileRead = [this, size, &shown, &pass, &passes](std::uint64_t bytesRead) {
        // Throwing from the callback is what ends a read halfway.
        if (Stop.stop_requested())
            throw EOperationStopped();
        if (size == 0)
            return; // a pipe, say: how far is not known
        // One run from 0 over every pass; 100 only once the file is read and stored.
        const std::uint64_t done =
            static_cast<std::uint64_t>(pass) * size + std::min<std::uint64_t>(bytesRead, size);
        // With size 200 and two passes, 100 bytes into the second (pass 1) make done 300, and 300
        // * 100 / 400 = 75. The end of the last pass gives 100, held at 99.
        const int percent = static_cast<int>(
            std::min<std::uint64_t>(done * 100 / (static_cast<std::uint64_t>(passes) * size), 99));
        // Only a rise is passed on; shown starts at -1 so that 0 counts as one.
        if (percent > shown)
            Ui_.SetProgress(shown = percent);
    };
    TFileFingerprint fingerprint;
    bool read = false;
    try {
        read = lisvert::ReadListingFile(fileName, ctx, &fingerprint);
    } catch (...) {
        // Sent on failure as well as after a normal return, so that the progress does not stay at
        // its last percentage.
        Ui_.SetProgress(-1);
        throw;
    }
    Ui_.SetProgress(-1);
    // A refused or declined file leaves no fingerprint, so it cannot make a later copy count as a
    // duplicate.
    if (read)
        ReadContents_.emplace_back(fingerprint, fileName);
    return read;
}

bool TRunState::ConfirmSenderData() {
    if (IsSenderDataComplete(Profile))
        return true;
    // The dialog works on a copy: declining leaves Profile as it was.
    TSenderProfile confirmed = Profile;
    if (!Ui_.AskSenderData(confirmed)) {
        SenderDeclined_ = true;
        return false;
    }
    Profile = confirmed;
    WriteSenderProfile();
    return true;
}

void TRunState::WriteControlRef() {
    WriteSettings({{std::string(kLastControlRefKey), std::to_string(CtrlRef)}});
}

void TRunState::WriteSenderProfile() {
    std::vector<std::pair<std::string, std::string>> keys;
    for (const TSenderSettingKey& key : kSenderSettingKeys)
        keys.emplace_back(key.Key, Profile.*key.Field);
    WriteSettings(keys);
}

void TRunState::UpdateSenderProfile(const TSenderProfile& profile) {
    // Without a path from an earlier load there would be no file to write to. Only the location is
    // set, as a full LoadSettings would also change CtrlRef.
    if (IniFileName.empty())
        LocateSettings();
    Profile = profile;
    WriteSenderProfile();
}

} // namespace lisvert
