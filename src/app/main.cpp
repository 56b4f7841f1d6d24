#include "app/CommandLine.h"
#include "app/MainFrm.h"

#include <QApplication>

#include <iostream>

int main(int argc, char* argv[]) {
    // With arguments Lisvert runs as a command line, before any Qt object exists, so that it
    // needs no display.
    if (argc > 1)
        return lisvert::RunCommandLine(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                       std::cerr);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lisvert"));
    QApplication::setApplicationDisplayName(QStringLiteral("Lisvert"));
    lisvert::TMainForm form;
    form.show();
    return QApplication::exec();
}
