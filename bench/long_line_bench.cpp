// Times the edit window on an entry whose text is one line of `megabytes` million characters
// and no place to break a line (letters, an accented one, no-break spaces, a letter beyond
// the BMP, a combining mark; CR LF at the end), given through the real windows: selecting the entry
// in the list, typing a character at the end of its text, Ctrl+Z, Save Changes after typing,
// pasting such a line with Ctrl+V into a short entry, and Ctrl+Z of that paste. A step's time runs
// from its first input event until the events it left are handled and the Text field is painted;
// the event loop does not turn in between, so it is also the longest an end request (SIGTERM)
// waits. The first run is not counted.
//
//     bench_long_line <folder> <megabytes> <runs>
// prints one line per step, "<name> median_ms=<m> max_ms=<b>", with the names select, type,
// undo, save, paste and undo_paste; then "peak maxrss_kb=<k>".

#include "bench_util.h"
#include "entry_file.h"
#include "forms.h"
#include "frm_edit.h"
#include "frm_main.h"
#include "message_box.h"
#include "program_process.h"
#include "report.h"
#include "ui_frm_edit.h"
#include "ui_frm_main.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QTest>
#include <cstdio>
#include <functional>
#include <map>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

QString longLine(int megabytes)
{
    // No place to break a line anywhere.
    const QString unit = QString::fromUtf16(u"ab\u00e9\u00a0\U0001D400ce\u0301");
    QString text;
    text.reserve(qsizetype(megabytes) * 1'000'000 + 2);
    while (text.size() < qsizetype(megabytes) * 1'000'000) {
        text.append(unit);
    }
    return text + QStringLiteral("\r\n");
}

bool writeEntries(const QString& file, const QString& line)
{
    if (const store::StoreError error = store::createEntryFile(file); error.isError()) {
        std::fprintf(stderr, "bench_long_line: %s\n", qPrintable(error.message()));
        return false;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(file).constData(), &db) != SQLITE_OK) {
        return false;
    }
    const QByteArray text = line.toUtf8();
    sqlite3_stmt* insert = nullptr;
    bool ok = sqlite3_exec(db, "DELETE FROM Main", nullptr, nullptr, nullptr) == SQLITE_OK &&
              sqlite3_prepare_v2(db, "INSERT INTO Main (Title, Text) VALUES (?1, ?2)", -1, &insert,
                                 nullptr) == SQLITE_OK;
    const std::pair<const char*, QByteArray> entries[] = {{"Short", "A short text.\r\n"},
                                                          {"Long line", text}};
    for (const auto& [title, body] : entries) {
        ok = ok && sqlite3_bind_text(insert, 1, title, -1, SQLITE_STATIC) == SQLITE_OK &&
             sqlite3_bind_text(insert, 2, body.constData(), int(body.size()), SQLITE_STATIC) ==
                 SQLITE_OK &&
             sqlite3_step(insert) == SQLITE_DONE && sqlite3_reset(insert) == SQLITE_OK;
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
    return ok;
}

// Lets the program handle what the input left, and paints the field.
void settle(FrmEdit& edit)
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    edit.ui->Text2->viewport()->repaint();
}

} // namespace

int main(int argc, char* argv[])
{
    bench::prepareProgramProcess();
    QApplication app(argc, argv);
    if (argc < 4 || !QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "usage: bench_long_line <folder> <megabytes> <runs>\n");
        return 2;
    }
    const int megabytes = std::max(1, std::atoi(argv[2]));
    const int runs = std::max(1, std::atoi(argv[3]));
    const QString line = longLine(megabytes);
    if (!writeEntries(QDir::current().filePath(QStringLiteral("email.mdb")), line)) {
        std::fprintf(stderr, "bench_long_line: cannot write the entry file\n");
        return 1;
    }
    bool unexpectedBox = false;
    window_services::setMessageBoxHandler([&](const window_services::MessageRequest& request) {
        std::fprintf(stderr, "bench_long_line: the program said: %s\n", qPrintable(request.prompt));
        unexpectedBox = true;
        return int(window_services::AnswerCancel);
    });

    Forms forms;
    if (!forms.FrmLoad_Load()) {
        return 1;
    }
    forms.frmMain.loaded()->ui->edit->trigger();
    FrmEdit* edit = forms.frmEdit.loaded();
    if (!edit || !QTest::qWaitForWindowExposed(edit)) {
        std::fprintf(stderr, "bench_long_line: the edit window did not open\n");
        return 1;
    }
    Ui::FrmEdit& ui = *edit->ui;
    auto select = [&](int row) {
        window_services::ListBox& list = *ui.List1;
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.lineRect(row).center());
    };
    auto key = [&](Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(ui.Text2, k, modifiers);
    };
    auto toEnd = [&] {
        ui.Text2->setFocus();
        key(Qt::Key_End, Qt::ControlModifier);
    };

    std::map<std::string, std::vector<double>> samples;
    std::vector<std::string> order;
    for (int run = 0; run <= runs && !unexpectedBox; ++run) {
        auto step = [&](const char* name, const std::function<void()>& act) {
            const std::int64_t t0 = bench::monotonicNs();
            act();
            settle(*edit);
            const double ms = double(bench::monotonicNs() - t0) / 1e6;
            if (name && run > 0) {
                if (!samples.count(name)) {
                    order.push_back(name);
                }
                samples[name].push_back(ms);
            }
        };
        step(nullptr, [&] { select(0); });
        step("select", [&] { select(1); });
        if (ui.Text2->document()->characterCount() < line.size()) {
            std::fprintf(stderr, "bench_long_line: the entry did not show\n");
            return 1;
        }
        step(nullptr, toEnd);
        step("type", [&] { key(Qt::Key_X); });
        step("undo", [&] { key(Qt::Key_Z, Qt::ControlModifier); });
        step(nullptr, [&] { key(Qt::Key_X); });
        step("save", [&] { QTest::mouseClick(ui.CmdSave, Qt::LeftButton); });
        step(nullptr, [&] {
            toEnd();
            key(Qt::Key_Backspace);
            QTest::mouseClick(ui.CmdSave, Qt::LeftButton);
        });
        step(nullptr, [&] {
            select(0);
            toEnd();
            QGuiApplication::clipboard()->setText(line);
        });
        step("paste", [&] { key(Qt::Key_V, Qt::ControlModifier); });
        step("undo_paste", [&] { key(Qt::Key_Z, Qt::ControlModifier); });
    }
    if (unexpectedBox) {
        return 1;
    }
    for (const std::string& name : order) {
        const std::vector<double>& s = samples.at(name);
        std::printf("%s median_ms=%.1f max_ms=%.1f\n", name.c_str(), bench::median(s),
                    *std::max_element(s.begin(), s.end()));
    }
    std::printf("peak maxrss_kb=%ld\n", bench::peakRssKb());
    return 0;
}
