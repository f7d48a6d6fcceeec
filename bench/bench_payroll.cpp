// Speed of a payroll run over the case file: 10,000 employees with two claims each and two
// months booked, the third month computed from a CSV of net incomes (--faelle-abrechnen) and,
// in the second benchmark, booked in one transaction with its transfer list (--buchen). Each run
// starts from a fresh copy of the same file. The figures to read are the time per run and per
// employee.
#include "app/payrollrun.h"
#include "case/casetext.h"
#include "store/casestore.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>

using namespace trevalo;

namespace {

constexpr int Employees = 10000;

Case employeeCase(int number)
{
    Case theCase;
    theCase.Debtor = "Beschäftigte " + std::to_string(number);
    theCase.StaffNumber = "P" + std::to_string(100000 + number);
    theCase.Persons = number % 3;
    Claim ordinary;
    ordinary.Number = 1;
    ordinary.Creditor = "Inkasso " + std::to_string(number % 97);
    ordinary.FileReference = std::to_string(number) + " M 1/26";
    ordinary.Served = Moment{{2026, 6, 1 + number % 28}, 540};
    ordinary.Costs = Money::fromCents(12000);
    ordinary.Interest = Money::fromCents(4550);
    ordinary.Principal = Money::fromCents(250000 + 100 * (number % 500));
    theCase.Claims.push_back(ordinary);
    Claim maintenance;
    maintenance.Number = 2;
    maintenance.Kind = ClaimKind::Maintenance;
    maintenance.Creditor = "Kind " + std::to_string(number);
    maintenance.FileReference = std::to_string(number) + " F 2/26";
    maintenance.Served = Moment{{2026, 6, 1 + number % 28}, 600};
    maintenance.CurrentMaintenance = Money::fromCents(35000);
    maintenance.PrivilegedArrears = Money::fromCents(70000);
    maintenance.ExemptAmount = Money::fromCents(120000);
    maintenance.ExcessExemptNumerator = 2;
    maintenance.ExcessExemptDenominator = 3;
    if (number % 4 == 0)
        theCase.Claims.push_back(maintenance);
    return theCase;
}

Money netIncomeOf(int number, int month)
{
    return Money::fromCents(150000 + 1000 * ((number * 7 + month * 13) % 450));
}

std::vector<PayrollEntry> monthEntries(const std::vector<qint64> &ids, int month)
{
    std::vector<PayrollEntry> entries;
    for (int number = 0; number < Employees; ++number) {
        CaseMonth entered;
        entered.Period = monthPeriod(2026, month);
        entered.NetIncome = netIncomeOf(number, month);
        entered.Due = entered.Paid = {2026, month, 28};
        entries.push_back({ids[std::size_t(number)], entered});
    }
    return entries;
}

// The file of 10,000 cases with July and August booked, made once.
class PayrollFile
{
public:
    PayrollFile()
    {
        if (!QCoreApplication::instance())
            m_application = std::make_unique<QCoreApplication>(m_argc, m_argv);
        m_template = m_folder.filePath(QStringLiteral("vorlage.sqlite"));
        auto opened = CaseStore::open(m_template);
        auto &store = *std::get<std::unique_ptr<CaseStore>>(opened);
        // Only to make the file quickly; the runs measured write with the program's settings.
        QSqlQuery(store.database().connection()).exec(QStringLiteral("PRAGMA synchronous = OFF"));
        std::vector<qint64> ids;
        for (int number = 0; number < Employees; ++number)
            ids.push_back(std::get<qint64>(store.addCase(employeeCase(number))));
        for (int month : {7, 8})
            if (auto error = store.bookAll(monthEntries(ids, month)))
                qFatal("%s", qPrintable(error->message));
        for (int number = 0; number < Employees; ++number)
            m_lines.push_back({number + 2, employeeCase(number).StaffNumber, netIncomeOf(number, 9),
                               CalendarDate{2026, 9, 28}});
    }

    // A fresh copy of the file, opened.
    std::unique_ptr<CaseStore> freshStore()
    {
        const QString path = m_folder.filePath(QStringLiteral("lauf.sqlite"));
        QFile::remove(path);
        QFile::copy(m_template, path);
        return std::get<std::unique_ptr<CaseStore>>(CaseStore::open(path));
    }

    const std::vector<PayrollLine> &lines() const { return m_lines; }

private:
    int m_argc = 1;
    char m_name[8] = "bench";
    char *m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QCoreApplication> m_application;
    QTemporaryDir m_folder;
    QString m_template;
    std::vector<PayrollLine> m_lines;
};

PayrollFile &payrollFile()
{
    static PayrollFile file;
    return file;
}

void BM_PayrollRunOf10000Employees(benchmark::State &state)
{
    const bool book = state.range(0) != 0;
    PayrollFile &file = payrollFile();
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<CaseStore> store = file.freshStore();
        state.ResumeTiming();
        auto run = computePayroll(*store, monthPeriod(2026, 9), file.lines());
        const PayrollRun &computed = std::get<PayrollRun>(run);
        benchmark::DoNotOptimize(transferListCsv(payrollTransfers(computed)));
        if (book && store->bookAll(computed.entries))
            state.SkipWithError("the run was not booked");
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
    state.counters["per_employee"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * Employees,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PayrollRunOf10000Employees)
    ->ArgName("buchen")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->Repetitions(3);

} // namespace
