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
    // The document is written to a temporary file of the program's own beside the target, never
    // under the entry's name: a file there is the user's own (perhaps an input of this run), and
    // a document cut off there would pass for one at the next save. The entry keeps its name, and
    // the temporary file's time and attributes.
    const std::string loose = platform::CreateTempFileBeside(target);
    bool written = false;
    try {
        // The document is only a step towards the target: a failure to write it (a folder that
        // does not exist or is not writable, a full disk) names the target the user chose.
        // Deflated as it is written, on a second thread.
        TDeflatingFileSink sink(loose, target);
        TProgressSink progress(sink, DeclList, Ui_, Stop);
        WriteIntervatDocument({DeclType, DeclList, Profile, CtrlRef,
                               [this](const std::string& text) { Ui_.SetStatus(text); }},
                              progress);
        sink.Close();
        written = true;

        TEntryStamp stamp;
        auto lastWrite = platform::LastWriteTime(loose);
        platform::TDosDateTime dos =
            platform::ToDosDateTime(lastWrite ? *lastWrite : platform::CurrentTime());
        stamp.DosTime = dos.Time;
        stamp.DosDate = dos.Date;
        stamp.Attributes = platform::DosFileAttributes(loose).value_or(0x20);
        PackIntoContainer(target, paths.EntryName, sink.Deflated(), stamp,
                          paths.DocumentAlone ? TExistingArchive::Replace
                                              : TExistingArchive::KeepOtherEntries);
    } catch (...) {
        // A document written whole stays under the entry's name when only the container failed
        // and nothing is at that name; a half-written one (a full disk) never stays.
        if (!written || paths.LooseDocument.empty() ||
            !platform::MoveFileIfFree(loose, paths.LooseDocument))
            platform::RemoveFileQuietly(loose);
        throw;
    }
    platform::RemoveFileQuietly(loose);
    Ui_.SetProgress(-1);
}

} // namespace lisvert
