#include "sender/VNbrFrm.h"

#include "platform/WindowFont.h"

#include "model/Text.h"
#include "sender/VatNumber.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <algorithm>
#include <array>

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

QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string S(const QString& text) {
    return text.toStdString();
}

// Where the ten positions lie in "BE 0123.456.789".
constexpr std::array<int, TVatMaskEdit::kPositions> kPositionIndex{3, 4,  5,  6,  8,
                                                                   9, 10, 12, 13, 14};

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool IsWindowLevel(Qt::FocusReason reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

// Typing limits restrict typing only: a longer text set by the program is kept whole, and the
// user may then shorten it but not lengthen it.
void SetLimitedText(QLineEdit* input, int limit, const QString& text) {
    input->setMaxLength(std::max(limit, static_cast<int>(text.size())));
    input->setText(text);
}

void ApplyLimit(QLineEdit* input, int limit) {
    QObject::connect(input, &QLineEdit::textEdited, input, [input, limit] {
        input->setMaxLength(std::max(limit, static_cast<int>(input->text().size())));
    });
    input->setMaxLength(limit);
}

bool IsBlank(const QLineEdit* input) {
    return TrimControl(S(input->text())).empty();
}

QLabel* MakeLabel(QWidget* parent, const char* name, const char* text, QRect geometry) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    return label;
}

template <class E> E* MakeInput(E* input, const char* name, QRect geometry) {
    input->setObjectName(QString::fromLatin1(name));
    input->setGeometry(geometry);
    return input;
}

} // namespace

// ---- the masked VAT number field ----

TVatMaskEdit::TVatMaskEdit(TUserInterface& ui, QWidget* parent) : QLineEdit(parent), Ui_(ui) {
    // Any character may stand in a position (a stored value), typing admits digits only.
    setInputMask(QStringLiteral("\\B\\E\\ xxxx.xxx.xxx; "));
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

QString TVatMaskEdit::Positions() const {
    QString shown = displayText();
    QString positions;
    for (int index : kPositionIndex)
        positions += index < shown.size() ? shown[index] : QChar(u' ');
    return positions;
}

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
    Entered_ = false;
    if (isModified() && !IsComplete()) {
        QApplication::beep();
        ReEnter_ = true;
        setFocus(Qt::OtherFocusReason);
        setCursorPosition(kPositionIndex[static_cast<std::size_t>(Positions().indexOf(u' '))]);
        Ui_.ShowError("Invalid input value.  Use escape key to abandon changes");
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
    if (event->key() == Qt::Key_Escape) {
        if (isModified()) {
            setText(OldText_);
            setModified(false);
        }
        event->accept(); // the dialog has no Cancel button: Escape never closes it
        return;
    }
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

// ---- the dialog ----

TVNbrForm::TVNbrForm(TUserInterface& ui, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      Ui_(ui) {
    setObjectName(QStringLiteral("VNbrForm"));
    setWindowTitle(QStringLiteral("Sender data"));
    setFixedSize(386, 317);
    move(530, 279);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    setFont(WindowFont());

    // Laid out with the English captions; ApplyCaptions puts the Dutch ones in place.
    VatNbrLbl = MakeLabel(this, "VatNbrLbl", "VAT number:", {20, 32, 63, 13});
    ExampleLbl = MakeLabel(this, "ExampleLbl", "(e.g. BE 0123.456.789)", {163, 52, 114, 13});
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
    ApplyLimit(NameEdt, kNameLimit);
    ApplyLimit(StreetEdt, kStreetLimit);
    ApplyLimit(PostEdt, kPostcodeLimit);
    ApplyLimit(PlaceNEdt, kTownLimit);
    ApplyLimit(EMailEdt, kEMailLimit);
    ApplyLimit(PhoneEdt, kPhoneLimit);

    QWidget* order[] = {VatNbrEdt, NameEdt,  StreetEdt, PostEdt,
                        PlaceNEdt, EMailEdt, PhoneEdt,  OkBtn};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
    for (QWidget* input : {static_cast<QWidget*>(VatNbrEdt), static_cast<QWidget*>(NameEdt),
                           static_cast<QWidget*>(StreetEdt), static_cast<QWidget*>(PostEdt),
                           static_cast<QWidget*>(PlaceNEdt), static_cast<QWidget*>(EMailEdt),
                           static_cast<QWidget*>(PhoneEdt)})
        input->installEventFilter(this);

    VatNbrEdt->OnExit = [this] { VatNbrEdtExit(); };
    connect(OkBtn, &QPushButton::clicked, this, &TVNbrForm::OkBtnClick);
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
    setWindowTitle(QStringLiteral("Gegevens Verzender"));
    const std::pair<QLabel*, const char*> captions[] = {
        {VatNbrLbl, "BTW-nummer:"},
        {ExampleLbl, "(b.v. BE 0123.456.789)"},
        {InfoLbl, "(de adresgegevens worden opgehaald via internet, indien mogelijk)"},
        {NameLbl, "Naam:"},
        {StreetLbl, "Straat en nummer:"},
        {CityLbl, "Postcode en plaatsnaam:"},
        {EMailLbl, "E-mailadres:"},
        {PhoneLbl, "Telefoon:"}};
    for (const auto& [label, text] : captions) {
        label->setText(QString::fromUtf8(text));
        label->adjustSize();
    }
}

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
    return S(NameEdt->text());
}

void TVNbrForm::SetSndName(const std::string& value) {
    SetLimitedText(NameEdt, kNameLimit, Q(value));
    InfoLbl->setVisible(TrimControl(value).empty());
}

std::string TVNbrForm::GetSndStreet() const {
    return S(StreetEdt->text());
}

void TVNbrForm::SetSndStreet(const std::string& value) {
    SetLimitedText(StreetEdt, kStreetLimit, Q(value));
}

std::string TVNbrForm::GetSndCity() const {
    QString postcode = PostEdt->text();
    QString town = PlaceNEdt->text();
    if (!town.isEmpty() && postcode.size() < 4)
        postcode = postcode.leftJustified(4, u' ');
    return S(postcode + town);
}

void TVNbrForm::SetSndCity(const std::string& value) {
    std::string postcode = CityPostcode(value);
    while (!postcode.empty() && postcode.back() == ' ')
        postcode.pop_back();
    SetLimitedText(PostEdt, kPostcodeLimit, Q(postcode));
    SetLimitedText(PlaceNEdt, kTownLimit, Q(CityTown(value)));
}

std::string TVNbrForm::GetSndEMail() const {
    return S(EMailEdt->text());
}

void TVNbrForm::SetSndEMail(const std::string& value) {
    SetLimitedText(EMailEdt, kEMailLimit, Q(value));
}

std::string TVNbrForm::GetSndPhone() const {
    return S(PhoneEdt->text());
}

void TVNbrForm::SetSndPhone(const std::string& value) {
    SetLimitedText(PhoneEdt, kPhoneLimit, Q(value));
}

void TVNbrForm::ControlEnter(QLineEdit* input) {
    QPalette palette = input->palette();
    palette.setColor(QPalette::Base, this->palette().color(QPalette::ToolTipBase));
    input->setPalette(palette);
}

void TVNbrForm::ControlExit(QLineEdit* input) {
    QPalette palette = input->palette();
    palette.setColor(QPalette::Base, this->palette().color(QPalette::Base));
    input->setPalette(palette);
}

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
        if (input != VatNbrEdt && !IsWindowLevel(static_cast<QFocusEvent*>(event)->reason()))
            ControlExit(input);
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

bool TVNbrForm::ControlKeyPress(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    focusNextPrevChild(!(event->modifiers() & Qt::ShiftModifier));
    return true;
}

void TVNbrForm::keyPressEvent(QKeyEvent* event) {
    // No Cancel button: Escape does not close the dialog, only the close box does.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TVNbrForm::showEvent(QShowEvent* event) {
    // Whatever had the focus when the dialog last closed: only the focused input is highlighted.
    for (QLineEdit* input : {static_cast<QLineEdit*>(VatNbrEdt), NameEdt, StreetEdt, PostEdt,
                             PlaceNEdt, EMailEdt, PhoneEdt})
        ControlExit(input);
    if (QWidget* focused = focusWidget())
        if (auto* input = qobject_cast<QLineEdit*>(focused))
            ControlEnter(input);
    QDialog::showEvent(event);
}

bool TVNbrForm::ValidateFields(bool vatOnly) {
    if (!IsValidVatNumber(GetVatNbr())) {
        Ui_.ShowMessage("Ongeldig BTW-nummer");
        VatNbrEdt->setFocus();
        return false;
    }
    if (vatOnly)
        return true;
    if (IsBlank(EMailEdt)) {
        Ui_.ShowMessage("Mag niet leeg zijn");
        EMailEdt->setFocus();
        return false;
    }
    if (IsBlank(PhoneEdt)) {
        Ui_.ShowMessage("Mag niet leeg zijn");
        PhoneEdt->setFocus();
        return false;
    }
    return true;
}

bool TVNbrForm::CheckFields(bool vatOnly) {
    try {
        return ValidateFields(vatOnly);
    } catch (const std::exception& error) {
        Ui_.ShowError(error.what());
        VatNbrEdt->setFocus();
        return false;
    }
}

void TVNbrForm::OkBtnClick() {
    if (CheckFields(false))
        accept();
}

void TVNbrForm::VatNbrEdtExit() {
    ControlExit(VatNbrEdt);
    if (!CheckFields(true))
        return;
    if (IsBlank(NameEdt))
        try {
            TWaitCursor wait(Ui_);
            TCompanyData company;
            if (FetchCompanyData("BE" + GetVatNbr(), company, Ui_, ViesOptions) &&
                !TrimControl(company.Name00).empty()) {
                // What the service gives is cut to what the user could have typed.
                auto fill = [](QLineEdit* input, const std::string& text, int limit) {
                    SetLimitedText(
                        input, limit,
                        Q(CharSubstr(TrimControl(text), 0, static_cast<std::size_t>(limit))));
                };
                fill(NameEdt, company.Name00, kNameLimit);
                fill(StreetEdt, company.Strt00, kStreetLimit);
                fill(PostEdt, company.PostCd, kPostcodeLimit);
                fill(PlaceNEdt, company.PlaceN, kTownLimit);
                OkBtn->setFocus();
            }
        } catch (const std::exception& error) {
            Ui_.ShowError(error.what());
        }
}

} // namespace lisvert
