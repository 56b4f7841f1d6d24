#pragma once

#include "platform/UserInterface.h"
#include "sender/VatCPort.h"
#include "sender/VatMaskEdit.h"

#include <QDialog>
#include <QLineEdit>

#include <array>
#include <optional>
#include <string>

class QLabel;
class QPushButton;

namespace lisvert {

class TBackgroundLookup;

// The Sender Data dialog: VAT number, name, street, postcode and town, e-mail and phone of the
// sender. Leaving the VAT number field checks it and, with a blank name, looks name and address
// up in VIES in the background; leaving the e-mail or phone field checks its form against what
// INTERVAT accepts (blank is let through until OK). OK checks the number, then that the e-mail
// address and the phone number are filled in and of that form. Annuleren, Escape (when no lookup
// runs) and the close box decline the dialog alike, without any check. Messages and errors go
// through the user interface it is given, each box placed clear of the field it is about. The
// dialog shows on the screen of its parent's window.
//
// The lookup: "Bezig met opzoeken…" with Annuleren (or Escape) while it runs; the user may go on
// typing, and closing the dialog breaks it off. Its answer fills name, street, postcode and town,
// each unless the user changed that field since the lookup began, and moves the focus to OK
// unless the user typed or moved the focus meanwhile. A failure is said as a sentence, its
// technical text (the address asked, the library's text or the service's fault) behind the
// box's Details. A lookup that failed, found no name or was cancelled is not repeated when the
// focus leaves the field again with the same number (a changed number is looked up); "Opnieuw
// opzoeken" asks again.
class TVNbrForm : public QDialog {
    Q_OBJECT

public:
    explicit TVNbrForm(TUserInterface& ui, QWidget* parent = nullptr);

    // The getters of name, street, city, e-mail and phone give the texts with blanks and control
    // characters cut at both ends (the city: postcode and town each), as the settings file keeps
    // them, so that a run uses what a later run reads back.
    std::string GetVatNbr() const;
    void SetVatNbr(const std::string& value);
    std::string GetSndName() const;
    // Also shows InfoLbl exactly when the name is blank.
    void SetSndName(const std::string& value);
    std::string GetSndStreet() const;
    void SetSndStreet(const std::string& value);
    // Postcode and town joined; a postcode shorter than four characters is padded with blanks
    // to four when a town follows, so that the split at character 5 finds the town again.
    std::string GetSndCity() const;
    // Characters 1 to 4 (trailing blanks cut) to the postcode, 5 to 36 (trimmed) to the town.
    void SetSndCity(const std::string& value);
    std::string GetSndEMail() const;
    void SetSndEMail(const std::string& value);
    std::string GetSndPhone() const;
    void SetSndPhone(const std::string& value);

    // Where the company lookup asks.
    TViesOptions ViesOptions;

    // A lookup runs in the background.
    bool IsLookingUp() const;

    // Also breaks off a lookup in flight.
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Moves the dialog wholly onto the screen of its parent's window, at its designed position
    // on that screen where it fits there.
    void PlaceOnScreen();
    // A message box, or an error box, placed clear of field.
    void Say(QWidget* field, const std::string& text);
    void SayError(QWidget* field, const std::string& text);
    // A message box placed clear of field, with details behind its Details button.
    void SayWithDetails(QWidget* field, const QString& text, const std::string& details);
    // The sentence the user reads when a lookup failed so.
    static QString LookupFailureText(TViesFailure failure);

    void StartLookup();
    void CancelLookup();
    void RetryLookup();
    void LookupFinished(const TCompanyData& company, const TCompanyLookup& result);
    // Shows "Bezig met opzoeken…" and Annuleren while a lookup runs, "Opnieuw opzoeken" while
    // the number in the field is one whose lookup gave nothing and the name is blank.
    void ShowLookupState();

    void FormCreate();
    void ApplyCaptions();
    void ControlEnter(QLineEdit* input);
    void ControlExit(QLineEdit* input);
    void VatNbrEdtExit();
    // Leaving the e-mail or phone field: a form INTERVAT refuses is said, and the focus stays.
    void ContactEdtExit(QLineEdit* input);
    // Why INTERVAT refuses the e-mail or phone field's text as it stands; empty when it does
    // not (a blank text included).
    QString ContactFormText(const QLineEdit* input) const;
    // True when the key was Enter and moved the focus.
    bool ControlKeyPress(QKeyEvent* event);
    void OkBtnClick();
    bool ValidateFields(bool vatOnly);
    // ValidateFields, with an unreadable number's conversion error shown in the error box.
    bool CheckFields(bool vatOnly);

    TUserInterface& Ui_;
    QLabel* VatNbrLbl = nullptr;
    QLabel* ExampleLbl = nullptr;
    QLabel* InfoLbl = nullptr;
    QLabel* NameLbl = nullptr;
    QLabel* StreetLbl = nullptr;
    QLabel* CityLbl = nullptr;
    QLabel* EMailLbl = nullptr;
    QLabel* PhoneLbl = nullptr;
    TVatMaskEdit* VatNbrEdt = nullptr;
    QLineEdit* NameEdt = nullptr;
    QLineEdit* StreetEdt = nullptr;
    QLineEdit* PostEdt = nullptr;
    QLineEdit* PlaceNEdt = nullptr;
    QLineEdit* EMailEdt = nullptr;
    QLineEdit* PhoneEdt = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QLabel* LookupLbl = nullptr;
    QPushButton* CancelLookupBtn = nullptr;
    QPushButton* RetryLookupBtn = nullptr;

    TBackgroundLookup* Lookup_ = nullptr;
    // The number whose last lookup failed, found no name or was cancelled.
    std::optional<std::string> GaveNothing_;
    // When the running lookup began: name, street, postcode and town, where the focus was, and
    // the count of edits the user had made.
    std::array<QString, 4> BeforeLookup_;
    QWidget* FocusBeforeLookup_ = nullptr;
    unsigned EditsBeforeLookup_ = 0;
    unsigned Edits_ = 0; // texts the user changed in the inputs
};

} // namespace lisvert
