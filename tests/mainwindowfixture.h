// The main window as a test of it starts: made anew, shown and the active window.
#pragma once

#include "ui/mainwindow/hauptform.h"

#include <QApplication>
#include <QTest>

#include <memory>

namespace trevalo::test {

inline void showMainWindow(std::unique_ptr<THauptForm> &form)
{
    form = std::make_unique<THauptForm>();
    form->show();
#ifndef _WIN32
    // Windows exposes no window that stands wholly off the screen, as this one does at its design
    // place until its first activation moves it.
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
#endif
    // No window system hands out the activation offscreen: the test does.
    QApplication::setActiveWindow(form.get());
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

} // namespace trevalo::test
