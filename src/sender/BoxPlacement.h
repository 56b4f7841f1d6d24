#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <vector>

namespace lisvert {

// While it lives, every message box that opens is placed so that it leaves field in sight: just
// below it, else just above it, centred on the field's window and wholly on the field's screen;
// given details, a box without details of its own holds them behind its Details button. It
// works on the box whoever shows it (the user interface the dialog was given), so a dialog's
// checks keep reporting through that interface.
//
//     TBoxPlacement clear(EMailEdt);
//     Ui_.ShowMessage("Het e-mailadres mag niet leeg zijn.");
class TBoxPlacement : public QObject {
public:
    explicit TBoxPlacement(QWidget* field, QString details = {});
    ~TBoxPlacement() override;
    TBoxPlacement(const TBoxPlacement&) = delete;
    TBoxPlacement& operator=(const TBoxPlacement&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place(QWidget* box);

    QPointer<QWidget> Field_;
    QString Details_;
    std::vector<QPointer<QWidget>> Boxes_; // placed, and placed again when they change size
};

} // namespace lisvert
