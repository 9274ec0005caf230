// The main function of a window test: the application, and settings in a
// folder of the test's own, never the user's.
#pragma once

#include <QTemporaryDir>
#include <QTest>

#include "ui/application.h"

#define TOLVANE_UI_TEST_MAIN(TestClass)                     \
    int main(int argc, char** argv) {                       \
        QTemporaryDir config;                               \
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8()); \
        TApplication app(argc, argv);                       \
        TestClass test;                                     \
        return QTest::qExec(&test, argc, argv);             \
    }
