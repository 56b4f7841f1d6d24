/*
 * Shows the dialog for the sender's VAT number, name, address, e-mail and phone, checks the input
 * and fills in name and address from a background lookup. Leaving the number field with a valid
 * number and a blank name starts the lookup; its end arrives in LookupFinished, which fills only
 * the fields whose text has not changed since. GaveNothing_ holds a number that brought no result,
 * so that leaving the field again does not repeat the question. ShowLookupState derives the lookup
 * row and the cursor from this state and has to be called after each change to it. Callers set the
 * fields through the setters and read them back, trimmed, through the getters.
 */
#include "sender/VNbrFrm.h"

#include "platform/WindowFont.h"

#include "model/ContactForms.h"
#include "model/Text.h"
#include "sender/BackgroundLookup.h"
#include "sender/BoxPlacement.h"
#include "sender/VatNumber.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <array>
#include <tuple>

namespace lisvert {

namespace {

// How many characters the user may type into each field; a value the program sets may be
// longer (see SetLimitedText).
constexpr int kNameLimit = 32;
constexpr int kStreetLimit = 24;
constexpr int kPostcodeLimit = 4;
constexpr int kTownLimit = 24;
constexpr int kEMailLimit = 44;
constexpr int kPhoneLimit = 24;

// Where the dialog shows on its screen, when it fits there.
constexpr QPoint kDesignedPos(530, 279);

// Q and S convert between the UTF-8 of the program's strings and Qt's UTF-16. Their sizes differ:
// an é is two bytes in a std::string and one unit in a QString. The length is passed because a
// view need not end in a null.
QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string S(const QString& text) {
    return text.toStdString();
}

// Typing limits restrict typing only: a longer text set by the program is kept whole, and the
// user may then shorten it but not lengthen it.
void SetLimitedText(QLineEdit* input, int limit, const QString& text) {
    // The limit comes first, because setText cuts a text to the limit in force. With a limit of
    // 24, a text of 30 raises it to 30 and a text of 10 leaves it at 24.
    input->setMaxLength(std::max(limit, static_cast<int>(text.size())));
    input->setText(text);
}

void ApplyLimit(QLineEdit* input, int limit) {
    // Runs on the user's edits only, not on setText. It lowers a raised limit step by step: a text
    // of 30 shortened to 27 can grow no further than 27, and from 24 down the normal limit holds
    // again.
    QObject::connect(input, &QLineEdit::textEdited, input, [input, limit] {
        input->setMaxLength(std::max(limit, static_cast<int>(input->text().size())));
    });
    input->setMaxLength(limit);
}

bool IsBlank(const QLineEdit* input) {
    return TrimControl(S(input->text())).empty();
}

std::string Trimmed(const QLineEdit* input) {
    // Copied into a string of its own at once, as the text made by S lasts only until the end of
    // this statement.
    return std::string(TrimControl(S(input->text())));
}

QLabel* MakeLabel(QWidget* parent, const char* name, const char* text, QRect geometry) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    return label;
}

// Gives back the type it was given, so a field can be created, named and placed in one expression
// without losing its own class.
template <class E> E* MakeInput(E* input, const char* name, QRect geometry) {
    input->setObjectName(QString::fromLatin1(name));
    input->setGeometry(geometry);
    return input;
}

} // namespace

TVNbrForm::TVNbrForm(TUserInterface& ui, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      Ui_(ui) {
    setObjectName(QStringLiteral("VNbrForm"));
    setWindowTitle(QStringLiteral("Sender data"));
    setFixedSize(386, 317);
    // A first position only; showEvent places the dialog anew for the screen it appears on.
    move(kDesignedPos);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    setFont(WindowFont());

    // Laid out with the English captions; ApplyCaptions puts the Dutch ones in place.
    VatNbrLbl = MakeLabel(this, "VatNbrLbl", "VAT number:", {20, 32, 63, 13});
    ExampleLbl = MakeLabel(this, "ExampleLbl", "(e.g. BE 0123.456.749)", {163, 52, 114, 13});
    InfoLbl = MakeLabel(this, "InfoLbl", "(address data are fetched from the internet if possible)",
                        {20, 88, 301, 13});
    NameLbl = MakeLabel(this, "NameLbl", "Name:", {20, 120, 31, 13});
    StreetLbl = MakeLabel(this, "StreetLbl", "Street and number:", {20, 144, 94, 13});
    CityLbl = MakeLabel(this, "CityLbl", "Postcode and town:", {20, 168, 96, 13});
    EMailLbl = MakeLabel(this, "EMailLbl", "E-mail:", {20, 204, 32, 13});
    PhoneLbl = MakeLabel(this, "PhoneLbl", "Phone:", {20, 228, 34, 13});

    VatNbrEdt = MakeInput(new TVatMaskEdit(ui, this), "VatNbrEdt", {156, 29, 129, 21});
    NameEdt = MakeInput(new QLineEdit(this), "NameEdt", {156, 117, 209, 21});
    StreetEdt = MakeInput(new QLineEdit(this), "StreetEdt", {156, 141, 209, 21});
    PostEdt = MakeInput(new QLineEdit(this), "PostEdt", {156, 165, 37, 21});
    PlaceNEdt = MakeInput(new QLineEdit(this), "PlaceNEdt", {199, 165, 166, 21});
    EMailEdt = MakeInput(new QLineEdit(this), "EMailEdt", {156, 201, 209, 21});
    PhoneEdt = MakeInput(new QLineEdit(this), "PhoneEdt", {156, 225, 209, 21});
    OkBtn = MakeInput(new QPushButton(QStringLiteral("OK"), this), "OkBtn", {156, 272, 75, 25});
    // Declines as the close box does. It takes the focus by Tab only: a click on it is no exit
    // from the field the user is in, whose check would otherwise stop the user from leaving.
    CancelBtn =
        MakeInput(new QPushButton(QStringLiteral("Cancel"), this), "CancelBtn", {240, 272, 75, 25});
    CancelBtn->setFocusPolicy(Qt::TabFocus);
    // Keeps Cancel from becoming the dialog's default button, which Enter would then press.
    CancelBtn->setAutoDefault(false);
    ApplyLimit(NameEdt, kNameLimit);
    ApplyLimit(StreetEdt, kStreetLimit);
    ApplyLimit(PostEdt, kPostcodeLimit);
    ApplyLimit(PlaceNEdt, kTownLimit);
    ApplyLimit(EMailEdt, kEMailLimit);
    ApplyLimit(PhoneEdt, kPhoneLimit);

    // setTabOrder links two widgets at a time, so the loop chains nine of them with eight calls. A
    // new input has to be added here to get its place in the order.
    QWidget* order[] = {VatNbrEdt, NameEdt,  StreetEdt, PostEdt,  PlaceNEdt,
                        EMailEdt,  PhoneEdt, OkBtn,     CancelBtn};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
    // The filter gives these inputs their highlight, the Enter key as Tab and the check on
    // leaving. An input missing from this list gets none of these.
    for (QWidget* input : {static_cast<QWidget*>(VatNbrEdt), static_cast<QWidget*>(NameEdt),
                           static_cast<QWidget*>(StreetEdt), static_cast<QWidget*>(PostEdt),
                           static_cast<QWidget*>(PlaceNEdt), static_cast<QWidget*>(EMailEdt),
                           static_cast<QWidget*>(PhoneEdt)})
        input->installEventFilter(this);

    // The lookup's state, in the free row under the VAT number's example; the buttons take no
    // focus, so that the tab order stays that of the inputs (Escape cancels, Alt+O retries).
    LookupLbl = MakeLabel(this, "LookupLbl", "", {156, 69, 120, 13});
    LookupLbl->setText(tr("Bezig met opzoeken\u2026"));
    // The label needs its final width now, since the cancel button is placed from its right edge
    // further down.
    LookupLbl->adjustSize();
    CancelLookupBtn = new QPushButton(tr("Annuleren"), this);
    CancelLookupBtn->setObjectName(QStringLiteral("CancelLookupBtn"));
    RetryLookupBtn = new QPushButton(tr("&Opnieuw opzoeken"), this);
    RetryLookupBtn->setObjectName(QStringLiteral("RetryLookupBtn"));
    // Makes both buttons look like links: flat, underlined and in the palette's link colour.
    for (QPushButton* button : {CancelLookupBtn, RetryLookupBtn}) {
        button->setFlat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoDefault(false);
        button->setCursor(Qt::PointingHandCursor);
        QFont font = button->font();
        font.setUnderline(true);
        button->setFont(font);
        QPalette palette = button->palette();
        palette.setColor(QPalette::ButtonText, palette.color(QPalette::Link));
        button->setPalette(palette);
        // Measured after the font and text are set, because the hint depends on both.
        button->resize(button->sizeHint().width(), 19);
    }
    // The buttons' texts line up with the label's and the fields'.
    auto textLeft = [](QPushButton* button, int left) {
        QString text = button->text().remove(u'&');
        // A button centres its text, so half the spare width lies to the left of it. For a button
        // 100 wide with a text of 80 the inset is 10; to have the text begin at 156 the button
        // goes to 146. The & only marks the shortcut and is not drawn, so it is left out of the
        // measure.
        int inset = (button->width() - button->fontMetrics().horizontalAdvance(text)) / 2;
        button->move(left - inset, 66);
    };
    textLeft(CancelLookupBtn, LookupLbl->geometry().right() + 12);
    textLeft(RetryLookupBtn, 156);
    for (QWidget* widget :
         {static_cast<QWidget*>(LookupLbl), static_cast<QWidget*>(CancelLookupBtn),
          static_cast<QWidget*>(RetryLookupBtn)})
        widget->hide();
    // Has to exist before the connections below, because ShowLookupState and the edit handler read
    // it. As a child of the dialog it is deleted with it.
    Lookup_ = new TBackgroundLookup(this);
    Lookup_->OnFinished = [this](const TCompanyData& company, const TCompanyLookup& result) {
        LookupFinished(company, result);
    };
    connect(CancelLookupBtn, &QPushButton::clicked, this, &TVNbrForm::CancelLookup);
    connect(RetryLookupBtn, &QPushButton::clicked, this, &TVNbrForm::RetryLookup);
    // Counts the user's edits and not the texts set by the program, so LookupFinished can tell
    // whether the user did anything while the lookup ran.
    for (QLineEdit* input : {static_cast<QLineEdit*>(VatNbrEdt), NameEdt, StreetEdt, PostEdt,
                             PlaceNEdt, EMailEdt, PhoneEdt})
        connect(input, &QLineEdit::textEdited, this, [this] { ++Edits_; });
    // A lookup for a number the user has since changed is of no more use.
    connect(VatNbrEdt, &QLineEdit::textEdited, this, [this] {
        // The lookup was started with "BE" before the digits, so the comparison needs it too. An
        // edit that leads back to the same number lets the lookup go on.
        if (Lookup_->IsRunning() && "BE" + GetVatNbr() != Lookup_->Number()) {
            // Unlike CancelLookup, this does not note the number as one that gave nothing: leaving
            // the field may ask for it again.
            Lookup_->Cancel();
            ShowLookupState();
        }
    });
    // The retry button depends on both the number and the name, so a change to either, typed or
    // set, updates it.
    connect(VatNbrEdt, &QLineEdit::textChanged, this, &TVNbrForm::ShowLookupState);
    connect(NameEdt, &QLineEdit::textChanged, this, &TVNbrForm::ShowLookupState);

    VatNbrEdt->OnExit = [this] { VatNbrEdtExit(); };
    connect(OkBtn, &QPushButton::clicked, this, &TVNbrForm::OkBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TVNbrForm::reject);
    // A press whose focus change was refused (the VAT number field took the focus back) is no
    // click.
    connect(OkBtn, &QPushButton::pressed, this, [this] {
        if (!OkBtn->hasFocus())
            OkBtn->setDown(false);
    });

    FormCreate();
    VatNbrEdt->setFocus();
}

void TVNbrForm::FormCreate() {
    ApplyCaptions();
}

void TVNbrForm::ApplyCaptions() {
    setWindowTitle(tr("Gegevens Verzender"));
    CancelBtn->setText(tr("Annuleren"));
    // QT_TR_NOOP only marks the texts for the translation tools; the call of tr in the loop does
    // the translating.
    const std::pair<QLabel*, const char*> captions[] = {
        {VatNbrLbl, QT_TR_NOOP("BTW-nummer:")},
        {ExampleLbl, QT_TR_NOOP("(b.v. BE 0123.456.749)")},
        {InfoLbl, QT_TR_NOOP("(de adresgegevens worden opgehaald via internet, indien mogelijk)")},
        {NameLbl, QT_TR_NOOP("Naam:")},
        {StreetLbl, QT_TR_NOOP("Straat en nummer:")},
        {CityLbl, QT_TR_NOOP("Postcode en plaatsnaam:")},
        {EMailLbl, QT_TR_NOOP("E-mailadres:")},
        {PhoneLbl, QT_TR_NOOP("Telefoon:")}};
    for (const auto& [label, text] : captions) {
        label->setText(tr(text));
        // The sizes given in the constructor fit the English captions and would cut off longer
        // ones.
        label->adjustSize();
    }
}

// Removes blanks at the end only. A gap between the digits stays, as in "0123 56", so that the
// digits after it do not shift and an incomplete number is not taken for a shorter one.
std::string TVNbrForm::GetVatNbr() const {
    QString positions = VatNbrEdt->Positions();
    while (positions.endsWith(u' '))
        positions.chop(1);
    return S(positions);
}

void TVNbrForm::SetVatNbr(const std::string& value) {
    VatNbrEdt->SetPositions(Q(value));
}

std::string TVNbrForm::GetSndName() const {
    return Trimmed(NameEdt);
}

void TVNbrForm::SetSndName(const std::string& value) {
    SetLimitedText(NameEdt, kNameLimit, Q(value));
    // The hint about fetching the address shows only when no name was set. Typing a name or a
    // finished lookup does not change it.
    InfoLbl->setVisible(TrimControl(value).empty());
}

std::string TVNbrForm::GetSndStreet() const {
    return Trimmed(StreetEdt);
}

void TVNbrForm::SetSndStreet(const std::string& value) {
    SetLimitedText(StreetEdt, kStreetLimit, Q(value));
}

// Joins both fields into one text in which the town starts at the fifth character: "9000" and
// "Gent" give "9000Gent", "12" and "Gent" give "12  Gent". Without a town the postcode is given as
// it is, unpadded.
std::string TVNbrForm::GetSndCity() const {
    std::string postcode = Trimmed(PostEdt);
    std::string town = Trimmed(PlaceNEdt);
    if (!town.empty())
        while (CharCount(postcode) < 4)
            postcode += ' ';
    return postcode + town;
}

void TVNbrForm::SetSndCity(const std::string& value) {
    std::string postcode = CityPostcode(value);
    // Takes off the blanks with which GetSndCity pads a short postcode, so they do not end up in
    // the input and use up its four places.
    while (!postcode.empty() && postcode.back() == ' ')
        postcode.pop_back();
    SetLimitedText(PostEdt, kPostcodeLimit, Q(postcode));
    SetLimitedText(PlaceNEdt, kTownLimit, Q(CityTown(value)));
}

std::string TVNbrForm::GetSndEMail() const {
    return Trimmed(EMailEdt);
}

void TVNbrForm::SetSndEMail(const std::string& value) {
    SetLimitedText(EMailEdt, kEMailLimit, Q(value));
}

std::string TVNbrForm::GetSndPhone() const {
    return Trimmed(PhoneEdt);
}

void TVNbrForm::SetSndPhone(const std::string& value) {
    SetLimitedText(PhoneEdt, kPhoneLimit, Q(value));
}

// Highlights the input that has the focus by giving it the form's tooltip background.
void TVNbrForm::ControlEnter(QLineEdit* input) {
    QPalette palette = input->palette();
    palette.setColor(QPalette::Base, this->palette().color(QPalette::ToolTipBase));
    input->setPalette(palette);
}

void TVNbrForm::ControlExit(QLineEdit* input) {
    QPalette palette = input->palette();
    // The colour comes from the form, since the input's own palette still holds the highlight.
    palette.setColor(QPalette::Base, this->palette().color(QPalette::Base));
    input->setPalette(palette);
}

// Sees the events of the inputs before they do. Returning true keeps an event from the input,
// which happens for Enter only; the focus events are passed on after they have been used here.
bool TVNbrForm::eventFilter(QObject* watched, QEvent* event) {
    auto* input = qobject_cast<QLineEdit*>(watched);
    if (!input)
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        ControlEnter(input);
        break;
    case QEvent::FocusOut:
        // The VAT number field has its own exit handling.
        if (input != VatNbrEdt && !IsWindowLevel(static_cast<QFocusEvent*>(event)->reason())) {
            ControlExit(input);
            if (input == EMailEdt || input == PhoneEdt)
                ContactEdtExit(input);
        }
        break;
    case QEvent::KeyPress:
        if (ControlKeyPress(static_cast<QKeyEvent*>(event)))
            return true;
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

// Enter moves to the next field and Shift+Enter to the previous one. Were the key let through, the
// dialog would answer it by pressing its default button.
bool TVNbrForm::ControlKeyPress(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    focusNextPrevChild(!(event->modifiers() & Qt::ShiftModifier));
    return true;
}

void TVNbrForm::keyPressEvent(QKeyEvent* event) {
    // Escape cancels a lookup that runs; otherwise it declines the dialog, as Annuleren and the
    // close box do. (The VAT number field takes it first to undo a change.)
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (IsLookingUp())
            CancelLookup();
        else
            reject();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TVNbrForm::showEvent(QShowEvent* event) {
    // Each showing asks anew about what the lookup gave nothing for earlier.
    GaveNothing_.reset();
    ShowLookupState();
    // A spontaneous show comes from the window system, for instance when a minimised window is
    // restored; the dialog then stays where the user left it.
    if (!event->spontaneous())
        PlaceOnScreen();
    // Whatever had the focus when the dialog last closed: only the focused input is highlighted.
    for (QLineEdit* input : {static_cast<QLineEdit*>(VatNbrEdt), NameEdt, StreetEdt, PostEdt,
                             PlaceNEdt, EMailEdt, PhoneEdt})
        ControlExit(input);
    // Done after all highlights are off, as the input that keeps the focus may get no new FocusIn
    // event to colour it.
    if (QWidget* focused = focusWidget())
        if (auto* input = qobject_cast<QLineEdit*>(focused))
            ControlEnter(input);
    QDialog::showEvent(event);
}

void TVNbrForm::PlaceOnScreen() {
    QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    // Takes the screen under the middle of the owner's window. When that point is on no screen,
    // the owner's own screen is used, and without an owner the dialog's.
    QScreen* screen = owner ? QGuiApplication::screenAt(owner->frameGeometry().center()) : nullptr;
    if (!screen)
        screen = owner ? owner->screen() : this->screen();
    const QRect area = screen->availableGeometry();
    // The frame is known once a window manager has framed the dialog; before, allow for none.
    const QRect frame = frameGeometry();
    const QSize size = frame.size();
    // The designed position counts from the corner of the screen: on a second screen that starts
    // at 1920, x becomes 1920 + 530 = 2450.
    const QPoint designed = screen->geometry().topLeft() + kDesignedPos;
    // Shifts a start back until the end fits: start 530, length 386 and a high edge of 800 give
    // 414. When the dialog is larger than the area, the low edge wins, so its top left corner
    // stays in view. The callers add 1 because right() and bottom() of a QRect name the last pixel
    // inside it.
    auto fit = [](int start, int length, int low, int high) {
        return std::max(low, std::min(start, high - length));
    };
    // move() places a window's frame.
    move(fit(designed.x(), size.width(), area.left(), area.right() + 1),
         fit(designed.y(), size.height(), area.top(), area.bottom() + 1));
}

void TVNbrForm::Say(QWidget* field, const std::string& text) {
    // Has a name so that it lasts until the message call returns; an unnamed object would be gone
    // before the box appears. The two methods below rely on the same.
    TBoxPlacement clear(field);
    Ui_.ShowMessage(text);
}

void TVNbrForm::SayError(QWidget* field, const std::string& text) {
    TBoxPlacement clear(field);
    Ui_.ShowError(text);
}

void TVNbrForm::SayWithDetails(QWidget* field, const QString& text, const std::string& details) {
    // The details travel with the placement object, as ShowMessage takes the text alone.
    TBoxPlacement clear(field, QString::fromStdString(details));
    Ui_.ShowMessage(text.toStdString());
}

// An empty result means that the form is accepted. Every input other than the e-mail field is
// taken for the phone field, so only these two may be passed. Both the check on leaving and the
// one at OK use it, so they judge alike.
QString TVNbrForm::ContactFormText(const QLineEdit* input) const {
    if (input == EMailEdt)
        return IsAcceptedEMail(S(EMailEdt->text()))
                   ? QString()
                   : tr("Het e-mailadres heeft niet de vorm die INTERVAT aanvaardt: "
                        "naam@bedrijf.be, met alleen letters zonder accenten, cijfers, punten, "
                        "streepjes en liggende streepjes.");
    return IsAcceptedPhone(S(PhoneEdt->text()))
               ? QString()
               : tr("Het telefoonnummer heeft niet de vorm die INTERVAT aanvaardt: hoogstens 20 "
                    "cijfers, met vooraan eventueel een +. Spaties, punten, streepjes en "
                    "haakjes mogen ertussen staan.");
}

void TVNbrForm::ContactEdtExit(QLineEdit* input) {
    // Blank is allowed until OK; a form that INTERVAT refuses is said at once.
    const QString problem = ContactFormText(input);
    if (problem.isEmpty())
        return;
    Say(input, problem.toStdString());
    input->setFocus(Qt::OtherFocusReason);
}

// Stops at the first problem, says it and puts the focus on that field, so the user gets one
// message at a time. With vatOnly the contact fields are left out, as the user may not have
// reached them yet. Name and address are not checked here.
bool TVNbrForm::ValidateFields(bool vatOnly) {
    if (!IsValidVatNumber(GetVatNbr())) {
        Say(VatNbrEdt, tr("Ongeldig BTW-nummer").toStdString());
        VatNbrEdt->setFocus();
        return false;
    }
    if (vatOnly)
        return true;
    const std::tuple<QLineEdit*, QString> required[] = {
        {EMailEdt, tr("Het e-mailadres mag niet leeg zijn.")},
        {PhoneEdt, tr("Het telefoonnummer mag niet leeg zijn.")}};
    for (const auto& [input, blank] : required) {
        // A blank field gets its own message, before its form is looked at.
        const QString problem = IsBlank(input) ? blank : ContactFormText(input);
        if (!problem.isEmpty()) {
            Say(input, problem.toStdString());
            input->setFocus();
            return false;
        }
    }
    return true;
}

bool TVNbrForm::CheckFields(bool vatOnly) {
    // This runs from Qt's signal and focus handling, through which no exception may pass. An error
    // is shown and counts as a failed check, so the dialog does not close on it.
    try {
        return ValidateFields(vatOnly);
    } catch (const std::exception& error) {
        SayError(VatNbrEdt, error.what());
        VatNbrEdt->setFocus();
        return false;
    }
}

void TVNbrForm::OkBtnClick() {
    if (CheckFields(false))
        accept();
}

// Both accept and reject end here, so a lookup is stopped however the dialog closes, and no result
// comes in for a dialog that is gone from the screen. The number is not noted as one that gave
// nothing.
void TVNbrForm::done(int result) {
    if (IsLookingUp())
        Lookup_->Cancel();
    ShowLookupState();
    QDialog::done(result);
}

bool TVNbrForm::IsLookingUp() const {
    return Lookup_->IsRunning();
}

void TVNbrForm::VatNbrEdtExit() {
    ControlExit(VatNbrEdt);
    // An invalid number has already been reported, and the focus set back, by the check itself.
    if (!CheckFields(true))
        return;
    // With a name filled in there is nothing to look up, and the user's data stay as they are.
    if (!IsBlank(NameEdt))
        return;
    // Written in the form given to Start, as it is compared with the lookup's number and with
    // GaveNothing_.
    const std::string number = "BE" + GetVatNbr();
    // Already on its way, or asked before without result: only Opnieuw opzoeken asks again.
    if ((IsLookingUp() && Lookup_->Number() == number) || GaveNothing_ == number)
        return;
    StartLookup();
}

void TVNbrForm::StartLookup() {
    // Taken before the lookup starts: LookupFinished compares the fields with these texts to find
    // those the user changed meanwhile. The order, name, street, postcode and town, has to match
    // the one used there.
    BeforeLookup_ = {NameEdt->text(), StreetEdt->text(), PostEdt->text(), PlaceNEdt->text()};
    FocusBeforeLookup_ = focusWidget();
    // Together with the focus noted above, this decides whether the focus may move to OK at the
    // end.
    EditsBeforeLookup_ = Edits_;
    GaveNothing_.reset();
    try {
        Lookup_->Start("BE" + GetVatNbr(), ViesOptions);
    } catch (const std::exception& error) { // no thread to be had
        // GaveNothing_ is empty at this point, so leaving the number field again makes a new
        // attempt.
        SayError(VatNbrEdt, error.what());
    }
    ShowLookupState();
}

void TVNbrForm::CancelLookup() {
    if (!IsLookingUp())
        return;
    Lookup_->Cancel();
    // A cancelled number is treated as one that gave nothing: leaving the field does not start it
    // again, and the retry button appears while the name is blank.
    GaveNothing_ = Lookup_->Number();
    ShowLookupState();
}

void TVNbrForm::RetryLookup() {
    // Has the same conditions as leaving the number field, except that GaveNothing_ is not
    // consulted; this is the way to ask again for a number that brought nothing.
    if (IsLookingUp() || !CheckFields(true) || !IsBlank(NameEdt))
        return;
    StartLookup();
}

void TVNbrForm::LookupFinished(const TCompanyData& company, const TCompanyLookup& result) {
    const std::string number = Lookup_->Number();
    // A valid number without a name is of no use for the fields and counts as no result too.
    if (!result.Valid || TrimControl(company.Name00).empty()) {
        GaveNothing_ = number;
        // Comes before the message, so that the row no longer says a lookup is running while the
        // box is open.
        ShowLookupState();
        // Only a lookup that failed is explained. When the service did answer but without a usable
        // company, the retry button is the only sign.
        if (result.Failed)
            SayWithDetails(VatNbrEdt, LookupFailureText(result.Failure), result.Details);
        return;
    }
    ShowLookupState();
    // What the service gives is cut to what the user could have typed; a field the user changed
    // while the lookup ran keeps what the user typed.
    const std::tuple<QLineEdit*, const std::string&, int, const QString&> fills[] = {
        {NameEdt, company.Name00, kNameLimit, BeforeLookup_[0]},
        {StreetEdt, company.Strt00, kStreetLimit, BeforeLookup_[1]},
        {PostEdt, company.PostCd, kPostcodeLimit, BeforeLookup_[2]},
        {PlaceNEdt, company.PlaceN, kTownLimit, BeforeLookup_[3]}};
    // Compares texts, not edits: a field changed and then changed back counts as untouched and is
    // filled. A street of 30 characters is cut to 24 before it is set, so its typing limit stays
    // the normal one.
    for (const auto& [input, text, limit, before] : fills)
        if (input->text() == before)
            SetLimitedText(input, limit,
                           Q(CharSubstr(TrimControl(text), 0, static_cast<std::size_t>(limit))));
    // Moves on to OK only if the user neither typed nor went to another field since the start;
    // otherwise the focus would jump away in the middle of the work. Filling the fields above does
    // not raise Edits_.
    if (Edits_ == EditsBeforeLookup_ && focusWidget() == FocusBeforeLookup_)
        OkBtn->setFocus();
}

QString TVNbrForm::LookupFailureText(TViesFailure failure) {
    // There is no default, so a compiler that checks switches can point out a failure kind added
    // later. Kinds that only break off here share the general text at the end.
    switch (failure) {
    case TViesFailure::NoAnswerInTime:
        return tr("VIES antwoordde niet op tijd; vul naam en adres zelf in of probeer het later "
                  "opnieuw.");
    case TViesFailure::NotSecure:
        return tr("Er kon geen beveiligde verbinding met VIES gemaakt worden; vul naam en adres "
                  "zelf in of probeer het later opnieuw.");
    case TViesFailure::Unreadable:
        return tr("Het antwoord van VIES kon niet gelezen worden; vul naam en adres zelf in of "
                  "probeer het later opnieuw.");
    case TViesFailure::ServiceUnavailable:
        return tr("VIES is tijdelijk niet beschikbaar; vul naam en adres zelf in of probeer het "
                  "later opnieuw.");
    case TViesFailure::MemberStateUnavailable:
    case TViesFailure::MemberStateTimeout:
        return tr("De Belgische btw-administratie antwoordt VIES nu niet; vul naam en adres zelf "
                  "in of probeer het later opnieuw.");
    case TViesFailure::MemberStateBusy:
    case TViesFailure::ServiceBusy:
        return tr("VIES krijgt nu te veel vragen; vul naam en adres zelf in of probeer het over "
                  "enkele minuten opnieuw.");
    // The one text that does not advise trying again, since the same question would be put with
    // the same number.
    case TViesFailure::InvalidInput:
        return tr("VIES aanvaardde de vraag over dit btw-nummer niet; vul naam en adres zelf in.");
    case TViesFailure::OtherFault:
        return tr("VIES antwoordde met een fout; vul naam en adres zelf in of probeer het later "
                  "opnieuw.");
    case TViesFailure::None:
    case TViesFailure::Unreachable:
    case TViesFailure::Aborted:
        break;
    }
    return tr("VIES is niet bereikbaar; vul naam en adres zelf in of probeer het later opnieuw.");
}

void TVNbrForm::ShowLookupState() {
    const bool running = IsLookingUp();
    LookupLbl->setVisible(running);
    CancelLookupBtn->setVisible(running);
    // Offered only when nothing runs, the number in the field is the very one that gave nothing,
    // and the name is still blank. An empty GaveNothing_ equals no text, so before any lookup the
    // button stays hidden.
    RetryLookupBtn->setVisible(!running && GaveNothing_ == "BE" + GetVatNbr() && IsBlank(NameEdt));
    // The busy cursor, unlike the wait cursor, shows that the dialog can still be used while the
    // lookup runs.
    if (running)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

} // namespace lisvert
