// Lets a window take in what a test did to it, as the event loop would.
#pragma once

#include <QCoreApplication>
#include <QEvent>

#include "toolkit/layout/flush.hpp"

namespace yarvo::testing {

// Runs the queued batch, whose rebuild lays itself out, and the deletions it
// left; then lays out what the test changed itself (a size, an offset).
inline void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    flush_layout();
}

}  // namespace yarvo::testing
