/*
 * Plays the user's part in a test: what is shown is appended to public lists, and each question
 * takes the front of its answer queue. The test must fill those queues before the code under test
 * asks, because an empty one counts as cancelling.
 */
#include "support/UiRecorder.h"

namespace lisvert::test {

void TUiRecorder::SetStatus(const std::string& text) {
    Statuses.push_back(text);
}

void TUiRecorder::ShowMessage(const std::string& text) {
    Messages.push_back(text);
}

void TUiRecorder::ShowError(const std::string& text) {
    Errors.push_back(text);
}

std::vector<std::string> TUiRecorder::AskOpenFileNames() {
    if (OpenAnswers.empty())
        return {};
    auto answer = OpenAnswers.front();
    OpenAnswers.pop_front();
    return answer;
}

std::optional<std::string> TUiRecorder::AskSaveFileName(const TSaveDialogSetup& setup) {
    SaveDialogs.push_back(setup);
    if (SaveAnswers.empty())
        return std::nullopt;
    auto answer = SaveAnswers.front();
    SaveAnswers.pop_front();
    return answer;
}

bool TUiRecorder::AskSenderData(TSenderProfile& profile) {
    // Copied before the answer can overwrite profile.
    SenderDialogs.push_back(profile);
    if (SenderAnswers.empty())
        return false;
    auto answer = SenderAnswers.front();
    SenderAnswers.pop_front();
    // A queued nullopt declines like an empty queue, but uses up its turn; profile stays unchanged
    // either way.
    if (!answer)
        return false;
    profile = *answer;
    return true;
}

TRefusalAnswer TUiRecorder::AskSaveDespiteRefusal(const std::vector<std::string>& problems) {
    RefusalDialogs.push_back(problems);
    if (RefusalAnswers.empty())
        return TRefusalAnswer::Cancel;
    TRefusalAnswer answer = RefusalAnswers.front();
    RefusalAnswers.pop_front();
    return answer;
}

void TUiRecorder::SetWaitCursor(bool on) {
    ++WaitCursorCalls;
    // Calls of on, on, off leave a depth of 1; matched pairs return it to 0.
    WaitCursorDepth += on ? 1 : -1;
}

} // namespace lisvert::test
