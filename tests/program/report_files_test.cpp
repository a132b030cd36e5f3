// The saved report read back: the text file byte for byte, the PDF through
// poppler's tools (its text, fonts, pages and properties), and the ways
// writing can fail, which leave no file behind and an old one as it was.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <optional>

#include "../core/fixtures.hpp"
#include "app/report_file.hpp"
#include "testflow/update.hpp"

#if __has_include(<sys/resource.h>)
#include <sys/resource.h>

#include <csignal>
#endif

namespace yarvo {
namespace {

// A folder with Chinese characters and a blank in its name, as users' are.
class ReportFiles : public ::testing::Test {
protected:
    ReportFiles() : folder_(QDir::tempPath() + "/保存的 报告-XXXXXX") {
        EXPECT_TRUE(folder_.isValid());
    }

    std::string path(const QString& name) const { return folder_.filePath(name).toStdString(); }

    QTemporaryDir folder_;
    const TestState sixteen_ = testing::completed(testing::sixteen_candidates);
};

QByteArray contents(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a poppler tool prints, or nothing where it isn't installed.
std::optional<QString> poppler(const QString& tool, const QStringList& arguments) {
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) {
        return std::nullopt;
    }
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << tool.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << tool.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString without_blanks(QString text) {
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

TEST_F(ReportFiles, TextFileIsTheWholeReportAfterAByteOrderMarkWithTheSystemsLineEnds) {
    const auto file = path("报告.txt");
    ASSERT_EQ(write_report(sixteen_, {file, ReportFormat::Text}), std::nullopt);
    QByteArray expected = QByteArray::fromStdString(whole_report(sixteen_.report));
    if (QSysInfo::kernelType() == QLatin1String("winnt")) {
        expected.replace("\n", "\r\n");
    }
    EXPECT_EQ(contents(file), "\xEF\xBB\xBF" + expected);
}

TEST_F(ReportFiles, PdfHoldsTheReportAsSearchableTextInEmbeddedFontsOnNumberedA4Pages) {
    const auto file = QString::fromStdString(path("报告.pdf"));
    ASSERT_EQ(write_report(sixteen_, {file.toStdString(), ReportFormat::Pdf}), std::nullopt);
    ASSERT_TRUE(contents(file.toStdString()).startsWith("%PDF-"));
    const auto info = poppler("pdfinfo", {file});
    if (!info) {
        GTEST_SKIP() << "poppler's tools are not installed";
    }
    EXPECT_TRUE(info->contains(QRegularExpression("Title: +职业性格测试报告 xxxx\n")))
        << info->toStdString();
    EXPECT_TRUE(info->contains(QRegularExpression("CreationDate: +\\S"))) << info->toStdString();
    EXPECT_TRUE(info->contains(
        QRegularExpression("Page size: +595(\\.\\d*)? x 84[12](\\.\\d*)? pts \\(A4\\)")));
    const int pages = QRegularExpression("Pages: +(\\d+)").match(*info).captured(1).toInt();
    EXPECT_GE(pages, 5) << "sixteen profiles";

    // Every font embedded, with its map back to Unicode.
    const auto fonts = poppler("pdffonts", {file})->split('\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(fonts.isEmpty());
    for (const auto& font : fonts) {
        EXPECT_TRUE(font.contains(QRegularExpression(" yes +(yes|no) +yes +\\d+ +\\d+$")))
            << font.toStdString();
    }

    // The text comes back whole, in order; each page's number at its foot.
    QString text = *poppler("pdftotext", {"-enc", "UTF-8", file, "-"});
    for (int page = 1; page <= pages; ++page) {
        const QString number = QStringLiteral("第 %1 页，共 %2 页").arg(page).arg(pages);
        EXPECT_TRUE(text.contains(number)) << number.toStdString();
        text.remove(number);
    }
    EXPECT_EQ(without_blanks(text).toStdString(),
              without_blanks(QString::fromStdString(whole_report(sixteen_.report))).toStdString());

    // Pages break between lines: no line of text reaches into the margins,
    // where a line broken through would lie, but the page number.
    const auto layout = *poppler("pdftotext", {"-bbox-layout", file, "-"});
    QRegularExpression line_box(
        "<line xMin=\"[\\d.]+\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"([\\d.]+)\">");
    const double margin = 20 / 25.4 * 72;
    int lines = 0;
    for (auto it = line_box.globalMatch(layout); it.hasNext(); ++lines) {
        const auto match = it.next();
        const double top = match.captured(1).toDouble();
        const double bottom = match.captured(2).toDouble();
        if (top > 841.89 - margin) {
            continue;  // the page number
        }
        EXPECT_GE(top, margin - 1);
        EXPECT_LE(bottom, 841.89 - margin + 1) << "a line cut by the page's end";
    }
    EXPECT_GT(lines, 100);
}

struct Failure {
    const char* name;
    // The file to write, in the test's folder.
    std::string (*target)(const QString& folder);
    // Makes the write fail while it runs; restores what it changed.
    bool (*limit)(bool on);
};

void PrintTo(const Failure& failure, std::ostream* out) {
    *out << failure.name;
}

bool no_limit(bool) {
    return true;
}

// A disk that fills up: files may grow no larger than a few bytes.
bool small_disk(bool on) {
#if __has_include(<sys/resource.h>)
    static rlimit before{};
    if (on) {
        getrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = before;
        small.rlim_cur = 64;
        return setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    return setrlimit(RLIMIT_FSIZE, &before) == 0;
#else
    return false;
#endif
}

const Failure failures[] = {
    {"AFolderThatCannotBeWritten",
     [](const QString&) {
         // Not a permission: the tests may run as root, whom none stops.
         return QDir::rootPath().toStdString() + "proc/报告.pdf";
     },
     no_limit},
    {"ANameTheFileSystemRefuses",
     [](const QString& folder) {
         // Windows refuses a question mark in a name; Linux a name of more
         // than 255 bytes, which Wine's mapping of names lets through.
         const QString name = QSysInfo::kernelType() == QLatin1String("winnt")
                                  ? QStringLiteral("报告?.pdf")
                                  : QString(300, QChar(u'报')) + ".pdf";
         return (folder + "/" + name).toStdString();
     },
     no_limit},
    {"AWriteThatFails", [](const QString& folder) { return (folder + "/报告.pdf").toStdString(); },
     small_disk},
};

class FailedWrite : public ReportFiles, public ::testing::WithParamInterface<Failure> {};

TEST_P(FailedWrite, GivesTheReasonAndLeavesNothingHalfWritten) {
    const auto& failure = GetParam();
    const auto target = failure.target(folder_.path());
    for (const auto format : {ReportFormat::Pdf, ReportFormat::Text}) {
        if (!failure.limit(true)) {
            GTEST_SKIP() << "this system cannot make the write fail";
        }
        const auto reason = write_report(sixteen_, {target, format});
        failure.limit(false);
        ASSERT_NE(reason, std::nullopt) << "a failure reported as success";
        EXPECT_FALSE(reason->isEmpty());
        EXPECT_FALSE(QFile::exists(QString::fromStdString(target)));
    }
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList())
        << "no temporary file left behind";

    // An existing file stays as it was.
    QFile old(folder_.filePath("旧报告.txt"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("旧的");
    old.close();
    if (failure.limit == small_disk) {
        ASSERT_TRUE(failure.limit(true));
        EXPECT_NE(write_report(sixteen_, {old.fileName().toStdString(), ReportFormat::Pdf}),
                  std::nullopt);
        failure.limit(false);
        EXPECT_EQ(contents(old.fileName().toStdString()), "旧的");
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, FailedWrite, ::testing::ValuesIn(failures),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace yarvo
