#include "app/report_effects.hpp"

#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

#include "app/report_file.hpp"
#include "ui/report_document.hpp"

namespace yarvo {
namespace {

const QString dialog_title = QStringLiteral("保存报告");
const QString pdf_type = QStringLiteral("PDF 文件 (*.pdf)");
const QString text_type = QStringLiteral("文本文件 (*.txt)");

ReportFormat format_of(const QString& type) {
    return type == text_type ? ReportFormat::Text : ReportFormat::Pdf;
}

QString start_folder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

// The dialog asked before replacing the name it gave back; a name that took
// an extension after it is asked about here, in the same words.
bool may_replace(const QString& given, const QString& path, QWidget& window) {
    if (path == given || !QFileInfo::exists(path)) {
        return true;
    }
    QMessageBox question(
        QMessageBox::Question, dialog_title,
        QStringLiteral("“%1”已存在。\n要替换它吗？").arg(QFileInfo(path).fileName()),
        QMessageBox::NoButton, &window);
    // Our words on the buttons: Qt's own would be English without its translations.
    const QAbstractButton* replace =
        question.addButton(QStringLiteral("替换"), QMessageBox::AcceptRole);
    question.setDefaultButton(question.addButton(QStringLiteral("取消"), QMessageBox::RejectRole));
    question.exec();
    return question.clickedButton() == replace;
}

}  // namespace

void report_effect(const TestState& state, const TestEvent& event, QWidget& window) {
    if (!is_complete(state)) {
        return;
    }
    if (std::holds_alternative<SaveReport>(event)) {
        save_report(state, window);
    } else if (std::holds_alternative<CopyReport>(event)) {
        QGuiApplication::clipboard()->setText(QString::fromStdString(whole_report(state.report)));
    }
}

void save_report(const TestState& state, QWidget& window) {
    const auto date = QDate::currentDate().toString(Qt::ISODate).toStdString();
    const QString folder = start_folder();
    // The folder as the dialog's own: Windows' dialog takes no folder from a
    // path selected in it, and would start where the program was started.
    QFileDialog dialog(&window, dialog_title, folder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({pdf_type, text_type});
    dialog.setDefaultSuffix(QString::fromLatin1(extension(ReportFormat::Pdf)));
    // A name typed without an extension takes the type selected now.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& type) {
                         dialog.setDefaultSuffix(QString::fromLatin1(extension(format_of(type))));
                     });
    dialog.selectFile(QDir(folder).filePath(
        QString::fromStdString(report_file_name(state, date, ReportFormat::Pdf))));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    const QString given = dialog.selectedFiles().front();
    const auto file = report_file(given.toStdString(), format_of(dialog.selectedNameFilter()));
    const QString path = QString::fromStdString(file.path);
    if (!may_replace(given, path, window)) {
        return;
    }
    if (const auto reason = write_report(state, file)) {
        QMessageBox failure(QMessageBox::Warning, dialog_title,
                            QStringLiteral("报告没有保存到“%1”。\n\n%2")
                                .arg(QDir::toNativeSeparators(path), *reason),
                            QMessageBox::NoButton, &window);
        failure.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
        failure.exec();
    }
}

}  // namespace yarvo
