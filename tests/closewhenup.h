// Modal boxes and pop-up menus in tests: one that stays up would wait for a user who never comes.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace trevalo::test {

// What a modal box showed, read before it was closed.
struct SeenBox {
    QString caption;
    QString text; // a message box's; empty for other boxes
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
    Qt::WindowModality modality = Qt::NonModal;
};

// While it lives: closes every modal box as soon as it is up, and with AlsoPopups every pop-up
// (a menu) too, first handing it to onUp (the box is still up there) and recording what a box
// showed.
class CloseWhenUp : public QObject
{
public:
    enum Watched { ModalBoxes, AlsoPopups };

    explicit CloseWhenUp(Watched watched = ModalBoxes, std::function<void(QWidget *)> onUp = {})
        : m_watched(watched), m_onUp(std::move(onUp))
    {
        m_timer.callOnTimeout(this, &CloseWhenUp::closeWhatIsUp);
        m_timer.start(10);
    }

    // The boxes closed so far, in the order they came up.
    const QList<SeenBox> &boxes() const { return m_boxes; }
    QStringList texts() const
    {
        QStringList texts;
        for (const SeenBox &box : m_boxes)
            texts << box.text;
        return texts;
    }
    void clear() { m_boxes.clear(); }

    // Leaves a box up until ready says it may close, asking again at each look; a window
    // manager may still be placing it.
    void setReady(std::function<bool(QWidget *)> ready) { m_ready = std::move(ready); }

private:
    void closeWhatIsUp()
    {
        QWidget *popup = m_watched == AlsoPopups ? QApplication::activePopupWidget() : nullptr;
        QWidget *up = popup ? popup : QApplication::activeModalWidget();
        if (!up || (m_ready && !m_ready(up)))
            return;
        if (m_onUp)
            m_onUp(up);
        if (up != popup)
            record(up);
        if (auto *dialog = qobject_cast<QDialog *>(up))
            dialog->accept();
        else
            up->close();
    }

    void record(const QWidget *up)
    {
        SeenBox seen{
            up->windowTitle(), {}, QMessageBox::NoIcon, Qt::AutoText, up->windowModality()};
        if (const auto *box = qobject_cast<const QMessageBox *>(up)) {
            seen.text = box->text();
            seen.icon = box->icon();
            seen.format = box->textFormat();
        }
        m_boxes << seen;
    }

    Watched m_watched;
    std::function<void(QWidget *)> m_onUp;
    std::function<bool(QWidget *)> m_ready;
    QTimer m_timer;
    QList<SeenBox> m_boxes;
};

} // namespace trevalo::test
