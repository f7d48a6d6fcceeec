#include "hauptform.h"

#include "calc/calc.h"
#include "state.h"
#include "widgets/amountformat.h"

#include <QLineEdit>

namespace trevalo {

THauptForm::THauptForm(QWidget *parent)
    : QWidget(parent), m_edit1(new QLineEdit(this)), m_edit4(new QLineEdit(this))
{
    setObjectName(QStringLiteral("HauptForm"));
    setWindowTitle(QStringLiteral("Trevalo"));
    setFixedSize(207, 131);

    m_edit1->setObjectName(QStringLiteral("Edit1"));
    m_edit1->setGeometry(64, 16, 140, 25);
    m_edit4->setObjectName(QStringLiteral("Edit4"));
    m_edit4->setGeometry(64, 88, 140, 25);
    m_edit4->setReadOnly(true);
    m_edit4->setAlignment(Qt::AlignRight);

    connect(m_edit1, &QLineEdit::textChanged, this, &THauptForm::Edit1Change);
    Recalculate();
}

void THauptForm::Edit1Change() { Recalculate(); }

void THauptForm::Recalculate()
{
    const Separators separators = Separators::of();
    const long double income = readAmount(m_edit1->text(), separators).value_or(0);
    const double attachable = CalcAttachable(m_currentTable, CurrentPersons, CurrentPeriod,
                                             static_cast<double>(income));
    m_edit4->setText(displayAmountText(attachable, separators));
}

} // namespace trevalo
