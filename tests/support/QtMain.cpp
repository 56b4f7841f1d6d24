// main() of the GUI test executables: a QApplication on the offscreen platform, then the tests.
#include "support/TestRun.h"

#include <QApplication>

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lisvert"));
    testing::InitGoogleTest(&argc, argv);
    return lisvert::test::RunTestsForCtest();
}
