// Lets a window take in what a test did to it, as the event loop would.
#pragma once

#include <QCoreApplication>
#include <QEvent>

#include "toolkit/layout/flush.hpp"

namespace kit::testing {

// Runs the queued batch, whose rebuild lays itself out, and the deletions it
// left; lays out what the test changed itself (a size, an offset); then paints
// the frames all of that asked for, so that none is left for the next input.
inline void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    flush_layout();
    QCoreApplication::processEvents();
}

}  // namespace kit::testing
