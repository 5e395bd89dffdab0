// The spreadsheet writer beside libxlsxwriter in its constant-memory mode, both writing the
// same sheet of 100,000 rows by 10 columns (texts, Cyrillic, numbers, dates, empty cells) to
// a file; ours also into memory (xlsxBytes). Both deflate at zlib's default level 6.
//
// Time: each writer in this process over rows built once, in random order, median of the runs.
// Peak memory: each writer once in a child process that builds the rows, writes, and reports
// its peak resident size; the same child that builds the rows and writes nothing is the
// baseline, so what is left is what writing adds. libxlsxwriter is handed its cells in its
// own form (UTF-8 texts and doubles, the column widths worked out), made before it is timed.
// Prints the time ratio (goal: at most 1.0) and each writer's added peak against the size of
// the file it wrote (goal for ours: at most 1.5).
#include "bench_verdict.h"
#include "state/common/xlsx.h"

#include <QDate>
#include <QFile>

#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The invoice number 100000 + r stays at six digits only while there are at most 900,000 rows. The
// count also drives how much memory each child needs for the rows alone.
constexpr int kRows = 100000;
// Used to reserve each row and to print the summary. The real width comes from the ten appends in
// makeRows and the ten names in header(), so all three have to change together.
constexpr int kColumns = 10;
// An odd count makes the median one of the measured runs rather than a mean of two: of 7 sorted
// values it is the fourth.
constexpr int kTimeRuns = 7;
constexpr int kMemoryRuns = 3;

const QStringList& header() {
    // Built on the first call and shared by both writers. The names stand in the order in which
    // makeRows appends its cells.
    static const QStringList names{u"Документ"_s, u"Блюдо"_s,       u"Сумма"_s,  u"Кол-во"_s,      u"Дата"_s,
                                   u"Филиал"_s,   u"Комментарий"_s, u"Скидка"_s, u"Дата оплаты"_s, u"Код"_s};
    return names;
}

QVariant number(const QString& text) {
    // The number stays text inside its wrapper type. That type is how lxwSheet tells a number from
    // a text that merely looks like one.
    return QVariant::fromValue(XlsxNumber{text});
}

// Rows as a report screen hands them over: every cell a QVariant, numbers marked as XlsxNumber.
QList<QVariantList> makeRows() {
    static const QStringList dishes{u"Шашлык из баранины"_s,
                                    u"Плов"_s,
                                    u"Лагман"_s,
                                    u"Бешбармак"_s,
                                    u"Қымыз"_s,
                                    u"Manty & sauce"_s,
                                    u"Салат \"Цезарь\""_s,
                                    u"Кофе <латте>"_s,
                                    u"Баурсак"_s,
                                    u"Samsa"_s};
    static const QStringList branches{u"Алматы, пр. Абая 10"_s, u"Астана, Мангилик Ел 5"_s, u"Шымкент"_s,
                                      u"Қарағанды"_s};
    // The seed is fixed, so each process running this program builds the same rows and the
    // parent's times and the children's peaks concern the same sheet.
    quint32 seed = 20240307;
    auto next = [&seed] {
        // The unsigned product wraps at 2^32 by definition, which serves as the generator's
        // modulus. The low bits of such a generator repeat after short periods, so the lowest
        // eight are dropped and values run from 0 to 16777215.
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    QList<QVariantList> rows;
    rows.reserve(kRows);
    for (int r = 0; r < kRows; ++r) {
        QVariantList row;
        row.reserve(kColumns);
        row.append(QString(u"Накладная №"_s + QString::number(100000 + r)));
        row.append(dishes.at(next() % dishes.size()));
        // The fraction is padded to two digits: 1234 and 5 give "1234.05", where unpadded they
        // would read as "1234.5".
        row.append(number(QString::number(next() % 1000000) + u'.' +
                          QString::number(next() % 100).rightJustified(2, u'0')));
        row.append(number(QString::number(next() % 500)));
        // This cell holds a QDate, while the payment date further down is already formatted text.
        // 2024 has 366 days, so offsets 0 to 365 run from 1 January to 31 December.
        row.append(QDate(2024, 1, 1).addDays(next() % 366));
        row.append(branches.at(next() % branches.size()));
        // Every third row has an invalid QVariant here, and every fourth has an empty QString in
        // the last column. These are two different forms of an empty cell, and a row such as r =
        // 12 has both. Skipped cells also draw no random numbers, so changing these conditions
        // shifts all later values.
        if (r % 3 == 0)
            row.append(QVariant());
        else
            row.append(QString(u"Доставка к "_s + QString::number(10 + next() % 12) + u":"_s +
                               QString::number(next() % 60).rightJustified(2, u'0') +
                               u", звонить заранее"_s));
        row.append(number(u"-"_s + QString::number(next() % 100) + u".5"_s));
        row.append(QDate(2024, 1, 1).addDays(next() % 366).toString(u"dd.MM.yyyy"_s));
        row.append(r % 4 == 0 ? QString() : u"A-"_s + QString::number(next() % 0x100000, 16));
        rows.append(row);
    }
    return rows;
}

// The same cells in libxlsxwriter's terms.
struct LxwCell {
    // Cells start as none, so lxwSheet has to set only those that hold something.
    enum class Kind : quint8 { none, text, whole, fraction } kind = Kind::none;
    std::string text;
    double value = 0;
};

// Owns its UTF-8 texts. The writer passes pointers into them, so the sheet must stay alive and
// unchanged during the write.
struct LxwSheet {
    std::vector<std::string> header;
    std::vector<std::vector<LxwCell>> rows;
    std::vector<double> widths;
};

LxwSheet lxwSheet(const QList<QVariantList>& rows) {
    LxwSheet sheet;
    std::vector<qsizetype> lengths;
    // The header names give the starting width of each column, so a column of short values is
    // still wide enough for its title.
    for (const QString& name : header()) {
        sheet.header.push_back(name.toStdString());
        // Lengths are counted on the QString, not on the UTF-8 copy, where each Cyrillic letter
        // takes two bytes and would double the width.
        lengths.push_back(name.size());
    }
    sheet.rows.reserve(size_t(rows.size()));
    for (const QVariantList& row : rows) {
        std::vector<LxwCell> cells(size_t(row.size()));
        for (qsizetype i = 0; i < row.size(); ++i) {
            const QVariant& value = row.at(i);
            LxwCell& cell = cells[size_t(i)];
            qsizetype length = 0;
            // Numbers are recognised by their exact type and must be tested first. Whatever else
            // has a non-empty string form becomes text, including a QDate, which QVariant turns
            // into a form like 2024-03-07. Invalid and empty values match neither branch and stay
            // none.
            if (value.metaType() == QMetaType::fromType<XlsxNumber>()) {
                const QString text = value.value<XlsxNumber>().text;
                // The decimal point alone decides the format: "417" becomes whole, "1234.05"
                // becomes fraction.
                cell.kind = text.contains(u'.') ? LxwCell::Kind::fraction : LxwCell::Kind::whole;
                cell.value = text.toDouble();
                // A number counts three characters more than its plain text: "1234.05" counts as
                // 10.
                length = text.size() + 3;
            } else if (value.isValid() && !value.toString().isEmpty()) {
                cell.kind = LxwCell::Kind::text;
                cell.text = value.toString().toStdString();
                length = value.toString().size();
            }
            // A row may have more cells than the header has names. The extra column then starts at
            // length 0 and gets its width from its cells.
            if (size_t(i) >= lengths.size())
                lengths.push_back(0);
            lengths[size_t(i)] = std::max(lengths[size_t(i)], length);
        }
        sheet.rows.push_back(std::move(cells));
    }
    // Two characters of margin, kept between 6 and 60. "Накладная №100000" has 17 characters and
    // gives a width of 19, while a longest text of 3 would give 5 and is raised to 6.
    for (const qsizetype length : lengths)
        sheet.widths.push_back(double(std::clamp<qsizetype>(length + 2, 6, 60)));
    return sheet;
}

void writeLibxlsxwriter(const LxwSheet& sheet, const std::string& path) {
    lxw_workbook_options options{};
    // In this mode a row is flushed and dropped as soon as a cell of a later row is written. Cells
    // must therefore go in by ascending row, as the header and the loop below do.
    options.constant_memory = LXW_TRUE;
    options.use_zip64 = LXW_FALSE;
    // The workbook owns the worksheet and the formats made from it. workbook_close writes the file
    // and frees them all, so none of these pointers may be used after it.
    lxw_workbook* workbook = workbook_new_opt(path.c_str(), &options);
    lxw_worksheet* worksheet = workbook_add_worksheet(workbook, "Продажи");
    lxw_format* bold = workbook_add_format(workbook);
    format_set_bold(bold);
    lxw_format* fraction = workbook_add_format(workbook);
    // The index selects one of the file format's built-in number formats, so no format string is
    // needed.
    format_set_num_format_index(fraction, 4);
    lxw_format* whole = workbook_add_format(workbook);
    format_set_num_format_index(whole, 3);
    for (size_t c = 0; c < sheet.widths.size(); ++c)
        worksheet_set_column(worksheet, lxw_col_t(c), lxw_col_t(c), sheet.widths[c], nullptr);
    // Freezes above row 1 and left of column 0: the header row stays in view and no column is
    // held.
    worksheet_freeze_panes(worksheet, 1, 0);
    for (size_t c = 0; c < sheet.header.size(); ++c)
        worksheet_write_string(worksheet, 0, lxw_col_t(c), sheet.header[c].c_str(), bold);
    for (size_t r = 0; r < sheet.rows.size(); ++r) {
        // Row 0 holds the header, so rows[0] lands in sheet row 1 and the last of 100,000 in row
        // 100000.
        const auto row = lxw_row_t(r + 1);
        const std::vector<LxwCell>& cells = sheet.rows[r];
        for (size_t c = 0; c < cells.size(); ++c) {
            const LxwCell& cell = cells[c];
            switch (cell.kind) {
            case LxwCell::Kind::none:
                break;
            case LxwCell::Kind::text:
                worksheet_write_string(worksheet, row, lxw_col_t(c), cell.text.c_str(), nullptr);
                break;
            case LxwCell::Kind::whole:
                worksheet_write_number(worksheet, row, lxw_col_t(c), cell.value, whole);
                break;
            case LxwCell::Kind::fraction:
                worksheet_write_number(worksheet, row, lxw_col_t(c), cell.value, fraction);
                break;
            }
        }
    }
    // The file is assembled and compressed here, so the close belongs to the timed work. A failure
    // ends the process, as a time or size from an incomplete file would distort the comparison.
    if (workbook_close(workbook) != LXW_NO_ERROR) {
        std::fprintf(stderr, "libxlsxwriter could not write %s\n", path.c_str());
        std::exit(1);
    }
}

void writeOursToFile(const QList<QVariantList>& rows, const std::string& path) {
    // The file is closed when this object goes out of scope on return, so a caller that asks for
    // the size afterwards sees everything flushed. Opening for writing truncates, which lets
    // repeated runs reuse one path.
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot open %s\n", path.c_str());
        std::exit(1);
    }
    writeXlsx(file, u"Продажи"_s, header(), rows);
}

qint64 fileSize(const std::string& path) {
    return QFile(QString::fromStdString(path)).size();
}

// Set by main before any benchmark runs. A child leaves it empty, because it gets its full output
// path as an argument.
std::string gDir;
std::map<std::string, std::vector<double>> gSeconds;
std::map<std::string, qint64> gFileBytes;

const QList<QVariantList>& sharedRows() {
    // Built on the first call and kept until exit. main makes that call before the benchmarks
    // start, so no run pays for it.
    static const QList<QVariantList> rows = makeRows();
    return rows;
}

const LxwSheet& sharedLxwSheet() {
    static const LxwSheet sheet = lxwSheet(sharedRows());
    return sheet;
}

// The callable does one complete write and returns the size in bytes of the result. Each pass adds
// one time under the name, which printSummary later looks up by the same string, while only the
// last size is kept.
template <typename Write> void timed(benchmark::State& state, const std::string& name, Write write) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const qint64 bytes = write();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        gSeconds[name].push_back(seconds);
        gFileBytes[name] = bytes;
        state.counters["file_KiB"] = double(bytes) / 1024;
    }
}

void BM_OursToFile(benchmark::State& state) {
    const QList<QVariantList>& rows = sharedRows();
    const std::string path = gDir + "/ours.xlsx";
    timed(state, "ours_file", [&] {
        writeOursToFile(rows, path);
        return fileSize(path);
    });
}

void BM_OursToMemory(benchmark::State& state) {
    const QList<QVariantList>& rows = sharedRows();
    timed(state, "ours_bytes", [&] {
        const QByteArray bytes = xlsxBytes(u"Продажи"_s, header(), rows);
        return qint64(bytes.size());
    });
}

void BM_Libxlsxwriter(benchmark::State& state) {
    const LxwSheet& sheet = sharedLxwSheet();
    const std::string path = gDir + "/libxlsxwriter.xlsx";
    timed(state, "libxlsxwriter", [&] {
        writeLibxlsxwriter(sheet, path);
        return fileSize(path);
    });
}

// --- peak memory, one child process per measurement ---

long statusKiB(const char* field) {
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long value = -1;
    const size_t length = std::strlen(field);
    while (std::fgets(line, sizeof line, status)) {
        // The colon must follow the name directly, so a longer field with the same beginning does
        // not match. strtol then skips the blanks and stops before the unit: "VmHWM:   123456 kB"
        // gives 123456. A missing field or file gives -1.
        if (std::strncmp(line, field, length) == 0 && line[length] == ':') {
            value = std::strtol(line + length + 1, nullptr, 10);
            break;
        }
    }
    std::fclose(status);
    return value;
}

// The child: builds the rows (and libxlsxwriter's cells where it writes with it), writes once
// unless it is a baseline, and prints its peak and the size of what it wrote.
int child(const std::string& mode, const std::string& path) {
    const QList<QVariantList> rows = makeRows();
    // The baseline for libxlsxwriter builds the converted cells too, so their memory cancels out
    // and is not charged to the writer.
    const bool lxw = mode == "libxlsxwriter" || mode == "baseline_lxw";
    const LxwSheet sheet = lxw ? lxwSheet(rows) : LxwSheet{};
    const long before = statusKiB("VmRSS");
    const auto start = std::chrono::steady_clock::now();
    qint64 bytes = 0;
    // The baseline modes match no branch here, so they report 0 bytes and almost no time.
    if (mode == "ours_file") {
        writeOursToFile(rows, path);
        bytes = fileSize(path);
    } else if (mode == "ours_bytes") {
        // The whole result is held in memory until the block ends, so this mode's peak includes
        // the finished file as well as the work of making it.
        const QByteArray written = xlsxBytes(u"Продажи"_s, header(), rows);
        bytes = written.size();
    } else if (mode == "libxlsxwriter") {
        writeLibxlsxwriter(sheet, path);
        bytes = fileSize(path);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The high-water mark never drops when memory is freed, so reading it after the write still
    // gives the peak. The order of the four values must match the fscanf in runChild, and nothing
    // else may be printed to standard output before them.
    std::printf("%ld %ld %lld %f\n", statusKiB("VmHWM"), before, static_cast<long long>(bytes), seconds);
    return 0;
}

struct Peak {
    long peakKiB = 0;
    long beforeKiB = 0;
    qint64 bytes = 0;
    double seconds = 0;
};

std::map<std::string, std::vector<Peak>> gPeaks;

Peak runChild(const std::string& mode) {
    char self[4096];
    // readlink does not terminate the string, so one byte is held back for the zero added below.
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0)
        std::exit(1);
    self[length] = '\0';
    const std::string command =
        "'" + std::string(self) + "' --child " + mode + " '" + gDir + "/child-" + mode + ".xlsx'";
    FILE* out = popen(command.c_str(), "r");
    Peak peak;
    long long bytes = 0;
    if (!out ||
        std::fscanf(out, "%ld %ld %lld %lf", &peak.peakKiB, &peak.beforeKiB, &bytes, &peak.seconds) != 4) {
        std::fprintf(stderr, "the %s child failed\n", mode.c_str());
        std::exit(1);
    }
    pclose(out);
    peak.bytes = bytes;
    return peak;
}

void BM_Peak(benchmark::State& state, const std::string& mode) {
    for (auto _ : state) {
        const Peak peak = runChild(mode);
        gPeaks[mode].push_back(peak);
        // The child's own time for the write is reported, which leaves out starting the process
        // and building the rows.
        state.SetIterationTime(peak.seconds);
        state.counters["peak_KiB"] = double(peak.peakKiB);
        state.counters["rss_before_write_KiB"] = double(peak.beforeKiB);
    }
}

// Takes a copy because it sorts. For 1, 2, 4, 9 it gives 3, the mean of the middle two. An empty
// list gives 0, which printSummary reads as a writer that was not run.
double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Each field gets its own median, so the peak and the size before writing may come from different
// runs of the child.
template <typename F> double medianOf(const std::vector<Peak>& peaks, F field) {
    std::vector<double> values;
    for (const Peak& p : peaks)
        values.push_back(double(field(p)));
    return median(values);
}

void printSummary() {
    std::printf("\nspreadsheet writer, %d rows x %d columns, deflate level 6 in both\n", kRows, kColumns);
    // Indexing creates an empty entry for a writer left out by a benchmark filter. Its median is
    // then 0, and the ratios below are skipped instead of dividing by it.
    const double lxw = median(gSeconds["libxlsxwriter"]);
    for (const char* name : {"ours_file", "ours_bytes", "libxlsxwriter"}) {
        if (gSeconds[name].empty())
            continue;
        const double seconds = median(gSeconds[name]);
        std::printf("  time   %-14s %8.1f ms (median of %zu)  file %8.1f KiB", name, seconds * 1000,
                    gSeconds[name].size(), double(gFileBytes[name]) / 1024);
        if (lxw > 0)
            std::printf("  %.2f x libxlsxwriter (goal for ours: at most 1.0)", seconds / lxw);
        // Comparing with a std::string compares the characters; two plain char pointers would
        // compare addresses. The reference writer gets no verdict against itself.
        if (lxw > 0 && name != std::string("libxlsxwriter"))
            gBenchVerdicts.push_back({std::string("spreadsheet ") + name + " / libxlsxwriter, time", seconds * 1000,
                                      lxw * 1000, 1.0});
        std::printf("\n");
    }
    // Each writer is paired with the baseline that held the same data before writing. A pair with
    // either side not run is passed over.
    const std::map<std::string, std::string> baselineOf{
        {"ours_file", "baseline_ours"}, {"ours_bytes", "baseline_ours"}, {"libxlsxwriter", "baseline_lxw"}};
    for (const auto& [name, baseline] : baselineOf) {
        if (gPeaks[name].empty() || gPeaks[baseline].empty())
            continue;
        auto peakOf = [](const Peak& p) { return p.peakKiB; };
        auto beforeOf = [](const Peak& p) { return p.beforeKiB; };
        auto bytesOf = [](const Peak& p) { return p.bytes; };
        // For example, with a peak of 180000, a baseline of 120000 and 110000 before writing, the
        // differences are 60000 and 70000, and writing is said to add 70000 KiB.
        const double peak = medianOf(gPeaks[name], peakOf);
        const double base = medianOf(gPeaks[baseline], peakOf);
        const double before = medianOf(gPeaks[name], beforeOf);
        const double fileKiB = medianOf(gPeaks[name], bytesOf) / 1024;
        // Whichever is larger: above the baseline's peak, or above this child's own size just
        // before it wrote.
        const double added = std::max(peak - base, peak - before);
        std::printf("  memory %-14s peak %8.0f KiB, baseline %8.0f KiB, before writing %8.0f KiB: "
                    "writing adds %8.0f KiB = %.2f x the file (%0.f KiB)%s\n",
                    name.c_str(), peak, base, before, added, fileKiB > 0 ? added / fileKiB : 0.0, fileKiB,
                    name == "libxlsxwriter" ? "" : " (goal: at most 1.5)");
    }
}

} // namespace

int main(int argc, char** argv) {
    // Tested before anything else, so a child makes no directory, registers no benchmarks and
    // prints only its line of figures. The four arguments are the program, the flag, the mode and
    // the path.
    if (argc == 4 && std::strcmp(argv[1], "--child") == 0)
        return child(argv[2], argv[3]);

    // mkdtemp replaces the X's in place, so this must be a writable array and not a pointer to a
    // literal.
    char dirTemplate[] = "/tmp/tabro_bench_xlsx.XXXXXX";
    if (!mkdtemp(dirTemplate))
        return 1;
    gDir = dirTemplate;
    // Both are built before the first benchmark, rows first, since the sheet is converted from
    // them.
    sharedRows();
    sharedLxwSheet();

    using Run = void (*)(benchmark::State&);
    const std::vector<std::pair<const char*, Run>> timeRuns{{"xlsx_time/ours_file", BM_OursToFile},
                                                            {"xlsx_time/ours_bytes", BM_OursToMemory},
                                                            {"xlsx_time/libxlsxwriter", BM_Libxlsxwriter}};
    // One iteration per repetition makes each write a run of its own, which the interleaving below
    // can then shuffle among the writers.
    for (const auto& [name, run] : timeRuns)
        benchmark::RegisterBenchmark(name, run)->Iterations(1)->Repetitions(kTimeRuns)->UseManualTime()->Unit(
            benchmark::kMillisecond);
    for (const char* mode : {"baseline_ours", "ours_file", "ours_bytes", "baseline_lxw", "libxlsxwriter"})
        benchmark::RegisterBenchmark((std::string("xlsx_peak/") + mode).c_str(), BM_Peak, std::string(mode))
            ->Iterations(1)
            ->Repetitions(kMemoryRuns)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);

    // Runs of the three writers take turns, so that a change in the machine's load falls on all.
    std::vector<char*> args(argv, argv + argc);
    // args holds a pointer into this string, so it must outlive the calls that read the arguments.
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    args.push_back(interleave.data());
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Reads the figures gathered by the runs and fills gBenchVerdicts, so it has to come after the
    // benchmarks and before the verdicts are handed on.
    printSummary();
    benchKeepVerdicts(argv[0]);
    std::filesystem::remove_all(gDir);
    return 0;
}
