// Export Entries and Import Entries, as the store does them for the menu commands. Each run
// writes into a fresh folder (the folder is not timed): `mdb` and `csv` export the entry file
// to a new entry file or CSV file (read transaction, write, sync, rename); `import` adds the
// entries of a CSV file or of an entry file to a new entry file in one transaction; `inspect`
// reads the CSV file as Import Entries does before it asks for the columns (separator, header,
// records). Prints
// one line:
//     mode=MODE n=ENTRIES ms=MEDIAN maxrss_kb=PEAK
//
//     bench_export mdb|csv ENTRY_FILE RUNS
//     bench_export import CSV_OR_ENTRY_FILE RUNS
//     bench_export inspect CSV_FILE RUNS
//     bench_export keep-csv ENTRY_FILE CSV_FILE    (once, untimed: the file to import)

#include "bench_util.h"
#include "csv_file.h"
#include "entry_export.h"
#include "entry_file.h"
#include "entry_import.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "keep-csv") {
        const transfer::ExportResult kept =
            transfer::exportFile(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                                 transfer::ExportFormat::Csv, false);
        if (kept.error.isError()) {
            std::fprintf(stderr, "%s\n", qPrintable(kept.error.cause));
        }
        return kept.error.isError() ? 1 : 0;
    }
    const QByteArray mode = argc == 4 ? QByteArray(argv[1]) : QByteArray();
    if (mode != "mdb" && mode != "csv" && mode != "import" && mode != "inspect") {
        std::fprintf(stderr, "usage: bench_export mdb|csv|import|inspect FILE RUNS\n");
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[2]);
    const int runs = std::max(1, std::atoi(argv[3]));
    std::vector<double> samples;
    qint64 entries = 0;
    for (int run = 0; run < runs; ++run) {
        QTemporaryDir folder;
        store::StoreError error;
        std::int64_t start = 0;
        if (mode == "inspect") {
            start = bench::monotonicNs();
            const transfer::CsvColumns columns = transfer::inspectCsvFile(source);
            error = columns.error;
            entries = columns.records;
        } else if (mode == "import") {
            const QString target = folder.filePath(QStringLiteral("email.mdb"));
            if (error = store::createEntryFile(target); !error.isError()) {
                start = bench::monotonicNs();
                const transfer::ImportResult result = transfer::importFile(target, {source});
                error = result.error;
                entries = result.added;
            }
        } else {
            const bool csv = mode == "csv";
            start = bench::monotonicNs();
            const transfer::ExportResult result = transfer::exportFile(
                source,
                folder.filePath(csv ? QStringLiteral("copy.csv") : QStringLiteral("copy.mdb")),
                csv ? transfer::ExportFormat::Csv : transfer::ExportFormat::EntryFile, false);
            error = result.error;
            entries = result.entries;
        }
        samples.push_back(double(bench::monotonicNs() - start) / 1e6);
        if (error.isError()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(error.file), qPrintable(error.cause));
            return 1;
        }
    }
    std::printf("mode=%s n=%lld ms=%.1f maxrss_kb=%ld\n", mode.constData(),
                static_cast<long long>(entries), bench::median(samples), bench::peakRssKb());
    return 0;
}
