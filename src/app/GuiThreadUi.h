#pragma once

#include <QMetaObject>
#include <QObject>
#include <QThread>

#include "platform/UserInterface.h"

#include <exception>
#include <type_traits>
#include <utility>

namespace lisvert {

// Hands the calls of work running beside the window to the window's own user interface, on
// the window's thread. Questions and messages wait for their answer, so a reader that asks for
// the sender data goes on only once the dialog is closed, and messages come in the order they
// are given, and the progress too; the status line is passed on without waiting. Called on the
// window's thread, it calls straight through.
class TGuiThreadUi : public TUserInterface {
public:
    // context: an object of the window's thread that lives as long as this.
    TGuiThreadUi(TUserInterface& target, QObject& context) : Target_(target), Context_(context) {}

    void SetStatus(const std::string& text) override {
        Post([this, text] { Target_.SetStatus(text); });
    }
    // Waits, so that a stop asked for meanwhile is seen at the work's next safe point.
    void SetProgress(int percent) override {
        Wait([&] { Target_.SetProgress(percent); });
    }
    void SetWaitCursor(bool on) override {
        Post([this, on] { Target_.SetWaitCursor(on); });
    }
    void ShowMessage(const std::string& text) override {
        Wait([&] { Target_.ShowMessage(text); });
    }
    void ShowError(const std::string& text) override {
        Wait([&] { Target_.ShowError(text); });
    }
    std::vector<std::string> AskOpenFileNames() override {
        return Wait([&] { return Target_.AskOpenFileNames(); });
    }
    std::optional<std::string> AskSaveFileName(const TSaveDialogSetup& setup) override {
        return Wait([&] { return Target_.AskSaveFileName(setup); });
    }
    bool AskSenderData(TSenderProfile& profile) override {
        return Wait([&] { return Target_.AskSenderData(profile); });
    }
    TRefusalAnswer AskSaveDespiteRefusal(const std::vector<std::string>& problems) override {
        return Wait([&] { return Target_.AskSaveDespiteRefusal(problems); });
    }
    void ShowOverview() override {
        Wait([&] { Target_.ShowOverview(); });
    }

private:
    bool OnWindowThread() const { return QThread::currentThread() == Context_.thread(); }

    template <class F> void Post(F call) {
        if (OnWindowThread())
            call();
        else
            QMetaObject::invokeMethod(&Context_, std::move(call), Qt::QueuedConnection);
    }

    template <class F> auto Wait(F call) -> std::invoke_result_t<F> {
        if (OnWindowThread())
            return call();
        if constexpr (std::is_void_v<std::invoke_result_t<F>>) {
            Wait([&] {
                call();
                return true;
            });
        } else {
            // The window's thread runs the call while this one waits: what it refers to stays.
            // An error it raises comes back here rather than into the window's event loop.
            std::exception_ptr failure;
            std::invoke_result_t<F> result{};
            QMetaObject::invokeMethod(
                &Context_,
                [&] {
                    try {
                        result = call();
                    } catch (...) {
                        failure = std::current_exception();
                    }
                },
                Qt::BlockingQueuedConnection);
            if (failure)
                std::rethrow_exception(failure);
            return result;
        }
    }

    TUserInterface& Target_;
    QObject& Context_;
};

} // namespace lisvert
