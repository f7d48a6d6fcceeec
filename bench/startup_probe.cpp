// Linked into a program for the start-up benchmark (bench_startup.cpp): with TREVALO_START_NS set
// (the CLOCK_MONOTONIC time at which the benchmark started the process), the program ends at the
// first exposure of its first window whose title begins with "Trevalo", printing one line,
//   <platform> <nanoseconds since TREVALO_START_NS> <Pss kB> <Private_Dirty kB> <RssAnon kB>
// Without TREVALO_START_NS the program runs as ever. The hook is installed as the QApplication is
// made, so the program's main() stays as it is: trevalo_startup is the program's own, and
// trevalo_floor is floor.cpp, the least a Qt window that shows text costs.
#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::int64_t monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// A field of a /proc summary ("Pss:   1234 kB"), in kB; -1 where the kernel gives none.
long memoryKilobytes(const char *file, const std::string &field)
{
    std::ifstream summary(file);
    for (std::string line; std::getline(summary, line);) {
        std::istringstream words(line);
        std::string name;
        long kilobytes = 0;
        if (words >> name >> kilobytes && name == field + ':')
            return kilobytes;
    }
    return -1;
}

// What comes after the first exposure is no start: the figures are taken there and the process
// ends.
class FirstExposure : public QObject
{
public:
    explicit FirstExposure(std::int64_t start) : m_start(start) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Expose)
            return false;
        const auto *window = qobject_cast<const QWindow *>(watched);
        if (window == nullptr || !window->isExposed() ||
            !window->title().startsWith(QLatin1String("Trevalo")))
            return false;
        const std::int64_t elapsed = monotonicNanoseconds() - m_start;
        std::printf("%s %lld %ld %ld %ld\n", qPrintable(QGuiApplication::platformName()),
                    static_cast<long long>(elapsed),
                    memoryKilobytes("/proc/self/smaps_rollup", "Pss"),
                    memoryKilobytes("/proc/self/smaps_rollup", "Private_Dirty"),
                    memoryKilobytes("/proc/self/status", "RssAnon"));
        std::fflush(stdout);
        std::_Exit(0);
    }

private:
    std::int64_t m_start;
};

void watchFirstExposure()
{
    const char *start = std::getenv("TREVALO_START_NS");
    if (start == nullptr)
        return;
    auto *probe = new FirstExposure(std::strtoll(start, nullptr, 10));
    qApp->installEventFilter(probe);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchFirstExposure)
