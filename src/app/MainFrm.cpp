#include "app/MainFrm.h"

#include "app/OverviewFrm.h"
#include "app/Translation.h"
#include "model/Errors.h"
#include "model/Tr.h"
#include "model/WorkBeside.h"
#include "platform/WindowFont.h"

#include "sender/VNbrFrm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QMouseEvent>
#include <QMovie>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTimer>
#include <QTreeView>
#include <QUrl>

#include <algorithm>
#include <exception>

#include <utility>

// The pictures live in a static library, whose resources must be registered explicitly.
static void InitPictures() {
    Q_INIT_RESOURCE(lisvert);
}

namespace lisvert {

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int x, int y) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(x, y);
    label->adjustSize();
    return label;
}

QLabel* MakeStepNumber(QWidget* parent, const char* name, char16_t digit, int x, int y) {
    auto* label = MakeLabel(parent, name, QString(QChar(digit)), x, y);
    QFont font = label->font();
    font.setPixelSize(19);
    label->setFont(font);
    label->setGeometry(x, y, 17, 21);
    return label;
}

QPushButton* MakePictureButton(QWidget* parent, const char* name, const QIcon& icon, int iconSize,
                               int x) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(icon);
    button->setIconSize(QSize(iconSize, iconSize));
    button->setGeometry(x, 109, 75, 69);
    return button;
}

} // namespace

TMainForm::TMainForm(std::string settingsPath, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      State_(UiBridge_, std::move(settingsPath)) {
    InitPictures();
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Ferrow Lisvert"));
    // The program's icon, as the desktop entry shows it; the Sender Data dialog takes it too.
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/lisvert-%1.png").arg(size), QSize(size, size));
    setWindowIcon(icon);
    setFixedSize(428, 275);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    setFont(WindowFont());

    TopPnl = new QWidget(this);
    TopPnl->setObjectName(QStringLiteral("TopPnl"));
    TopPnl->setGeometry(0, 0, 428, 10);

    GIFImage = new QLabel(this);
    GIFImage->setObjectName(QStringLiteral("GIFImage"));
    GIFImage->setGeometry(0, 10, kBannerWidth, kBannerHeight);
    GIFImage->setAlignment(Qt::AlignCenter);
    GIFImage->setAttribute(Qt::WA_TranslucentBackground);
    GIFImage->setCursor(Qt::PointingHandCursor);
    GIFImage->installEventFilter(this);

    OpenBtn = MakePictureButton(this, "OpenBtn", QIcon(QStringLiteral(":/open.png")), 28, 48);
    QIcon saveIcon(QStringLiteral(":/save.png"));
    saveIcon.addFile(QStringLiteral(":/save_disabled.png"), QSize(), QIcon::Disabled);
    SaveBtn = MakePictureButton(this, "SaveBtn", saveIcon, 28, 172);
    SaveBtn->setEnabled(false);
    ExitBtn = MakePictureButton(this, "ExitBtn", QIcon(QStringLiteral(":/exit.png")), 24, 296);
    for (QPushButton* button : {OpenBtn, SaveBtn, ExitBtn})
        button->installEventFilter(this);
    setTabOrder(OpenBtn, SaveBtn);
    setTabOrder(SaveBtn, ExitBtn);

    // Laid out with the English captions; ApplyCaptions puts the Dutch ones in place.
    OpenNumLbl = MakeStepNumber(this, "OpenNumLbl", u'\u2776', 54, 181);
    OpenLbl = MakeLabel(this, "OpenLbl", QStringLiteral("Open"), 77, 184);
    SaveNumLbl = MakeStepNumber(this, "SaveNumLbl", u'\u2777', 178, 181);
    SaveLbl = MakeLabel(this, "SaveLbl", QStringLiteral("Save"), 201, 184);
    ExitNumLbl = MakeStepNumber(this, "ExitNumLbl", u'\u2778', 302, 181);
    ExitLbl = MakeLabel(this, "ExitLbl", QStringLiteral("Exit"), 325, 184);
    StatusLbl = MakeLabel(this, "StatusLbl", QStringLiteral("Status"), 48, 217);

    StatusTxt = new QLabel(this);
    StatusTxt->setObjectName(QStringLiteral("StatusTxt"));
    StatusTxt->setGeometry(48, 232, 323, 21);
    StatusTxt->setFrameStyle(QFrame::Box | QFrame::Plain);
    StatusTxt->setFocusPolicy(Qt::NoFocus);
    StatusTxt->installEventFilter(this);

    // Right of the status line, where nothing else stands: how far an Open or Save is.
    ProgressLbl = new QLabel(this);
    ProgressLbl->setObjectName(QStringLiteral("ProgressLbl"));
    ProgressLbl->setGeometry(374, 232, 50, 21);
    ProgressLbl->setAlignment(Qt::AlignCenter);
    ProgressLbl->hide();

    OverviewShortcut = new QShortcut(OverviewKey(), this);
    connect(OverviewShortcut, &QShortcut::activated, this, [this] { OpenOverview(); });

    connect(OpenBtn, &QPushButton::clicked, this, &TMainForm::OpenBtnClick);
    connect(SaveBtn, &QPushButton::clicked, this, &TMainForm::SaveBtnClick);
    connect(ExitBtn, &QPushButton::clicked, this, &TMainForm::ExitBtnClick);

    FormCreate();

    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect area = screen->availableGeometry();
        move(area.center() - rect().center());
    }
    OpenBtn->setFocus();
}

TMainForm::~TMainForm() {
    // The overview reviews the run state on a thread of its own and waits for it when it goes:
    // it must go while the run state is still there, not with the window's children after it.
    delete Overview.data();
}

QString BannerFile(const std::string& language, qreal pixelRatio) {
    // A screen scaled above 100 % gets the picture drawn at twice the size, which it shows
    // smaller, not the small one made larger (blurred).
    const QString scale = pixelRatio > 1 ? QStringLiteral("@2x") : QString();
    QString banner =
        QStringLiteral(":/banner_%1%2.gif").arg(QString::fromStdString(language), scale);
    if (!QFile::exists(banner))
        banner = QStringLiteral(":/banner%1.gif").arg(scale);
    return banner;
}

void TMainForm::FormCreate() {
    // The banner says what Lisvert does in the user's language; Dutch is banner.gif.
    const qreal ratio = devicePixelRatioF();
    Banner = new QMovie(BannerFile(CurrentLanguage(), ratio), QByteArray(), this);
    if (ratio > 1) {
        // Each frame as a picture of that many pixels per point: the label shows it at the
        // banner's size in points.
        connect(Banner, &QMovie::frameChanged, GIFImage, [this] {
            QPixmap frame = Banner->currentPixmap();
            frame.setDevicePixelRatio(frame.width() / static_cast<qreal>(kBannerWidth));
            GIFImage->setPixmap(frame);
        });
    } else {
        GIFImage->setMovie(Banner);
    }
    Banner->start();
    ApplyCaptions();
}

void TMainForm::ApplyCaptions() {
    const std::pair<QLabel*, const char*> captions[] = {{StatusLbl, QT_TR_NOOP("Status:")},
                                                        {OpenLbl, QT_TR_NOOP("Openen")},
                                                        {SaveLbl, QT_TR_NOOP("Opslaan")},
                                                        {ExitLbl, QT_TR_NOOP("Verlaten")}};
    for (const auto& [label, text] : captions) {
        label->setText(tr(text));
        label->adjustSize();
    }
    // Screen readers name the picture buttons as their captions do.
    OpenBtn->setAccessibleName(OpenLbl->text());
    SaveBtn->setAccessibleName(SaveLbl->text());
    ExitBtn->setAccessibleName(ExitLbl->text());
}

void TMainForm::Guarded(const std::function<void()>& action) {
    try {
        action();
    } catch (const EOperationStopped&) {
        // The user closed the window: nothing to say.
    } catch (const std::exception& error) {
        ShowError(error.what());
    }
}

void TMainForm::RunBeside(const std::function<void()>& work) {
    Busy_ = true;
    Stop_ = std::stop_source();
    State_.Stop = Stop_.get_token();
    WorkClock_.start();
    setCursor(Qt::WaitCursor);
    OverviewShortcut->setEnabled(false);

    QEventLoop loop;
    TTaskBeside worker([&] {
        // After everything the work handed to this thread, however it ends.
        struct TQuit {
            QEventLoop& Loop;
            ~TQuit() { QMetaObject::invokeMethod(&Loop, &QEventLoop::quit, Qt::QueuedConnection); }
        } quit{loop};
        if (BeforeWork)
            BeforeWork();
        work();
    });
    loop.exec();
    std::exception_ptr failure;
    try {
        worker.Wait();
    } catch (...) {
        failure = std::current_exception();
    }

    Busy_ = false;
    State_.Stop = {};
    unsetCursor();
    OverviewShortcut->setEnabled(true);
    SetProgress(-1);
    if (CloseWhenDone_)
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    if (failure)
        std::rethrow_exception(failure);
}

void TMainForm::Open(const std::function<bool()>& flow) {
    if (Busy_)
        return;
    Guarded([&] {
        bool read = false;
        RunBeside([&] { read = flow(); });
        if (read && !CloseWhenDone_) {
            SaveBtn->setEnabled(true);
            SaveBtn->setFocus();
        }
    });
    UpdateOverviewLink();
}

void TMainForm::OpenBtnClick() {
    Open([this] { return State_.OpenBtnClick(); });
}

void TMainForm::OpenFiles(const std::vector<std::string>& files) {
    Open([&] { return State_.OpenFiles(files); });
}

void TMainForm::ShowAndOpen(std::vector<std::string> files) {
    FilesToOpen_ = std::move(files);
    show();
    // A window already on the screen gets no paint from show(): ask for one.
    update();
}

void TMainForm::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (FilesToOpen_.empty())
        return;
    // Read once this paint has reached the screen, so the user sees the window while the files
    // are read and the messages and dialogs of the Open come over it.
    QTimer::singleShot(0, this,
                       [this, files = std::exchange(FilesToOpen_, {})] { OpenFiles(files); });
}

void TMainForm::SaveBtnClick() {
    if (Busy_)
        return;
    Guarded([this] {
        bool saved = false;
        RunBeside([&] { saved = State_.SaveBtnClick(); });
        if (saved)
            ExitBtn->setFocus();
    });
    UpdateOverviewLink();
}

void TMainForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || FocusFrameShown_)
        return;
    // The focus frame shows from the start, not only after the first Tab: once the activation
    // has put the focus back (which takes the frame away), as if the focus had come by key.
    FocusFrameShown_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            setAttribute(Qt::WA_KeyboardFocusChange);
            update();
        },
        Qt::QueuedConnection);
}

void TMainForm::closeEvent(QCloseEvent* event) {
    if (!Busy_) {
        QWidget::closeEvent(event);
        return;
    }
    // Asks nothing: the work stops at its next safe point, and the window closes then.
    CloseWhenDone_ = true;
    Stop_.request_stop();
    event->ignore();
}

void TMainForm::SetProgress(int percent) {
    // Only work that takes longer than a moment shows how far it is.
    constexpr qint64 kMomentMs = 300;
    if (percent < 0 || !Busy_) {
        ProgressLbl->hide();
        return;
    }
    if (WorkClock_.elapsed() < kMomentMs)
        return;
    ProgressLbl->setText(QStringLiteral("%1 %").arg(percent));
    ProgressLbl->show();
}

void TMainForm::HideProgressWhileAsking() {
    // The work waits for the answer: a percentage beside the question would pass for work
    // going on. The next step of the work shows it again.
    ProgressLbl->hide();
}

QKeySequence TMainForm::OverviewKey() {
    return QKeySequence(Qt::CTRL | Qt::Key_L);
}

void TMainForm::UpdateOverviewLink() {
    // Only between two pieces of work: the model is not being read into meanwhile.
    OverviewLink_ = State_.DeclList.Count() > 0;
    if (OverviewLink_)
        StatusTxt->setCursor(Qt::PointingHandCursor);
    else
        StatusTxt->unsetCursor();
    ShowStatus();
}

void TMainForm::ShowStatus() {
    // A path that does not fit loses the middle of its folders: its file name and what
    // follows it (" aangemaakt.") stay.
    const QFontMetrics metrics = StatusTxt->fontMetrics();
    const int room = StatusTxt->contentsRect().width() - 2 * StatusTxt->margin() - 4;
    QString shown = StatusText_;
    if (metrics.horizontalAdvance(shown) > room) {
        const qsizetype slash =
            std::max(StatusText_.lastIndexOf(u'/'), StatusText_.lastIndexOf(u'\\'));
        const QString tail = slash >= 0 ? StatusText_.mid(slash) : QString();
        const int headRoom = room - metrics.horizontalAdvance(tail);
        if (slash > 0 && headRoom > metrics.horizontalAdvance(QStringLiteral("/\u2026/")))
            shown = metrics.elidedText(StatusText_.left(slash), Qt::ElideMiddle, headRoom) + tail;
        else
            shown = metrics.elidedText(StatusText_, Qt::ElideMiddle, room);
    }
    StatusTxt->setText(shown);
    QStringList tip;
    if (shown != StatusText_)
        tip << StatusText_;
    if (OverviewLink_)
        tip << tr("Klik om het overzicht te openen (%1)")
                   .arg(OverviewKey().toString(QKeySequence::NativeText));
    StatusTxt->setToolTip(tip.join(u'\n'));
}

TOverviewForm* TMainForm::OpenOverview() {
    if (State_.DeclList.Count() == 0)
        return nullptr;
    if (Overview) {
        Overview->raise();
        Overview->activateWindow();
        return Overview;
    }
    Guarded([this] {
        TWaitCursor wait(*this);
        Overview = new TOverviewForm(State_, this);
        Overview->setAttribute(Qt::WA_DeleteOnClose);
        Overview->show();
    });
    return Overview;
}

void TMainForm::ExitBtnClick() {
    close();
}

void TMainForm::GIFImageClick() {
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(kMakerSite)));
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // While work runs beside the window, what the user gives it is dropped.
        if (Busy_)
            return true;
        break;
    default:
        break;
    }
    if (event->type() == QEvent::KeyPress) {
        // Enter presses the picture button that has the focus, as Space does.
        auto* key = static_cast<QKeyEvent*>(event);
        auto* button = qobject_cast<QPushButton*>(watched);
        if (button && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            key->modifiers() == Qt::NoModifier) {
            button->animateClick();
            return true;
        }
    }
    if (watched == GIFImage && event->type() == QEvent::MouseButtonRelease) {
        GIFImageClick();
        return true;
    }
    if (watched == StatusTxt && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        State_.DeclList.Count() > 0) {
        OpenOverview();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TMainForm::SetStatus(const std::string& text) {
    StatusText_ = Q(text);
    ShowStatus();
    StatusTxt->repaint();
}

void TMainForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (StatusTxt)
        ShowStatus();
}

QWidget* TMainForm::BoxParent() {
    // Over the dialog that asked (the Sender Data dialog), else over the main window.
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : this;
}

void TMainForm::ShowMessage(const std::string& text) {
    HideProgressWhileAsking();
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Lisvert"), Q(text), QMessageBox::Ok, this);
    box.exec();
}

void TMainForm::ShowError(const std::string& text) {
    HideProgressWhileAsking();
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Lisvert"), Q(text), QMessageBox::Ok,
                    BoxParent());
    box.exec();
}

std::vector<std::string> TMainForm::AskOpenFileNames() {
    QFileDialog dialog(this, tr("Open VAT file"));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setOption(QFileDialog::ReadOnly, false);
    // First every kind of listing the readers take, so that none is hidden at the start.
    dialog.setNameFilters({tr("Listings (*.txt *.sdf *.xml)"), tr("TXT File (*.txt)"),
                           tr("SDF File (*.sdf)"), tr("XML File (*.xml)"), tr("All Files (*)")});
    dialog.setSizeGripEnabled(true);
    // Room for long names, and the size, kind and date of each file shown whole.
    dialog.resize(dialog.sizeHint().expandedTo(QSize(800, 480)));
    if (auto* details = dialog.findChild<QTreeView*>())
        for (int column = 1; column < details->header()->count(); ++column)
            details->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    // The places on the left whole too ("Ordinateur" in French).
    auto* places = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    auto* split = dialog.findChild<QSplitter*>(QStringLiteral("splitter"));
    if (places && split && split->count() == 2) {
        int widest = 0;
        for (int row = 0; row < places->model()->rowCount(); ++row)
            widest =
                std::max(widest, places->sizeHintForIndex(places->model()->index(row, 0)).width());
        const int room = widest + places->frameWidth() * 2 +
                         places->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        const QList<int> sizes = split->sizes();
        if (sizes[0] < room)
            split->setSizes({room, sizes[0] + sizes[1] - room});
    }
    std::vector<std::string> files;
    // A name typed into the name field is read whatever the filter shows: the filter only
    // narrows the list, and the readers decide by the contents.
    if (dialog.exec() == QDialog::Accepted)
        for (const QString& file : dialog.selectedFiles())
            files.push_back(QDir::toNativeSeparators(file).toStdString());
    return files;
}

std::optional<std::string> TMainForm::AskSaveFileName(const TSaveDialogSetup& setup) {
    QFileDialog dialog(this, Q(setup.Title));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(Q(setup.DefaultExt));
    QStringList filters;
    for (const std::string& filter : setup.Filters)
        filters << Q(filter);
    dialog.setNameFilters(filters);
    if (!setup.Folder.empty())
        dialog.setDirectory(Q(setup.Folder));
    dialog.selectFile(Q(setup.FileName));
    dialog.setSizeGripEnabled(true);
    // The question before replacing a file is the program's own: the toolkit's would carry the
    // dialog's long title in a narrow box, where it is cut off.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        const QString chosen = dialog.selectedFiles().front();
        if (!QFileInfo::exists(chosen) || ConfirmReplace(chosen))
            return QDir::toNativeSeparators(chosen).toStdString();
        // No: the dialog again, with the name chosen.
        dialog.selectFile(chosen);
    }
}

bool TMainForm::ConfirmReplace(const QString& file) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Lisvert"),
                    tr("%1 bestaat al.\nWilt u het vervangen?")
                        .arg(QDir::toNativeSeparators(QFileInfo(file).fileName())),
                    QMessageBox::Yes | QMessageBox::No, BoxParent());
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

bool TMainForm::AskSenderData(TSenderProfile& profile) {
    // One dialog, created on first need and owned by the window; every call sets all six fields.
    auto* dialog = findChild<TVNbrForm*>(QStringLiteral("VNbrForm"), Qt::FindDirectChildrenOnly);
    if (!dialog)
        dialog = new TVNbrForm(*this, this);
    dialog->SetVatNbr(profile.ExpVatN);
    dialog->SetSndName(profile.ExpName);
    dialog->SetSndStreet(profile.ExpStrt);
    dialog->SetSndCity(profile.ExpCity);
    dialog->SetSndEMail(profile.ExpMail);
    dialog->SetSndPhone(profile.ExpPhon);
    HideProgressWhileAsking();
    // Over the window that asks (the overview, say): on closing, the desktop gives the focus
    // back to the dialog's parent and brings it to the front, and the main window must not
    // come over the overview then.
    QWidget* asking = QApplication::activeWindow();
    const bool lent = asking && asking != this && asking != dialog;
    if (lent)
        dialog->setParent(asking, dialog->windowFlags());
    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (lent)
        dialog->setParent(this, dialog->windowFlags());
    if (!accepted)
        return false;
    profile.ExpVatN = dialog->GetVatNbr();
    profile.ExpName = dialog->GetSndName();
    profile.ExpStrt = dialog->GetSndStreet();
    profile.ExpCity = dialog->GetSndCity();
    profile.ExpMail = dialog->GetSndEMail();
    profile.ExpPhon = dialog->GetSndPhone();
    return true;
}

TRefusalAnswer TMainForm::AskSaveDespiteRefusal(const std::vector<std::string>& problems) {
    // The first problems in the box, all of them behind "Show Details...".
    constexpr std::size_t kShown = 8;
    QString shown, all;
    for (std::size_t i = 0; i < problems.size(); ++i) {
        QString line = Q(problems[i]);
        all += line + u'\n';
        if (i < kShown)
            shown += QStringLiteral("\u2022 ") + line.toHtmlEscaped() + QStringLiteral("<br>");
    }
    if (problems.size() > kShown)
        shown +=
            tr("... en nog %1.", nullptr, static_cast<int>(problems.size() - kShown))
                .arg(Q(FormatCountForUser(static_cast<std::int64_t>(problems.size() - kShown))));
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Lisvert"),
                    tr("<p>INTERVAT zal deze indiening weigeren:</p><p>%1</p>"
                       "<p>Kijk de problemen na in het overzicht, of sla toch op.</p>")
                        .arg(shown),
                    QMessageBox::NoButton, BoxParent());
    box.setTextFormat(Qt::RichText);
    box.setDetailedText(all);
    QPushButton* cancel = box.addButton(tr("Annuleren"), QMessageBox::RejectRole);
    QPushButton* overview = box.addButton(tr("Overzicht"), QMessageBox::ActionRole);
    QPushButton* save = box.addButton(tr("Toch opslaan"), QMessageBox::AcceptRole);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    overview->setObjectName(QStringLiteral("OverviewBtn"));
    save->setObjectName(QStringLiteral("SaveAnywayBtn"));
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.setObjectName(QStringLiteral("RefusalBox"));
    box.exec();
    if (box.clickedButton() == save)
        return TRefusalAnswer::SaveAnyway;
    if (box.clickedButton() == overview)
        return TRefusalAnswer::Overview;
    return TRefusalAnswer::Cancel;
}

void TMainForm::ShowOverview() {
    OpenOverview();
}

void TMainForm::SetWaitCursor(bool on) {
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

} // namespace lisvert
