// Times how the main window answers while it opens and saves a large listing: the longest
// time its event loop went without running (what a repaint or a move of the window waits at
// most), and how long after a close the window is gone, for closes at several moments of the
// Open and of the Save.
//   window_timing FILE [--close-at MS,MS,...]
// FILE is a listing (lisvert_benchtool generate list 1000000 FILE). The platform comes from
// QT_QPA_PLATFORM (offscreen when unset).
#include "app/MainFrm.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace lisvert;
using TClock = std::chrono::steady_clock;

double Ms(TClock::time_point from, TClock::time_point to = TClock::now()) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The main window with its dialogs answered at once.
class TTimedForm : public TMainForm {
public:
    using TMainForm::TMainForm;
    std::string File, Target;
    std::vector<std::string> AskOpenFileNames() override { return {File}; }
    std::optional<std::string> AskSaveFileName(const TSaveDialogSetup&) override { return Target; }
    TRefusalAnswer AskSaveDespiteRefusal(const std::vector<std::string>&) override {
        return TRefusalAnswer::SaveAnyway;
    }
    void ShowMessage(const std::string& text) override {
        std::printf("  message: %s\n", text.c_str());
    }
    void ShowError(const std::string& text) override { std::printf("  error: %s\n", text.c_str()); }
};

// The longest pause of the event loop while it runs, measured with a timer of 5 ms.
class TLoopWatch {
public:
    TLoopWatch() {
        Timer_.setInterval(5);
        QObject::connect(&Timer_, &QTimer::timeout, [this] {
            auto now = TClock::now();
            MaxGap_ = std::max(MaxGap_, Ms(Last_, now));
            Last_ = now;
        });
        Last_ = TClock::now();
        Timer_.start();
    }
    double MaxGapMs() const { return MaxGap_; }

private:
    QTimer Timer_;
    TClock::time_point Last_;
    double MaxGap_ = 0;
};

struct TRun {
    double WorkMs = 0;   // the Open or Save, from the click until it returned
    double MaxGapMs = 0; // the longest pause of the event loop meanwhile
    double CloseMs = -1; // from the close until the window was gone (-1: no close)
};

// Opens the file (and saves it, when save) in a new window; closes it closeAt ms into the
// timed step (none: lets it end).
TRun RunOnce(const std::string& file, const std::string& folder, bool save,
             std::optional<int> closeAt) {
    const std::string ini = folder + "/lisvert.INI";
    std::ofstream(ini, std::ios::binary)
        << "[Lisvert]\r\nSenderVatNumber=0123456749\r\nSenderName=Fiduciaire\r\n"
           "SenderMail=info@fid.be\r\nSenderPhon=+32 2 123 45 67\r\n";
    TTimedForm form(ini);
    form.File = file;
    form.Target = folder + "/LST0001.LK";
    std::filesystem::remove(form.Target);
    form.show();
    QApplication::processEvents();
    if (save)
        form.OpenBtnClick();

    TRun run;
    TClock::time_point closed{};
    if (closeAt)
        QTimer::singleShot(*closeAt, &form, [&] {
            closed = TClock::now();
            form.close();
        });
    TLoopWatch watch;
    auto start = TClock::now();
    if (save)
        form.SaveBtnClick();
    else
        form.OpenBtnClick();
    run.WorkMs = Ms(start);
    run.MaxGapMs = watch.MaxGapMs();
    if (closeAt) {
        while (form.isVisible() && Ms(start) < 60000)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        if (closed != TClock::time_point{})
            run.CloseMs = Ms(closed);
    }
    return run;
}

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: window_timing FILE [--close-at MS,MS,...]\n");
        return 2;
    }
    const std::string file = argv[1];
    std::vector<int> closeAts = {100, 400, 800, 1200, 1600};
    for (int i = 2; i + 1 < argc; i += 2)
        if (std::strcmp(argv[i], "--close-at") == 0) {
            closeAts.clear();
            std::stringstream list(argv[i + 1]);
            for (std::string item; std::getline(list, item, ',');)
                closeAts.push_back(std::stoi(item));
        }
    const std::string folder = QDir::tempPath().toStdString() + "/lisvert-window-timing";
    std::filesystem::create_directories(folder);

    for (bool save : {false, true}) {
        const char* step = save ? "Save" : "Open";
        TRun whole = RunOnce(file, folder, save, std::nullopt);
        std::printf("%s: %.0f ms, the event loop paused at most %.0f ms\n", step, whole.WorkMs,
                    whole.MaxGapMs);
        for (int at : closeAts) {
            if (at >= whole.WorkMs)
                continue;
            TRun run = RunOnce(file, folder, save, at);
            std::printf("  closed %d ms into the %s: gone %.0f ms later (loop paused at most "
                        "%.0f ms)\n",
                        at, step, run.CloseMs, run.MaxGapMs);
        }
    }
    std::filesystem::remove_all(folder);
    return 0;
}
