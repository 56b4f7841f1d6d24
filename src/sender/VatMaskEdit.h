#pragma once

#include "platform/UserInterface.h"

#include <QLineEdit>

#include <functional>

namespace lisvert {

// True for a focus change that another window causes (a message box, a menu): no exit from a
// field of the window that loses it.
inline bool IsWindowLevel(Qt::FocusReason reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

// The masked VAT number field: "BE " and the dots are fixed, ten positions take digits only.
// Leaving it after a change with a position unfilled beeps, keeps the focus and reports the
// error; Escape restores what it held when it got the focus, and without a change to undo is
// left to the dialog. OnExit runs for every other way the focus leaves it within its window.
class TVatMaskEdit : public QLineEdit {
    Q_OBJECT

public:
    static constexpr int kPositions = 10;

    TVatMaskEdit(TUserInterface& ui, QWidget* parent);

    // The ten positions, an unfilled one as a blank.
    QString Positions() const;
    // Lays the characters of text, from the left, into the ten positions (any characters: a
    // stored value need not be digits); positions beyond its end stay unfilled.
    void SetPositions(const QString& text);
    bool IsComplete() const;

    std::function<void()> OnExit;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void PasteDigits(bool selection);

    TUserInterface& Ui_;
    QString OldText_;      // the content when the field got the focus
    bool Entered_ = false; // the field holds the focus within its window
    bool ReEnter_ = false; // the focus was taken back after a rejected exit
};

} // namespace lisvert
