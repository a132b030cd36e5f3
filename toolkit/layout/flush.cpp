#include "toolkit/layout/flush.hpp"

#include <QCoreApplication>
#include <QEvent>

namespace kit {
namespace {

// A guard only: a layout that asked for itself at every pass would hang the
// window, and a screen here settles in a handful.
constexpr int most_passes = 32;

// Sees whether a pass handled any layout request.
class RequestSeen : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        seen = seen || event->type() == QEvent::LayoutRequest;
        return false;
    }
    bool seen = false;
};

}  // namespace

void flush_layout() {
    RequestSeen requests;
    QCoreApplication::instance()->installEventFilter(&requests);
    int passes = 0;
    do {
        requests.seen = false;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        ++passes;
    } while (requests.seen && passes < most_passes);
    QCoreApplication::instance()->removeEventFilter(&requests);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
}

}  // namespace kit
