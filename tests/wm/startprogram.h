// The program's start under a window manager, as the window-manager tests make it.
#pragma once

#include "app/activationrecord.h"
#include "settledboxes.h"
#include "ui/mainwindow/hauptform.h"
#include "x11.h"

#include <QApplication>
#include <QTest>

#include <memory>

namespace trevalo::test {

// As the program starts, up to the window manager handing the new window the focus; counts the
// runs of the activation sequence in activations.
inline void startProgram(std::unique_ptr<THauptForm> &form,
                         std::unique_ptr<ActivationRecord> &record, int &activations)
{
    activations = 0;
    form = std::make_unique<THauptForm>();
    record = std::make_unique<ActivationRecord>(form.get(), [&form, &activations] {
        ++activations;
        form->FormActivate();
    });
    record->showMainWindow();
    QTRY_COMPARE_WITH_TIMEOUT(activations, 1, Patience);
    QTRY_VERIFY_WITH_TIMEOUT(isFramed(form.get()), Patience);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), form.get(), Patience);
}

} // namespace trevalo::test
