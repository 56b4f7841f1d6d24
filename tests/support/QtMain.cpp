// main() of the GUI test executables: a QApplication on the offscreen platform, then the tests.
#include "support/TestRun.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lisvert"));
    testing::InitGoogleTest(&argc, argv);
    return lisvert::test::RunTestsForCtest();
}
