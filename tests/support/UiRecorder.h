#pragma once

#include "platform/UserInterface.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lisvert::test {

// A user interface that records what the run state shows and answers its questions with
// preset answers.
class TUiRecorder : public TUserInterface {
public:
    void SetStatus(const std::string& text) override;
    void ShowMessage(const std::string& text) override;
    void ShowError(const std::string& text) override;
    std::vector<std::string> AskOpenFileNames() override;
    std::optional<std::string> AskSaveFileName(const TSaveDialogSetup& setup) override;
    bool AskSenderData(TSenderProfile& profile) override;
    void SetWaitCursor(bool on) override;
    TRefusalAnswer AskSaveDespiteRefusal(const std::vector<std::string>& problems) override;
    void ShowOverview() override { ++OverviewsShown; }
    void SetProgress(int percent) override { Progress.push_back(percent); }

    // Every status text in order, the messages and errors shown, the dialogs' setups.
    std::vector<std::string> Statuses;
    std::vector<std::string> Messages;
    std::vector<std::string> Errors;
    std::vector<TSaveDialogSetup> SaveDialogs;
    std::vector<TSenderProfile> SenderDialogs; // the profile each dialog was shown with
    int WaitCursorDepth = 0;
    int WaitCursorCalls = 0;
    std::vector<std::vector<std::string>> RefusalDialogs; // the problems each one listed
    int OverviewsShown = 0;
    std::vector<int> Progress; // every percentage given, -1 when it is taken away

    // Answers, taken in order; an open dialog without an answer is cancelled.
    std::deque<std::vector<std::string>> OpenAnswers;
    std::deque<std::optional<std::string>> SaveAnswers;
    // The Sender Data dialog: an answer of nothing declines, a profile confirms it.
    std::deque<std::optional<TSenderProfile>> SenderAnswers;
    // The question before saving what INTERVAT would refuse; none left: Annuleren.
    std::deque<TRefusalAnswer> RefusalAnswers;

    std::string Status() const { return Statuses.empty() ? std::string() : Statuses.back(); }
};

} // namespace lisvert::test
