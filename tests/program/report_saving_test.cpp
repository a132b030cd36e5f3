// Keeping the report from its screen, with the program's own effect: Ctrl+S
// and the menu's 保存报告… open the save dialog (Qt's own here, the system's
// on a desktop), 复制整份报告 copies it whole; on a question screen and
// beneath the about panel neither is offered.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "../toolkit/menus.hpp"
#include "app/report_effects.hpp"
#include "content/report_texts.hpp"
#include "shown_window.hpp"
#include "toolkit/widgets/text_widget.hpp"
#include "ui/report_document.hpp"

namespace yarvo {
using namespace kit;
}  // namespace yarvo
namespace yarvo::testing {
using namespace kit::testing;
}  // namespace yarvo::testing

namespace yarvo {
namespace {

TestState completed(const testing::ACounts& a_counts, bool about_open = false) {
    auto state = testing::completed(a_counts);
    state.about_open = about_open;
    return state;
}

using Effect = std::function<void(const TestState&, const TestEvent&, QWidget&)>;

// The program's window over a given state, with an effect, and the keyboard.
class ReportWindow : public testing::ShownWindow {
public:
    ReportWindow(TestState state, Effect effect)
        : ShownWindow(program(std::move(state), std::move(effect)), Theme::Light) {
        window().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window()));
        settle();
    }

    // The offscreen platform gives the window no activation back when a dialog
    // or a menu closes, as a desktop does: taken here.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        window().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window()));
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target ? target : &window(), key, modifiers);
        settle();
    }

private:
    static testing::TestProgram program(TestState state, Effect effect) {
        auto program = testing::seeded_program(1);
        program.create_state = [state = std::move(state)] { return state; };
        program.effect = std::move(effect);
        return program;
    }
};

TEST(ReportCommands, OfferedOnTheReportAloneByCtrlSAndTheMenu) {
    struct Case {
        const char* name;
        TestState state;
        int saves;
        QStringList menu;
    };
    const Case cases[] = {
        {"a question screen", testing::seeded_state(), 0, {}},
        {"the report",
         completed(testing::sixteen_candidates),
         1,
         {"复制整份报告", "保存报告…\tCtrl+S"}},
        {"the about panel over the report", completed(testing::sixteen_candidates, true), 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int saves = 0;
        ReportWindow shown(c.state, [&](const TestState&, const TestEvent& event, QWidget&) {
            saves += std::holds_alternative<SaveReport>(event);
        });
        shown.key(Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(saves, c.saves);
        EXPECT_EQ(shown.state(), c.state) << "the state keeps nothing of it";
        EXPECT_EQ(testing::menu_after(testing::menu_key), c.menu) << "the Menu key";
        EXPECT_EQ(testing::menu_after([&] { shown.key(Qt::Key_F10, Qt::ShiftModifier); }), c.menu)
            << "Shift+F10";
    }
}

TEST(ReportCommands, TextMenuCopiesTheWholeReport) {
    const auto state = completed({10, 5, 12, 20});
    ReportWindow shown(state, report_effect);
    TextWidget* profile = shown.shown<TextWidget>().back();
    shown.window().activateWindow();
    QTest::mouseClick(profile, Qt::LeftButton, {}, {2, 2});
    QGuiApplication::clipboard()->clear();
    QTimer::singleShot(20, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QStringList entries;
        for (const auto* action : menu->actions()) entries << action->text();
        EXPECT_EQ(entries, (QStringList{"复制", "全选", "", "复制整份报告", "保存报告…"}));
        menu->actions()[3]->trigger();
        menu->close();
    });
    testing::menu_key();
    QTest::qWait(40);
    shown.settle();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), whole_report(state.report));
}

// Runs act on the next modal dialog once it shows, while the one who opened
// it waits in its own loop.
void when_shown(std::function<void(QWidget*)> act) {
    auto* look = new QTimer;
    QObject::connect(look, &QTimer::timeout, [look, act = std::move(act)] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            look->stop();
            look->deleteLater();
            act(dialog);
        }
    });
    look->start(10);
}

// The save dialog as a user works it: the type chosen with the keyboard, the
// name typed, Enter.
void save_as(QWidget* shown, const QString& path, bool text_type) {
    auto* dialog = qobject_cast<QFileDialog*>(shown);
    ASSERT_NE(dialog, nullptr);
    if (text_type) {
        auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
        ASSERT_NE(types, nullptr);
        types->setFocus();
        QTest::keyClick(types, Qt::Key_Down);
        ASSERT_EQ(dialog->selectedNameFilter(), "文本文件 (*.txt)");
    }
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    // Pasted, so that no completion pops up over the name.
    name->setText(path);
    QTest::keyClick(name, Qt::Key_Return);
    // A dialog left open would keep the test waiting for ever.
    QTimer::singleShot(5000, dialog, [dialog] {
        ADD_FAILURE() << "the dialog took neither Enter nor the name";
        dialog->reject();
    });
}

class SaveDialog : public ::testing::Test {
protected:
    SaveDialog() {
        // Where Documents is, on a desktop of freedesktop.org's kind.
        if (QSysInfo::kernelType() != QLatin1String("winnt")) {
            config_before_ = qgetenv("XDG_CONFIG_HOME");
            QDir(folder_.path()).mkpath("文档");
            QFile dirs(folder_.filePath("user-dirs.dirs"));
            EXPECT_TRUE(dirs.open(QIODevice::WriteOnly));
            dirs.write(("XDG_DOCUMENTS_DIR=\"" + folder_.filePath("文档") + "\"\n").toUtf8());
            dirs.close();
            qputenv("XDG_CONFIG_HOME", folder_.path().toUtf8());
        }
    }
    ~SaveDialog() override {
        if (QSysInfo::kernelType() != QLatin1String("winnt")) {
            qputenv("XDG_CONFIG_HOME", config_before_);
        }
    }

    QTemporaryDir folder_{QDir::tempPath() + "/我的 文件-XXXXXX"};
    QByteArray config_before_;
    const TestState state_ = completed(testing::sixteen_candidates);
};

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(SaveDialog, ProposesTheNameInDocumentsAndSavesTheTypeChosenOrTyped) {
    ReportWindow shown(state_, report_effect);
    when_shown([&](QWidget* opened) {
        auto* dialog = qobject_cast<QFileDialog*>(opened);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "保存报告");
        EXPECT_EQ(dialog->nameFilters(), (QStringList{"PDF 文件 (*.pdf)", "文本文件 (*.txt)"}));
        EXPECT_EQ(dialog->selectedNameFilter(), "PDF 文件 (*.pdf)");
        const QString proposed =
            "职业性格测试报告-xxxx-" + QDate::currentDate().toString(Qt::ISODate) + ".pdf";
        EXPECT_EQ(
            dialog->selectedFiles(),
            QStringList{QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                            .filePath(proposed)});
        // A name without an extension takes the type chosen.
        save_as(dialog, folder_.filePath("我的 报告"), true);
    });
    shown.key(Qt::Key_S, Qt::ControlModifier);
    const QByteArray saved = contents(folder_.filePath("我的 报告.txt"));
    EXPECT_TRUE(
        saved.startsWith("\xEF\xBB\xBF" + QByteArray::fromStdString(std::string(type_title(15)))))
        << "the text file, its first title ENFP's";

    // The extension typed wins over the type chosen.
    when_shown([&](QWidget* dialog) { save_as(dialog, folder_.filePath("副本.PDF"), true); });
    shown.key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(contents(folder_.filePath("副本.PDF")).startsWith("%PDF-"));
    EXPECT_FALSE(QFile::exists(folder_.filePath("副本.PDF.txt")));
}

// A name whose extension the dialog left alone takes the type's after it; the
// dialog asked about the name it gave back, so the one it became is asked
// about here before it is replaced.
TEST_F(SaveDialog, AsksBeforeReplacingTheNameThatTookTheTypesExtension) {
    ReportWindow shown(state_, report_effect);
    const QString target = folder_.filePath("旧的.docx.pdf");
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("旧的");
    old.close();
    for (const char* answer : {"取消", "替换"}) {
        SCOPED_TRACE(answer);
        QString asked;
        when_shown([&](QWidget* dialog) {
            when_shown([&](QWidget* box) {
                auto* question = qobject_cast<QMessageBox*>(box);
                ASSERT_NE(question, nullptr);
                asked = question->text();
                for (auto* button : question->buttons()) {
                    if (button->text() == answer) button->click();
                }
            });
            save_as(dialog, folder_.filePath("旧的.docx"), false);
        });
        shown.key(Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(asked, "“旧的.docx.pdf”已存在。\n要替换它吗？");
        EXPECT_EQ(contents(target).startsWith("%PDF-"), std::string(answer) == "替换");
    }
}

TEST_F(SaveDialog, AFailureShowsOneMessageNamingTheFileAndTheReasonAndTheReportStays) {
    ReportWindow shown(state_, report_effect);
    // A folder that is a file: no system lets a file be made in it.
    QFile blocker(folder_.filePath("不是文件夹"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString target = folder_.filePath("不是文件夹/报告.pdf");
    QString message;
    int boxes = 0;
    when_shown([&](QWidget* dialog) {
        when_shown([&](QWidget* box) {
            auto* warning = qobject_cast<QMessageBox*>(box);
            ASSERT_NE(warning, nullptr);
            ++boxes;
            message = warning->text();
            EXPECT_EQ(warning->windowTitle(), "保存报告");
            ASSERT_EQ(warning->buttons().size(), 1);
            EXPECT_EQ(warning->buttons().front()->text(), "确定");
            warning->buttons().front()->click();
        });
        save_as(dialog, target, false);
    });
    shown.key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(boxes, 1);
    EXPECT_TRUE(
        message.startsWith("报告没有保存到“" + QDir::toNativeSeparators(target) + "”。\n\n"))
        << message.toStdString();
    EXPECT_GT(message.section("\n\n", 1).size(), 3) << "the reason";
    EXPECT_TRUE(is_complete(shown.state()));
    EXPECT_FALSE(shown.shown<TextWidget>().empty()) << "the report stays on screen";
}

}  // namespace
}  // namespace yarvo
