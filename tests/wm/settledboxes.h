// Modal boxes under a window manager, closed once they stand where the window manager put them.
#pragma once

#include "closewhenup.h"
#include "x11.h"

#include <QElapsedTimer>
#include <QRect>
#include <QWidget>

#include <functional>

namespace trevalo::test {

// The window manager and the X server share a loaded machine with the test: wait generously.
constexpr int Patience = 30000;

// Closes each box once it stands where the window manager put it, and keeps its text and the
// frame it settled at. A box has settled once it is framed where expected (anywhere, unless
// told) and its frame has not moved for a while; after Patience it is closed wherever it stands.
class SettledBoxes : public CloseWhenUp
{
public:
    explicit SettledBoxes(std::function<bool(const QRect &)> expected = {})
        : m_expected(std::move(expected))
    {
        setReady([this](const QWidget *box) { return settled(box); });
    }

    QRect frame() const { return m_frame; }

private:
    bool settled(const QWidget *box)
    {
        if (!m_waited.isValid())
            m_waited.start();
        const QRect now = box->isVisible() && isFramed(box) ? managedFrame(box) : QRect();
        if (now.isNull() || now != m_frame || !m_still.isValid() ||
            (m_expected && !m_expected(now))) {
            m_frame = now;
            m_still.start();
        }
        const bool settled =
            (!m_frame.isNull() && m_still.elapsed() >= 100) || m_waited.elapsed() >= Patience;
        if (settled) { // the next box starts afresh
            m_waited.invalidate();
            m_still.invalidate();
        }
        return settled;
    }

    std::function<bool(const QRect &)> m_expected;
    QRect m_frame;
    QElapsedTimer m_waited;
    QElapsedTimer m_still;
};

} // namespace trevalo::test
