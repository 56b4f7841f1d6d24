/*
 * Keeps a fixed-layout line edit whose ten free positions are read and written through one index
 * table. The input mask lets any character in, so the event handlers do the digit filtering for
 * typing, pasting and input methods, while SetPositions bypasses them for stored values. Focus
 * events drive a small state: entering records the text Escape goes back to, and leaving either
 * hands over to OnExit or takes the focus back without recording it anew.
 */
#include "sender/VatMaskEdit.h"

#include "sender/BoxPlacement.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>

#include <algorithm>
#include <array>

namespace lisvert {

namespace {

// Where the ten positions lie in "BE 0123.456.789".
constexpr std::array<int, TVatMaskEdit::kPositions> kPositionIndex{3, 4,  5,  6,  8,
                                                                   9, 10, 12, 13, 14};

// ASCII digits only; QChar::isDigit would also accept the digits of other scripts.
bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

TVatMaskEdit::TVatMaskEdit(TUserInterface& ui, QWidget* parent) : QLineEdit(parent), Ui_(ui) {
    // Any character may stand in a position (a stored value), typing admits digits only.
    setInputMask(QStringLiteral("\\B\\E\\ xxxx.xxx.xxx; "));
    // A drop would insert its text past the digit filter, as the mask admits any character.
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

QString TVatMaskEdit::Positions() const {
    // displayText() keeps the blanks of unfilled positions; text() drops them, which would shift
    // the later characters.
    QString shown = displayText();
    QString positions;
    for (int index : kPositionIndex)
        positions += index < shown.size() ? shown[index] : QChar(u' ');
    return positions;
}

// "01234" gives "BE 0123.4  .   "; an eleventh character is dropped. Going by code points makes a
// character beyond U+FFFF one "?" instead of two halves. setText() also clears the modified flag,
// so a loaded value does not count as a change.
void TVatMaskEdit::SetPositions(const QString& text) {
    QString shown = QStringLiteral("BE     .   .   ");
    int i = 0;
    for (char32_t c : text.toUcs4()) {
        if (i == kPositions)
            break;
        QChar ch = c > 0xFFFF ? QChar(u'?') : QChar(static_cast<char16_t>(c));
        shown[kPositionIndex[static_cast<std::size_t>(i++)]] = ch.isPrint() ? ch : QChar(u' ');
    }
    setText(shown);
}

bool TVatMaskEdit::IsComplete() const {
    return !Positions().contains(u' ');
}

void TVatMaskEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (Entered_)
        return;
    Entered_ = true;
    if (!ReEnter_)
        OldText_ = displayText();
    ReEnter_ = false;
}

void TVatMaskEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Another window taking the focus (a message box) is no exit from the field.
    if (IsWindowLevel(event->reason()))
        return;
    // Must precede setFocus() below: focusInEvent returns early while Entered_ is set, and
    // ReEnter_ would then stay set and spoil the next real entry.
    Entered_ = false;
    // An untouched field may be left with blanks, so an incomplete stored value does not trap the
    // user.
    if (isModified() && !IsComplete()) {
        QApplication::beep();
        ReEnter_ = true;
        setFocus(Qt::OtherFocusReason);
        setCursorPosition(kPositionIndex[static_cast<std::size_t>(Positions().indexOf(u' '))]);
        TBoxPlacement clear(this);
        Ui_.ShowError(tr("Invalid input value.  Use escape key to abandon changes").toStdString());
        return;
    }
    if (OnExit)
        OnExit();
}

void TVatMaskEdit::hideEvent(QHideEvent* event) {
    Entered_ = false;
    ReEnter_ = false;
    QLineEdit::hideEvent(event);
}

void TVatMaskEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && isModified() && displayText() != OldText_) {
        // Undoes the change; an Escape with nothing to undo goes on to the dialog.
        setText(OldText_);
        setModified(false);
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        setModified(false);
        event->ignore();
        return;
    }
    // Comes before the base class, whose own paste would insert the clipboard unfiltered.
    if (event->matches(QKeySequence::Paste)) {
        PasteDigits(false);
        event->accept();
        return;
    }
    QString text = event->text();
    bool command = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!command && text.size() == 1 && text[0].isPrint() && !IsDigit(text[0])) {
        QApplication::beep();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TVatMaskEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (!std::all_of(event->commitString().begin(), event->commitString().end(), IsDigit)) {
        event->ignore();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void TVatMaskEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (auto* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
        // Drops the standard paste handler, so that the menu too goes through PasteDigits.
        paste->disconnect();
        connect(paste, &QAction::triggered, this, [this] { PasteDigits(false); });
    }
    menu->popup(event->globalPos());
}

void TVatMaskEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton) {
        if (QGuiApplication::clipboard()->supportsSelection())
            PasteDigits(true);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

// "BE 0123.456.789" pastes as 0123456789. Without a digit nothing is inserted, which also spares
// the selected text that insert() would replace.
void TVatMaskEdit::PasteDigits(bool selection) {
    QString text = QGuiApplication::clipboard()->text(selection ? QClipboard::Selection
                                                                : QClipboard::Clipboard);
    QString digits;
    for (QChar c : text)
        if (IsDigit(c))
            digits += c;
    if (!digits.isEmpty())
        insert(digits);
}

} // namespace lisvert
