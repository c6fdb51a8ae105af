#pragma once
// The start of a widget-test program: the globals get their starting values,
// then the application object with the program's version data, as the
// program itself starts; then the test class runs.

#include "app/brivane.h"
#include "app/globals.h"

#include <QtTest>

#define BRIVANE_TEST_MAIN(TestClass)                                   \
    int main(int argc, char** argv)                                    \
    {                                                                  \
        VariablesGlobales::Initialise();                               \
        Brivane app(argc, argv);                                       \
        app.setVersionData(Brivane::programVersion());                 \
        TestClass test;                                                \
        return QTest::qExec(&test, argc, argv);                        \
    }
