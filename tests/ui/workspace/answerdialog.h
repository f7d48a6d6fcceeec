// Answering the case dialogs in tests: the next modal dialog of a type is filled in as the user
// does and confirmed with OK; one that stays up after OK (it refused what it held) is cancelled,
// and what it said is kept.
#pragma once

#include "namedcontrol.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>

namespace trevalo::test {

template <typename Dialog> class AnswerDialog : public QObject
{
public:
    explicit AnswerDialog(std::function<void(Dialog *)> fill = {}) : m_fill(std::move(fill))
    {
        m_timer.callOnTimeout(this, &AnswerDialog::look);
        m_timer.start(10);
    }

    bool answered() const { return m_answered; }
    // What the dialog said when it refused OK; empty where it took it.
    const QString &refusal() const { return m_refusal; }

private:
    void look()
    {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        m_timer.stop();
        m_answered = true;
        if (m_fill)
            m_fill(dialog);
        dialog->accept();
        if (dialog->isVisible()) {
            m_refusal = control<QLabel>(dialog, "problem")->text();
            dialog->reject();
        }
    }

    std::function<void(Dialog *)> m_fill;
    QTimer m_timer;
    bool m_answered = false;
    QString m_refusal;
};

// Types text into the line edit name of window as the user does, replacing what it held.
inline void typeInto(const QWidget *window, const char *name, const QString &text)
{
    auto *edit = control<QLineEdit>(window, name);
    edit->setFocus();
    edit->selectAll();
    bool ascii = true;
    for (const QChar c : text)
        ascii = ascii && c.unicode() < 128;
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else if (ascii)
        QTest::keyClicks(edit, text);
    else // QTest types only the ASCII keys; the rest as the input method hands it over.
        edit->insert(text);
}

inline void choose(const QWidget *window, const char *name, const QString &item)
{
    auto *box = control<QComboBox>(window, name);
    const int index = box->findText(item, Qt::MatchStartsWith);
    QVERIFY2(index >= 0, qPrintable(item));
    box->setCurrentIndex(index);
}

} // namespace trevalo::test
