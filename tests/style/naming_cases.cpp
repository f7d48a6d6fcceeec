// Names the naming rule of .clang-tidy must refuse (each named after "refused:" on its line)
// and names it must let pass: the design's and Qt-style ones. naming_rule.sh checks both; this
// file is not built.
#include <cstdint>

namespace trevalo {

struct income_record {         // refused: income_record
    std::int64_t NetCents = 0; // refused: NetCents
    std::int64_t grossCents = 0;
    double BaseAmount = 0;
    double StepWidth = 0;
};

enum class PayKind { Monthly, weekly }; // refused: weekly

constexpr int TableCount = 9;
constexpr int maxPersons = 5; // refused: maxPersons

double CalcNetIncome(double Gross); // refused: CalcNetIncome, Gross
double CalcAttachable(double income, std::int16_t table, std::int16_t persons, std::int16_t period);
bool ReadSettings();
bool WriteSettings(); // refused: WriteSettings

std::int16_t CurrentPeriod = 2;

class THauptForm
{
public:
    void Edit1Change();
    void TabartClick();
    void Recalculate();
    void showPanel(bool open);
    void Rechenweg1Click(); // refused: Rechenweg1Click
    int Tag() const;

private:
    int m_tableIndex = 0;
    int shownTable = 0;    // refused: shownTable
    int m_ShownPeriod = 0; // refused: m_ShownPeriod
};

class TestCalc
{
private:
    void knownResults_data();
    void knownResults();
};

} // namespace trevalo
