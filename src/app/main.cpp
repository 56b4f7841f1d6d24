#include "app/MainFrm.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lisvert"));
    QApplication::setApplicationDisplayName(QStringLiteral("Lisvert"));
    lisvert::TMainForm form;
    form.show();
    return QApplication::exec();
}
