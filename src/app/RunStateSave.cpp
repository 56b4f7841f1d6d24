#include "app/RunState.h"

#include "check/ModelCheck.h"
#include "model/Errors.h"
#include "model/Tr.h"
#include "model/WorkBeside.h"
#include "output/ByteSink.h"
#include "output/Container.h"
#include "output/IntervatDocument.h"
#include "output/SaveNames.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stop_token>

namespace lisvert {

namespace {

// Passes the document on to the file and tells how far it is, against the document's size as
// foreseen from the number of declarations and clients; stops at the next block once a stop
// is requested.
class TProgressSink : public TByteSink {
public:
    TProgressSink(TByteSink& inner, const TDeclList& decls, TUserInterface& ui,
                  std::stop_token stop)
        : Inner_(inner), Ui_(ui), Stop_(std::move(stop)) {
        // About what a declaration's head and a client's lines take in the document.
        constexpr std::uint64_t kPerDeclaration = 1200, kPerClient = 200;
        for (int i = 0; i < decls.Count(); ++i)
            Expected_ +=
                kPerDeclaration + kPerClient * static_cast<std::uint64_t>(
                                                   decls.GetDeclaration(i).Declaration.Count());
    }
    void Write(std::string_view bytes) override {
        if (Stop_.stop_requested())
            throw EOperationStopped();
        Inner_.Write(bytes);
        Written_ += bytes.size();
        // Never 100 before the container is written.
        int percent = static_cast<int>(std::min<std::uint64_t>(Written_ * 100 / Expected_, 99));
        if (percent != Shown_)
            Ui_.SetProgress(Shown_ = percent);
    }

private:
    TByteSink& Inner_;
    TUserInterface& Ui_;
    std::stop_token Stop_;
    std::uint64_t Expected_ = 1;
    std::uint64_t Written_ = 0;
    int Shown_ = -1;
};

// After a container that could not be written: the document under the entry's name, beside
// the container, when nothing is there; through loose, the temporary file beside it.
void KeepLooseDocument(const TIntervatInput& source, const std::string& loose,
                       const std::string& looseDocument) {
    if (looseDocument.empty())
        return;
    try {
        // The same document again: what was made is made again, byte for byte.
        TIntervatInput quiet = source;
        quiet.SetStatus = [](const std::string&) {};
        TFileSink file(loose, looseDocument);
        WriteIntervatDocument(quiet, file);
        file.Close();
        platform::MoveFileIfFree(loose, looseDocument);
    } catch (...) {
        // The container's failure is what the user is told; a document that cannot be written
        // either does not stay.
    }
}

} // namespace

bool TRunState::SaveBtnClick() {
    // The status line keeps what was read until a container is being written: a question
    // answered or a dialog cancelled changes nothing.
    // A user interface that saves whatever the review finds (the command line without
    // --strict) has it run beside the writing, on a second thread, and hears of its problems
    // once the submission is written or has failed. The review only reads the model.
    std::vector<std::string> reviewed;
    TTaskBeside review;
    if (Ui_.SavesDespiteRefusal())
        review.Start([this, &reviewed] { reviewed = RefusalLines(); });
    else if (!AcceptRefusals())
        return false;
    auto reportReview = [&] {
        if (!review.Started())
            return;
        review.Wait();
        if (!reviewed.empty())
            Ui_.AskSaveDespiteRefusal(reviewed);
    };
    std::optional<std::string> target;
    try {
        TSaveProposal proposal = ProposeSaveName(DeclType, CtrlRef);
        target = Ui_.AskSaveFileName({Tr("RunState", "Save INTERVAT File"), proposal.FileName,
                                      proposal.DefaultExt, proposal.Filters, LastSaveFolder()});
        if (target) {
            Ui_.SetStatus("");
            // The control reference counts as used from here on, whatever happens to the
            // output.
            if (IniFileName.empty())
                LocateSettings();
            WriteControlRef();
            // The settings file takes its new form through a temporary file beside it, which a
            // run cut off may have left there too.
            platform::RemoveLeftoverTempFiles(platform::FolderOf(IniFileName));
            WriteIntervatFile(*target);
        }
    } catch (...) {
        // The review's problems come before the failure, as they would without the thread; a
        // review that failed itself adds nothing to the failure being reported.
        try {
            reportReview();
        } catch (...) {
        }
        throw;
    }
    reportReview();
    if (!target)
        return false;
    LastSavedTarget = *target;
    LastSavedCtrlRef = CtrlRef;
    Ui_.SetStatus(FormatText(Tr("RunState", "%1 aangemaakt."), {*target}));
    // Only the written container tells whether it is above INTERVAT's upload limit.
    if (auto size = platform::FileSize(*target))
        for (const TProblem& problem : CheckContainerSize(*size))
            Ui_.ShowMessage(ProblemLine(problem));
    return true;
}

std::string TRunState::LastSaveFolder() const {
    return platform::FolderOf(LastSavedTarget);
}

std::vector<std::string> TRunState::RefusalLines() const {
    std::vector<std::string> refusals;
    for (const TProblem& problem : CheckModel({DeclType, DeclList, Profile, CtrlRef}))
        if (problem.Kind == TProblemKind::Refused)
            refusals.push_back(ProblemPlaceAndText(problem));
    return refusals;
}

bool TRunState::AcceptRefusals() {
    std::vector<std::string> refusals = RefusalLines();
    if (refusals.empty())
        return true;
    switch (Ui_.AskSaveDespiteRefusal(refusals)) {
    case TRefusalAnswer::SaveAnyway:
        return true;
    case TRefusalAnswer::Overview:
        Ui_.ShowOverview();
        return false;
    case TRefusalAnswer::Cancel:
        break;
    }
    return false;
}

void TRunState::WriteIntervatFile(const std::string& target) {
    TSavePaths paths = DeriveSavePaths(target);
    // What an earlier run, cut off while it saved, left in the target's folder.
    platform::RemoveLeftoverTempFiles(platform::FolderOf(target));
    // A temporary file of the program's own beside the target: a folder that does not exist or
    // is not writable is found before the document is made, and named as the target the user
    // chose. The document goes into it only when the container cannot be written (below); never
    // under the entry's name at once: a file there is the user's own (perhaps an input of this
    // run), and a document cut off there would pass for one at the next save.
    const std::string loose = platform::CreateTempFileBeside(target);
    const TIntervatInput source{DeclType, DeclList, Profile, CtrlRef,
                                [this](const std::string& text) { Ui_.SetStatus(text); }};
    try {
        // Deflated as it is made, on a second thread; the container need not read it back.
        TDeflatingFileSink sink;
        TProgressSink progress(sink, DeclList, Ui_, Stop);
        WriteIntervatDocument(source, progress);
        sink.Close();

        // The entry is stamped with the time the document was finished, as a file of it would
        // be, and the attributes of a new file.
        TEntryStamp stamp;
        platform::TDosDateTime dos = platform::ToDosDateTime(platform::CurrentTime());
        stamp.DosTime = dos.Time;
        stamp.DosDate = dos.Date;
        stamp.Attributes = platform::DosFileAttributes(loose).value_or(0x20);
        try {
            PackIntoContainer(target, paths.EntryName, sink.Deflated(), stamp,
                              paths.DocumentAlone ? TExistingArchive::Replace
                                                  : TExistingArchive::KeepOtherEntries);
        } catch (...) {
            // Only the container failed: the document stays under the entry's name when
            // nothing is there.
            KeepLooseDocument(source, loose, paths.LooseDocument);
            throw;
        }
    } catch (...) {
        platform::RemoveFileQuietly(loose);
        throw;
    }
    platform::RemoveFileQuietly(loose);
    Ui_.SetProgress(-1);
}

} // namespace lisvert
