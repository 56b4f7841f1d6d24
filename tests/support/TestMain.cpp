// main() of the test executables without windows.
#include "support/TestRun.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return lisvert::test::RunTestsForCtest();
}
