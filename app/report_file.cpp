#include "app/report_file.hpp"

#include <QBuffer>
#include <QSaveFile>

#include "app/report_pdf.hpp"

namespace yarvo {
namespace {

QByteArray file_bytes(const TestState& state, ReportFormat format) {
    if (format == ReportFormat::Text) {
        return "\xEF\xBB\xBF" + QByteArray::fromStdString(whole_report(state.report));
    }
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    write_report_pdf(state.report, QString::fromStdString(report_title(state)), buffer);
    return pdf;
}

// A disk that fills up takes part of a write and says nothing; only the next
// write gives the system's reason. QSaveFile counts neither the short write
// nor a failure of the last buffered one, which close() makes, and would
// commit a cut-off file: every byte is checked here, and the buffer flushed.
bool write_all(QSaveFile& out, const QByteArray& bytes) {
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = out.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            return false;
        }
        done += written;
    }
    return out.flush();
}

}  // namespace

std::optional<QString> write_report(const TestState& state, const ReportFile& file) {
    const QByteArray bytes = file_bytes(state, file.format);
    QSaveFile out(QString::fromStdString(file.path));
    // Text mode writes each line break as CRLF on Windows.
    const auto mode = file.format == ReportFormat::Text ? QIODevice::WriteOnly | QIODevice::Text
                                                        : QIODevice::WriteOnly;
    if (!out.open(mode)) {
        return out.errorString();
    }
    // Left uncommitted, the temporary file goes with out.
    if (!write_all(out, bytes) || !out.commit()) {
        return out.errorString();
    }
    return std::nullopt;
}

}  // namespace yarvo
