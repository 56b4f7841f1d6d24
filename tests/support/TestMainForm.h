#pragma once

// Helpers of the GUI tests (header-only: the support library itself does not link Qt).

#include "app/MainFrm.h"

#include <QLineEdit>
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lisvert::test {

// The child widget of that object name; a test failure when there is none.
template <class W = QLineEdit> W* Child(QWidget& parent, const char* name) {
    W* widget = parent.findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// The real main window with its file-open dialog and message boxes answered by the test.
class TTestMainForm : public TMainForm {
public:
    using TMainForm::TMainForm;
    std::vector<std::vector<std::string>> OpenAnswers; // taken in order; none left: cancel
    std::vector<std::string> Shown; // messages and errors, in order, errors marked "error: "

    std::vector<std::string> AskOpenFileNames() override {
        if (OpenAnswers.empty())
            return {};
        auto answer = OpenAnswers.front();
        OpenAnswers.erase(OpenAnswers.begin());
        return answer;
    }
    void ShowMessage(const std::string& text) override { Shown.push_back(text); }
    void ShowError(const std::string& text) override { Shown.push_back("error: " + text); }
};

} // namespace lisvert::test
