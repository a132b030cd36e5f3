// Linked into a copy of the program for start-up timing: quits as soon as the
// first frame of the main window has been painted and flushed, so process
// start to exit measures start-up to the first frame.
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

class FirstPaintQuitter : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The window's own area is covered by its content, so the first
        // widget painted starts the first frame of the window.
        if (!seen_ && event->type() == QEvent::Paint && qobject_cast<QWidget*>(watched)) {
            seen_ = true;
            // Runs once the repaint under way, paint and flush, has returned.
            QTimer::singleShot(0, qApp, [] {
                QGuiApplication::sync();
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

void install_quitter() {
    qApp->installEventFilter(new FirstPaintQuitter);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(install_quitter)
