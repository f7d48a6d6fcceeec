// The main window: income in, attachable amount out.
#pragma once

#include <QWidget>

#include <cstdint>

class QLineEdit;

namespace trevalo {

class THauptForm : public QWidget
{
    Q_OBJECT

public:
    explicit THauptForm(QWidget *parent = nullptr);

    void Recalculate();

private:
    void Edit1Change();

    std::int16_t m_currentTable = 0;
    QLineEdit *m_edit1;
    QLineEdit *m_edit4;
};

} // namespace trevalo
